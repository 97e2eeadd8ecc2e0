"""Helpers shared by the benchmark scripts."""

import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def build_bench(bench, target_dir, rustflags=""):
    """Builds `cargo bench --bench <bench>` into its own target folder and
    returns the path of the executable."""
    env = dict(os.environ, CARGO_TARGET_DIR=os.path.join(ROOT, target_dir), RUSTFLAGS=rustflags)
    result = subprocess.run(
        ["cargo", "bench", "--offline", "--bench", bench, "--no-run", "--message-format=json"],
        cwd=ROOT, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
    )
    if result.returncode != 0:
        sys.exit(f"building the {bench} benchmark failed:\n{result.stderr}")
    for line in result.stdout.splitlines():
        message = json.loads(line)
        if message.get("reason") == "compiler-artifact" and message.get("executable") \
                and message["target"]["name"] == bench:
            return message["executable"]
    sys.exit(f"cargo reported no executable for the {bench} benchmark")


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2
