"""Writes out by hand what `match_byte!` expands to, for the benchmarks that
compare the macro with its own expansion and with a plain `match`.

Reads the subset of the invocation syntax the benchmarks use: byte literals,
ranges of them (`..` and `..=` both include the end, as the macro reads
them), alternatives with `|`, `_` and one binding identifier; arm bodies are
blocks or expressions ending at a top-level comma.
"""

import re

SIMPLE_ESCAPES = {"n": 10, "r": 13, "t": 9, "\\": 92, "'": 39, '"': 34, "0": 0}
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")


def skip_literal(text, i):
    """Index after the char, byte or string literal starting at text[i]."""
    if text.startswith("b'", i) or text[i] == "'":
        j = i + (2 if text[i] == "b" else 1)
        if text[j] == "\\":
            j += 1
        j += 1
        while text[j] != "'":
            j += 1
        return j + 1
    j = i + (2 if text[i] == "b" else 1)
    while text[j] != '"':
        j += 2 if text[j] == "\\" else 1
    return j + 1


def scan_to(text, i, stops):
    """Index of the first of `stops` at nesting depth 0 from i, or len(text)."""
    depth = 0
    while i < len(text):
        if text.startswith("b'", i) or text.startswith('b"', i) or text[i] in "\"'":
            i = skip_literal(text, i)
            continue
        if depth == 0 and any(text.startswith(stop, i) for stop in stops):
            return i
        if text[i] in "([{":
            depth += 1
        elif text[i] in ")]}":
            if depth == 0:
                return i
            depth -= 1
        i += 1
    return i


def byte_value(literal):
    literal = literal.strip()
    if not (literal.startswith("b'") and literal.endswith("'")):
        raise ValueError(f"not a byte literal: {literal}")
    body = literal[2:-1]
    if body.startswith("\\x"):
        return int(body[2:], 16)
    if body.startswith("\\"):
        return SIMPLE_ESCAPES[body[1:]]
    if len(body) != 1:
        raise ValueError(f"not a byte literal: {literal}")
    return ord(body)


def split_alternatives(pattern):
    parts, i = [], 0
    while True:
        j = scan_to(pattern, i, ["|"])
        parts.append(pattern[i:j].strip())
        if j >= len(pattern):
            return [part for part in parts if part]
        i = j + 1


def parse_arms(body):
    """(discriminant, [(pattern, body_text)]) of an invocation's input."""
    comma = scan_to(body, 0, [","])
    discriminant = body[:comma].strip()
    arms, i = [], comma + 1
    while body[i:].strip():
        arrow = scan_to(body, i, ["=>"])
        pattern = body[i:arrow].strip()
        i = arrow + 2
        while body[i].isspace():
            i += 1
        if body[i] == "{":
            end = scan_to(body, i + 1, []) + 1
        else:
            end = scan_to(body, i, [","])
        arms.append((pattern, body[i:end].strip()))
        i = end
        while i < len(body) and (body[i].isspace() or body[i] == ","):
            i += 1
    return discriminant, arms


def case_table(patterns):
    """The 256 case numbers (first arm wins) and the binding identifier."""
    table, binding = [0] * 256, None

    def claim(byte, case):
        if table[byte] == 0:
            table[byte] = case

    for case, pattern in enumerate(patterns, start=1):
        for alternative in split_alternatives(pattern):
            if alternative == "_" or IDENT.match(alternative):
                if alternative != "_":
                    assert binding is None, "a second binding identifier"
                    binding = alternative
                for byte in range(256):
                    claim(byte, case)
            elif ".." in alternative:
                low, high = re.split(r"\.\.=?", alternative)
                for byte in range(byte_value(low), byte_value(high) + 1):
                    claim(byte, case)
            else:
                claim(byte_value(alternative), case)
    return table, binding


def arm_body(body):
    """An arm's body as a `match` arm is written: a block as it is, an
    expression followed by its comma."""
    return body if body.startswith("{") else body + ","


def lint_pattern(pattern):
    """A pattern as the macro writes it into its `match` that never runs, for
    the compiler's pattern lints: ranges with `..=`. The binding is `_`
    here, where the macro writes it bound to `_` with the call site's
    hygiene, which source text cannot say."""
    written = []
    for alternative in split_alternatives(pattern):
        written.append("_" if IDENT.match(alternative) else re.sub(r"\.\.=?", "..=", alternative))
    return " | ".join(written)


def expansion(discriminant, arms, indent=""):
    """The block `match_byte!` expands to, as formatted source text: the enum
    and the table, the `match` over the patterns that never runs, and the
    dispatch, each body as it was written."""
    table, binding = case_table([pattern for pattern, _ in arms])
    inner = indent + "    "
    lines = ["{", f"{inner}enum Case {{"]
    lines += [f"{inner}    Case{n} = {n}isize," for n in range(1, len(arms) + 1)]
    lines += [f"{inner}}}", f"{inner}static __CASES: [Case; 256] = ["]
    for row in range(0, 256, 8):
        lines.append(inner + "    " + " ".join(f"Case::Case{case}," for case in table[row : row + 8]))
    lines.append(f"{inner}];")
    lines += [f"{inner}if false {{", f"{inner}    match 0u8 {{"]
    lines += [f"{inner}        {lint_pattern(pattern)} => {{}}" for pattern, _ in arms]
    # The macro's own `_` carries the call site, which silences the lint
    # where it cannot be reached; written out, it is left out there.
    if 0 in table:
        lines.append(f"{inner}        _ => {{}}")
    lines += [f"{inner}    }}", f"{inner}}}"]
    lines.append(f"{inner}struct __Byte(u8);")
    # Without a binding, the `match` that only names the byte is folded into
    # the index, as it would be written by hand (clippy asks for that): the
    # same code.
    if binding is None:
        lines.append(f"{inner}match __CASES[__Byte({discriminant}).0 as usize] {{")
        arm_indent, close = inner + "    ", [f"{inner}}}"]
    else:
        lines.append(f"{inner}match __Byte({discriminant}).0 {{")
        lines.append(f"{inner}    __byte @ {binding} => match __CASES[__byte as usize] {{")
        arm_indent, close = inner + "        ", [f"{inner}    }},", f"{inner}}}"]
    for n, (_, body) in enumerate(arms, start=1):
        lines.append(f"{arm_indent}Case::Case{n} => {arm_body(body)}")
    lines += close + [f"{indent}}}"]
    return "\n".join(lines)


def plain_match(discriminant, arms, indent=""):
    """The same arms as a plain `match` on the byte, ranges made inclusive."""
    lines = [f"match {discriminant} {{"]
    for pattern, body in arms:
        pattern = re.sub(r"\.\.(?!=)", "..=", pattern)
        lines.append(f"{indent}    {pattern} => {arm_body(body)}")
    lines.append(f"{indent}}}")
    return "\n".join(lines)


def rewrite_invocations(source, write_site):
    """`source` with every `match_byte! { ... }` replaced by write_site(discriminant, arms, indent)."""
    out, i = [], 0
    marker = "match_byte! {"
    while True:
        start = source.find(marker, i)
        if start < 0:
            out.append(source[i:])
            return "".join(out)
        line_start = source.rfind("\n", 0, start) + 1
        indent = source[line_start:start]
        body_start = start + len(marker)
        body_end = scan_to(source, body_start, [])
        discriminant, arms = parse_arms(source[body_start:body_end])
        out.append(source[i:start])
        out.append(write_site(discriminant, arms, indent))
        i = body_end + 1
