#!/usr/bin/env bash
# Time from launching the game to its first frame of the runner, saved as a
# picture: process start, settings, window and GL context, scene build, one
# frame, PNG. Software GL through SDL's offscreen driver. Best of 5 runs.
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}
best=""
for run in 1 2 3 4 5; do
  start=$(date +%s%N)
  "$build/app/brisko" --scene 2 --seed 1 --data-dir "$work/data" --frames 1 --screenshot "$work/first.png" >/dev/null 2>&1
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
[ -s "$work/first.png" ] || { echo "first_frame: no picture was written" >&2; exit 1; }
echo "launch to first frame (best of 5): ${best} ms"
