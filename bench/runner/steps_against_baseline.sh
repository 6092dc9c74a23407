#!/usr/bin/env bash
# The headless runner's steps a second (bench_runner) pinned to one core,
# beside a baseline: the bench_runner of another build (BRISKO_BASELINE_BUILD,
# e.g. the main branch built in a folder of its own), run in turn with this
# one, three times each, so both see the same load. The target is 500,000
# steps a second with no allocation in a steady step. Without a baseline
# build only this build's figure is printed.
set -euo pipefail
build=${1:-build}
baseline=${BRISKO_BASELINE_BUILD:-}
core=${BRISKO_BENCH_CORE:-$(($(nproc) - 1))}

# steps a second and allocations a step, from one pinned run
measure() {
  taskset -c "$core" "$1/bench/runner/bench_runner" --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
b = json.load(sys.stdin)["benchmarks"][0]
print(b["steps_per_second"], b["allocs_per_step"])
'
}

new=()
old=()
for _ in 1 2 3; do
  new+=("$(measure "$build")")
  if [ -n "$baseline" ]; then old+=("$(measure "$baseline")"); fi
done
printf '%s\n' "${new[@]}" >"${TMPDIR:-/tmp}/steps-new.$$"
printf '%s\n' "${old[@]:-}" >"${TMPDIR:-/tmp}/steps-old.$$"
python3 - "${TMPDIR:-/tmp}/steps-new.$$" "${TMPDIR:-/tmp}/steps-old.$$" "$core" "$baseline" <<'PY'
import statistics, sys
def read(path):
    rows = [line.split() for line in open(path) if line.strip()]
    return [float(r[0]) for r in rows], [float(r[1]) for r in rows]
steps, allocs = read(sys.argv[1])
base, _ = read(sys.argv[2])
core, baseline = sys.argv[3], sys.argv[4]
median = statistics.median(steps)
line = f"headless runner on core {core}: median {median / 1000:.0f}k steps/s of 3, {max(allocs):.6f} allocations a step"
if base:
    b = statistics.median(base)
    line += f"; baseline {baseline}: {b / 1000:.0f}k steps/s, ratio {median / b:.2f}"
target = 500000
print(line + f" (target {target // 1000}k: {'met' if median >= target and max(allocs) == 0 else 'not met'})")
PY
rm -f "${TMPDIR:-/tmp}/steps-new.$$" "${TMPDIR:-/tmp}/steps-old.$$"
