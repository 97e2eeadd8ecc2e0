tokenizer.next_byte_unchecked(),
    b'a'..b'z' => { }
    b'0'..b'9' => { }
    b'\n' | b'\\' => { }
    foo => { }
