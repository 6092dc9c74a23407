#!/usr/bin/env bash
# The browser build's figures (bench/web/page_figures.py): its sizes, page
# load to the first drawn frame and to the first screen taking touches, and
# the runner's frame time at a phone's 824x1830 pixels in headless chromium
# on SwiftShader beside the desktop build's on llvmpipe, in the same run.
# Skipped, saying so, without a browser build (make web).
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/../.." && pwd)
web=${BRISKO_WEB_BUILD:-$here/build-web}
if [ ! -f "$web/play/brisko.wasm" ]; then
  echo "web_figures: skipped: no $web/play/brisko.wasm (make web)"
  exit 0
fi
"$here/scripts/compress-web" "$web/play"
exec /usr/bin/python3 "$here/bench/web/page_figures.py" --build "$build" --web "$web/play" --config "$here/config/brisko.toml"
