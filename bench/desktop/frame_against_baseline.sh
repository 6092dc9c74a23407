#!/usr/bin/env bash
# The runner's frame at 1280x720 on software OpenGL (BM_RunnerFrame1280x720
# of bench_frontend: 600 frames with the autopilot playing), with the
# software rasteriser on LP_NUM_THREADS threads (4 unless set), beside a
# baseline: the bench_frontend of another build (BRISKO_BASELINE_BUILD), run
# in turn with this one, three times each, so both see the same load. The
# targets: a frame p95 under 16.7 ms and at most 150 draw calls a frame.
# Without a baseline build only this build's figures are printed.
set -euo pipefail
build=${1:-build}
baseline=${BRISKO_BASELINE_BUILD:-}
export LP_NUM_THREADS=${LP_NUM_THREADS:-4}

# p95 ms, median ms and the most draw calls a frame, from one run
measure() {
  "$1/bench/desktop/bench_frontend" --benchmark_filter=RunnerFrame1280x720 --benchmark_format=json 2>/dev/null |
    python3 -c '
import json, sys
b = json.load(sys.stdin)["benchmarks"][0]
print(b["p95_ms"], b["median_ms"], b["draw_calls_max"])
'
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for _ in 1 2 3; do
  measure "$build" >>"$work/new"
  if [ -n "$baseline" ]; then measure "$baseline" >>"$work/old"; fi
done
touch "$work/old"
python3 - "$work/new" "$work/old" "$baseline" "$LP_NUM_THREADS" <<'PY'
import statistics, sys
def read(path):
    return [[float(v) for v in line.split()] for line in open(path) if line.strip()]
new, old, baseline, threads = read(sys.argv[1]), read(sys.argv[2]), sys.argv[3], sys.argv[4]
def summary(rows):
    return statistics.median(r[0] for r in rows), statistics.median(r[1] for r in rows), max(r[2] for r in rows)
p95, median, calls = summary(new)
line = (f"runner frame 1280x720, {threads} rasteriser threads, median of 3 runs: p95 {p95:.1f} ms, "
        f"median {median:.1f} ms, at most {calls:.0f} draw calls")
if old:
    b95, bmedian, bcalls = summary(old)
    line += (f"; baseline {baseline}: p95 {b95:.1f} ms, median {bmedian:.1f} ms, at most {bcalls:.0f} draw calls,"
             f" p95 ratio {p95 / b95:.2f}")
met = p95 < 16.7 and calls <= 150
print(line + f" (target p95 under 16.7 ms, at most 150 draw calls: {'met' if met else 'not met'})")
PY
