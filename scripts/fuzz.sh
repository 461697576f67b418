#!/usr/bin/env bash
# Fuzzes the targets of tests/fuzz with libFuzzer (clang 14, AddressSanitizer and
# UndefinedBehaviorSanitizer), all at once, for FUZZ_SECONDS each (default 600).
#   scripts/fuzz.sh [search|report|cli ...]      default: every target
# Each target starts from its committed corpus (tests/fuzz/corpus/NAME) and grows a
# working corpus in build/fuzz/work/NAME; an input that finds a fault is written to
# build/fuzz/findings/NAME/ and the script fails. With FUZZ_MERGE=1 the inputs that
# reach new code are folded into the committed corpus afterwards.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
seconds=${FUZZ_SECONDS:-600}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(search report cli)

"$here/install-deps.sh" fuzz
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target "${targets[@]/%/_fuzzer}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
pids=()
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/work/$t" "build/fuzz/findings/$t"
  # -timeout: a single input running this long is a hang, hence a fault.
  "build/fuzz/tests/fuzz/${t}_fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$t/" \
    "build/fuzz/work/$t" "tests/fuzz/corpus/$t" >"build/fuzz/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || status=1
done

for t in "${targets[@]}"; do
  log="build/fuzz/$t.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  found=$(find "build/fuzz/findings/$t" -type f | wc -l)
  echo "fuzz $t: ${runs:-?} executions in ${seconds} s (${rate:-?}/s), corpus $(find "build/fuzz/work/$t" -type f | wc -l) inputs, findings: $found"
  [ "$found" -eq 0 ] || { status=1; find "build/fuzz/findings/$t" -type f -printf '  %p\n'; }
  if [ "${FUZZ_MERGE:-0}" = 1 ]; then
    "build/fuzz/tests/fuzz/${t}_fuzzer" -merge=1 "tests/fuzz/corpus/$t" "build/fuzz/work/$t" >>"$log" 2>&1
  fi
done
[ $status -eq 0 ] || echo "fuzz: faults found; see build/fuzz/*.log and build/fuzz/findings/" >&2
exit $status
