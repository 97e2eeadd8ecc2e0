# Shared by fuzz-short and fuzz-long: builds the libFuzzer targets and runs
# them side by side for a given time. Source it; do not run it.
# Usage: fuzz_run SECONDS TARGET...

fuzz_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
fuzz_build="$fuzz_root/core/build/fuzz"

fuzz_build_targets() {
  cmake -S "$fuzz_root/core/fuzz" -B "$fuzz_build" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNEL_FUZZ=ON >/dev/null
  cmake --build "$fuzz_build" --target fuzz_text fuzz_tokens
}

fuzz_run() {
  local seconds="$1"
  shift
  local pids=() target
  for target in "$@"; do
    # New inputs go to a scratch corpus; the committed seeds stay as they are.
    mkdir -p "$fuzz_build/corpus/$target" "$fuzz_build/artifacts/$target" "$fuzz_build/logs"
    local dict=()
    [ -f "$fuzz_root/core/fuzz/$target.dict" ] && dict=(-dict="$fuzz_root/core/fuzz/$target.dict")
    "$fuzz_build/$target" "${dict[@]}" "$fuzz_build/corpus/$target" "$fuzz_root/core/fuzz/corpus/$target" \
      "$fuzz_root/core/fuzz/regressions/$target" \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$fuzz_build/artifacts/$target/" \
      >"$fuzz_build/logs/$target.log" 2>&1 &
    pids+=("$!")
  done
  local failed=0 i=0
  for target in "$@"; do
    if wait "${pids[$i]}"; then
      echo "$target: no findings ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$fuzz_build/logs/$target.log" | grep -o '[0-9]*$') executions)"
    else
      failed=1
      echo "$target: FINDING, see $fuzz_build/logs/$target.log and $fuzz_build/artifacts/$target/" >&2
      tail -n 40 "$fuzz_build/logs/$target.log" >&2
    fi
    i=$((i + 1))
  done
  return "$failed"
}
