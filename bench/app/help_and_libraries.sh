#!/usr/bin/env bash
# What a launch pays before main(): the wall time of `brisko --help` from
# exec to exit (best of 10, pinned to one core) and the shared libraries the
# dynamic loader brings in, beside a baseline build's (BRISKO_BASELINE_BUILD),
# run in turn with this one. The target is under 50 ms.
set -euo pipefail
build=${1:-build}
baseline=${BRISKO_BASELINE_BUILD:-}
core=${BRISKO_BENCH_CORE:-$(($(nproc) - 1))}

help_ms() {
  local start end
  start=$(date +%s%N)
  taskset -c "$core" "$1/app/brisko" --help >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
libraries() { ldd "$1/app/brisko" | grep -c '=>\|ld-linux'; }

best_new=""
best_old=""
for _ in $(seq 10); do
  t=$(help_ms "$build")
  if [ -z "$best_new" ] || [ "$t" -lt "$best_new" ]; then best_new=$t; fi
  if [ -n "$baseline" ]; then
    t=$(help_ms "$baseline")
    if [ -z "$best_old" ] || [ "$t" -lt "$best_old" ]; then best_old=$t; fi
  fi
done
line=$(printf 'brisko --help: %d.%01d ms, %d shared libraries' $((best_new / 1000)) $((best_new % 1000 / 100)) "$(libraries "$build")")
if [ -n "$baseline" ]; then
  line+=$(printf '; baseline %s: %d.%01d ms, %d shared libraries, ratio %s' "$baseline" $((best_old / 1000)) \
    $((best_old % 1000 / 100)) "$(libraries "$baseline")" "$(python3 -c "print(f'{$best_new / $best_old:.2f}')")")
fi
verdict=$([ "$best_new" -lt 50000 ] && echo met || echo not met)
echo "$line (target under 50 ms: $verdict)"
