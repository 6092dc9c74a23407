#!/usr/bin/python3
"""Figures of the browser build, measured beside the desktop build in one run.

  * the sizes of brisko.wasm (raw and gzip -9, as the service sends it), .js, .data;
  * page load (navigation start) to the first WebGL draw, and to the first
    screen taking touches (the UI report's first pressable widget), median of
    three loads, each in a fresh browser (nothing cached);
  * the runner's frame time, p95, at 412x915 CSS pixels and pixel ratio 2
    (824x1830 pixels) in headless chromium on SwiftShader while a first run
    plays: the time between animation frames, as a player sees it (so never
    under the 60 Hz frame; unthrottled, the busy page stops answering the
    driver), beside bench_frontend's BM_RunnerFrame824x1830 (the desktop
    build on llvmpipe, frames as fast as they go): their ratio;
  * the headless runner's fixed steps per second (bench/web/RunnerSteps.cpp)
    in the browser against the same source built natively: their ratio.
"""

import argparse
import gzip
import json
import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from phone_browser import Failure, GameService, PhoneBrowser, wait_for  # noqa: E402
import play_in_browser  # noqa: E402

FRAME_RECORDER = """
window.briskoFrameTimes = [];
(function tick(t) { window.briskoFrameTimes.push(t); requestAnimationFrame(tick); })(performance.now());
"""


def kib(size):
    return f"{size / 1024:.0f} KiB"


def sizes(web):
    lines = []
    for name in ("brisko.wasm", "brisko.js", "brisko.data"):
        path = os.path.join(web, name)
        if not os.path.exists(path):
            continue
        with open(path, "rb") as f:
            raw = f.read()
        lines.append(f"{name}: {kib(len(raw))} raw, {kib(len(gzip.compress(raw, 9)))} gzip -9")
    return lines


def load_times(service, loads=3):
    first_draw, touches = [], []
    for _ in range(loads):
        browser = PhoneBrowser()
        try:
            browser.open(service.base + "/play/?ui-report")
            browser.wait_for_ui_report()
            touches.append(wait_for("no widget took presses", browser.first_pressable_ms, 60))
            first_draw.append(browser.js("return window.briskoFirstDrawMs"))
        finally:
            browser.quit()
    return statistics.median(first_draw), statistics.median(touches)


def browser_frames(service, shots):
    browser = PhoneBrowser()
    try:
        browser.open(service.base + "/play/?ui-report")
        browser.wait_for_ui_report()
        play_in_browser.first_run(browser, service, shots)
        browser.tap("Canvas/Panelpaly/PlayButton")
        browser.tap("Canvas/PanelCharacterSelect/PlayButton")
        time.sleep(4)  # past the countdown
        browser.js(FRAME_RECORDER)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if any(path in browser.pressable() for path in play_in_browser.GAME_OVER):
                break
            time.sleep(0.25)
        times = browser.js("return window.briskoFrameTimes")
    finally:
        browser.quit()
    intervals = sorted(b - a for a, b in zip(times, times[1:]))
    if len(intervals) < 30:
        raise SystemExit(f"page_figures: only {len(intervals)} runner frames were drawn")
    return intervals[int(0.95 * (len(intervals) - 1))], len(intervals)


def desktop_p95(build):
    out = subprocess.run([os.path.join(build, "bench", "desktop", "bench_frontend"),
                          "--benchmark_filter=BM_RunnerFrame824x1830", "--benchmark_format=json"],
                         check=True, capture_output=True, text=True,
                         env={**os.environ, "SDL_VIDEODRIVER": "offscreen", "LIBGL_ALWAYS_SOFTWARE": "1"}).stdout
    return json.loads(out)["benchmarks"][0]["p95_ms"]


def browser_steps(service):
    """The runner-steps page's figure, from what it prints to the console."""
    browser = PhoneBrowser()
    try:
        browser.driver.get(service.base + "/play/runner-steps.html")
        found = {}

        def printed():
            for entry in browser.driver.get_log("browser"):
                match = re.search(r'\{\\?"steps_per_second\\?": (\d+)\}', entry["message"])
                if match:
                    found["rate"] = int(match.group(1))
            return found.get("rate")

        return wait_for("the runner-steps page printed no steps per second", printed, 60, every=0.5)
    finally:
        browser.quit()


def native_steps(build):
    out = subprocess.run([os.path.join(build, "bench", "web", "runner-steps")], check=True, capture_output=True,
                         text=True).stdout
    return json.loads(out)["steps_per_second"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--web", default="build-web/play")
    parser.add_argument("--config", default="config/brisko.toml")
    args = parser.parse_args()
    for line in sizes(args.web):
        print(line)
    service = GameService(os.path.join(args.build, "server", "brisko-service"), args.config, args.web)
    try:
        draw, touches = load_times(service)
        print(f"page load to first drawn frame: {draw:.0f} ms; to the first screen taking touches: {touches:.0f} ms "
              "(median of 3 cold loads)")
        shots = os.path.join(service.work, "shots")
        os.makedirs(shots, exist_ok=True)
        try:
            web_p95, frames = browser_frames(service, shots)
        except Failure as failure:
            web_p95, frames = None, f"{failure}"
    finally:
        service.stop()
        service.remove()
    native = desktop_p95(args.build)
    if web_p95 is None:
        print(f"runner frame p95 at 824x1830: browser not measured (the first run did not reach the runner: "
              f"{frames}); desktop (llvmpipe) {native:.1f} ms")
    else:
        print(f"runner frame p95 at 824x1830: browser (chromium, SwiftShader) {web_p95:.1f} ms over {frames} "
              f"frames; desktop (llvmpipe) {native:.1f} ms; ratio {web_p95 / native:.2f}")
    steps_page = os.path.join(os.path.dirname(os.path.abspath(args.web)), "bench-page")
    if not os.path.isfile(os.path.join(steps_page, "runner-steps.html")):
        print(f"runner steps per second: skipped: no {steps_page}/runner-steps.html")
        return
    service = GameService(os.path.join(args.build, "server", "brisko-service"), args.config, steps_page)
    try:
        web_rate = browser_steps(service)
    finally:
        service.stop()
        service.remove()
    native_rate = native_steps(args.build)
    print(f"headless runner steps per second: browser {web_rate}, native {native_rate}, "
          f"ratio {web_rate / native_rate:.2f}")


if __name__ == "__main__":
    main()
