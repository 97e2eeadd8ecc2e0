"""Helpers shared by the benchmark scripts."""

import json
import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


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


def measured(command, **run_args):
    """Runs `command` (subprocess.run's arguments after it) and returns its
    result, wall-clock seconds and processor seconds: user and system time
    of every process it waited for, which another load on a shared machine
    disturbs less."""
    started, before = time.monotonic(), os.times()
    result = subprocess.run(command, **run_args)
    after = os.times()
    processor = after.children_user - before.children_user + after.children_system - before.children_system
    return result, time.monotonic() - started, processor


def timed(command, what, **run_args):
    """Wall-clock and processor seconds of `command`, its output discarded;
    exits with its error output, naming `what`, when it fails."""
    result, wall, processor = measured(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                       **run_args)
    if result.returncode != 0:
        sys.exit(f"{what} failed:\n{result.stderr}")
    return wall, processor


def rotated(items, run):
    """`items` starting at position `run`, so that over the runs no item
    always follows the same one."""
    shift = run % len(items)
    return items[shift:] + items[:shift]
