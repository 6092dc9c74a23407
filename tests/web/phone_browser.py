"""The browser build played as on a phone: the real game service serving it
on a free loopback port with a fresh SQLite database, and headless chromium
at a phone's viewport with touch, driven through chromedriver.

With ?ui-report in its address the page keeps the game's UI report (the
desktop's --ui-report lines, app/UiReport.h) and window.briskoPressable()
gives its latest line: each pressable widget's centre in CSS pixels from
the canvas' top left corner. Every wait here has a bound and says what did
not happen.
"""

import json
import os
import re
import select
import shutil
import subprocess
import tempfile
import time
import urllib.parse
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as DriverService

PHONE = {"width": 412, "height": 915, "pixelRatio": 2}
CHROMIUM_FLAGS = ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                  "--autoplay-policy=no-user-gesture-required", "--mute-audio"]
PHONE_AGENT = ("Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) "
               "Chrome/120.0 Mobile Safari/537.36")

# Before the page's own scripts: the time of the first WebGL draw, for the
# figures and for knowing a frame was drawn at all.
FIRST_DRAW_HOOK = """
(() => {
  for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!type) continue;
    for (const name of ["drawArrays", "drawElements"]) {
      const draw = type.prototype[name];
      type.prototype[name] = function (...args) {
        if (window.briskoFirstDrawMs === undefined) window.briskoFirstDrawMs = performance.now();
        return draw.apply(this, args);
      };
    }
  }
})();
"""


class Failure(Exception):
    """A step of the play that did not happen; the message says which."""


def wait_for(what, check, seconds, every=0.1):
    """Polls `check` until it gives something true; fails naming `what`."""
    deadline = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"{what} within {seconds:g} s")
        time.sleep(every)


class GameService:
    """brisko-service serve --web FOLDER in a folder of its own."""

    def __init__(self, service_exe, config, web_folder):
        self.work = tempfile.mkdtemp(prefix="brisko-web-")
        self.outbox = os.path.join(self.work, "data", "sms-outbox.jsonl")
        args = [os.path.abspath(service_exe), "--config", os.path.abspath(config), "--db", "sqlite:" + os.path.join(self.work, "brisko.db"), "serve",
                "--listen", "127.0.0.1:0", "--web", os.path.abspath(web_folder)]
        self.log = open(os.path.join(self.work, "service.log"), "wb")
        self.process = subprocess.Popen(args, cwd=self.work, stdout=subprocess.PIPE, stderr=self.log)
        ready, _, _ = select.select([self.process.stdout], [], [], 20)
        line = self.process.stdout.readline().decode() if ready else ""
        match = re.search(r":(\d+)$", line.strip())
        if not match:
            self.stop()
            raise Failure(f"the service did not say where it listens within 20 s: {line!r}")
        self.port = int(match.group(1))
        self.base = f"http://127.0.0.1:{self.port}"

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(5)
        self.log.close()

    def remove(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def service_log_tail(self, lines=15):
        try:
            with open(os.path.join(self.work, "service.log"), errors="replace") as log:
                return "".join(log.readlines()[-lines:])
        except OSError:
            return ""

    def pin_for(self, mobile, seconds=15):
        """The PIN last sent to a local number (the outbox has it with 94 before)."""

        def last_pin():
            pin = ""
            try:
                with open(self.outbox) as outbox:
                    for line in outbox:
                        message = json.loads(line)
                        if message.get("to") == "94" + mobile:
                            pin = message["text"].rsplit(" ", 1)[-1]
            except (OSError, ValueError):
                pass
            return pin

        return wait_for(f"a PIN sent to {mobile}", last_pin, seconds)

    def call(self, method, path, form=None, token=""):
        """One call of the game's API; the status and the parsed reply."""
        body = urllib.parse.urlencode(form).encode() if form is not None else None
        request = urllib.request.Request(self.base + path, data=body, method=method)
        if body is not None:
            request.add_header("Content-Type", "application/x-www-form-urlencoded")
        if token:
            request.add_header("Authorization", token)
        try:
            with urllib.request.urlopen(request, timeout=10) as reply:
                status, text = reply.status, reply.read().decode()
        except urllib.error.HTTPError as error:
            status, text = error.code, error.read().decode()
        try:
            return status, json.loads(text) if text else None
        except ValueError:
            return status, text

    def login(self, mobile):
        """A token of a player of the test's own, for reads that need one."""
        status, _ = self.call("POST", "/v2/user", {"mobile": mobile})
        if status not in (200, 201):
            raise Failure(f"the service refused a login for {mobile}: {status}")
        status, reply = self.call("POST", f"/v2/user/login/{mobile}", {"code": self.pin_for(mobile)})
        if status != 200:
            raise Failure(f"the service refused the PIN for {mobile}: {status} {reply}")
        return reply["token"]


class PhoneBrowser:
    """Headless chromium at a phone's size with touch, on one page."""

    def __init__(self, chromedriver="/usr/bin/chromedriver", chromium="/usr/bin/chromium", extra_flags=()):
        options = webdriver.ChromeOptions()
        options.binary_location = chromium
        for flag in CHROMIUM_FLAGS + list(extra_flags):
            options.add_argument(flag)
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": {**PHONE, "touch": True},
                                                            "userAgent": PHONE_AGENT})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=DriverService(chromedriver), options=options)
        self.driver.set_page_load_timeout(60)
        self.driver.set_script_timeout(30)
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_DRAW_HOOK})

    def quit(self):
        self.driver.quit()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def console_tail(self, lines=15):
        try:
            entries = self.driver.get_log("browser")
        except Exception:  # the browser may be the thing that went away
            return ""
        return "\n".join(entry["message"] for entry in entries[-lines:])

    def open(self, url, seconds=90):
        """Loads the page and waits for the game to say it runs."""
        self.driver.get(url)

        def running():
            state = self.js("return document.body && document.body.dataset.brisko")
            if state and state.startswith("error"):
                raise Failure(f"the page reports {state!r}")
            return state == "running"

        wait_for("the game did not start on the page (body data-brisko never became 'running')", running, seconds)

    def ui(self):
        # Before the game's first frame the report has no line yet.
        return self.js("try { return window.briskoPressable(); } catch (e) { return null; }")

    def wait_for_ui_report(self, seconds=30):
        return wait_for("the page gave no UI report (window.briskoPressable() with ?ui-report in the address)",
                        self.ui, seconds)

    def first_pressable_ms(self):
        """When the first widget took presses, in ms since the page's navigation
        started (the report's lines carry the wall clock)."""
        return self.js("""
            const lines = Module.FS.readFile('/tmp/brisko-ui.jsonl', {encoding: 'utf8'}).trim().split('\\n');
            for (const text of lines) {
              const line = JSON.parse(text);
              if (line.pressable.length > 0) return line.wall_ms - performance.timeOrigin;
            }
            return null;
        """)

    def position(self, path, seconds=30):
        """The page position of a widget as soon as it takes presses."""

        def found():
            report = self.ui() or {}
            for item in report.get("pressable", []):
                if item["path"] == path:
                    return item
            return None

        item = wait_for(f"{path} could not be pressed", found, seconds)
        left, top = self.js("const r = document.getElementById('canvas').getBoundingClientRect();"
                            "return [r.left, r.top];")
        return left + item["x"], top + item["y"]

    def pressable(self):
        return [item["path"] for item in (self.ui() or {}).get("pressable", [])]

    def touch(self, kind, points):
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y, "id": 1} for x, y in points]})

    def tap(self, path, seconds=30, settle=0.3):
        x, y = self.position(path, seconds)
        self.touch("touchStart", [(x, y)])
        time.sleep(0.05)
        self.touch("touchEnd", [])
        time.sleep(settle)

    def swipe(self, dx, dy, x=PHONE["width"] / 2, y=PHONE["height"] * 0.6, steps=6):
        """A quick finger stroke from (x, y) by (dx, dy) CSS pixels."""
        self.touch("touchStart", [(x, y)])
        for step in range(1, steps + 1):
            time.sleep(0.016)
            self.touch("touchMove", [(x + dx * step / steps, y + dy * step / steps)])
        self.touch("touchEnd", [])

    def type_text(self, text):
        """Keys as a phone's keyboard sends them to the focused page."""
        for char in text:
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyDown", "text": char, "key": char})
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", "key": char})
            time.sleep(0.05)

    def key(self, name, code):
        for kind in ("rawKeyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": name, "code": name, "windowsVirtualKeyCode": code})

    def stored_prefs(self):
        """The game's preference file as the page's file system holds it."""
        return self.js("""
            const fs = window.FS || (window.Module && window.Module.FS);
            if (!fs) return null;
            try { return JSON.parse(fs.readFile('/data/prefs.json', {encoding: 'utf8'})); } catch (e) { return null; }
        """)

    def screenshot(self, path):
        """Saves the page as the phone shows it; its pixels, scaled down, for the checks."""
        png = self.driver.get_screenshot_as_png()
        with open(path, "wb") as out:
            out.write(png)
        return self.scaled_pixels(png)

    def scaled_pixels(self, png, width=103, height=229):
        import base64
        data = base64.b64encode(png).decode()
        self.driver.set_script_timeout(30)
        rgb = self.driver.execute_async_script("""
            const [data, w, h, done] = arguments;
            const image = new Image();
            image.onload = () => {
              const canvas = document.createElement('canvas');
              canvas.width = w; canvas.height = h;
              const context = canvas.getContext('2d');
              context.drawImage(image, 0, 0, w, h);
              const rgba = context.getImageData(0, 0, w, h).data;
              const rgb = [];
              for (let i = 0; i < rgba.length; i += 4) rgb.push(rgba[i], rgba[i + 1], rgba[i + 2]);
              done(rgb);
            };
            image.onerror = () => done(null);
            image.src = 'data:image/png;base64,' + data;
        """, data, width, height)
        if rgb is None:
            raise Failure("the screenshot could not be decoded")
        return Pixels(width, height, rgb)


class Pixels:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]


# As tools/frames/FrameChecks.h: the same colour within 3%, one colour over
# three quarters is a broken frame, and so are two flat halves (90% one
# colour each) of colours 8% apart meeting anywhere from a quarter to three
# quarters.
SAME_COLOUR = 0.03 * 255
MOST_OF_THE_FRAME = 0.75
FLAT_HALF = 0.9
DIFFERENT_HALVES = 0.08 * 255


def dominant(pixels, x0, y0, x1, y1):
    """The commonest colour (16 levels a channel) and the share of pixels near it."""
    bins = {}
    for y in range(y0, y1):
        for x in range(x0, x1):
            r, g, b = pixels.at(x, y)
            key = (r >> 4, g >> 4, b >> 4)
            entry = bins.setdefault(key, [0, 0, 0, 0])
            entry[0] += 1
            entry[1] += r
            entry[2] += g
            entry[3] += b
    if not bins:
        return (0, 0, 0), 0.0
    n, r, g, b = max(bins.values())
    mode = (r / n, g / n, b / n)
    near = 0
    for y in range(y0, y1):
        for x in range(x0, x1):
            c = pixels.at(x, y)
            if max(abs(c[0] - mode[0]), abs(c[1] - mode[1]), abs(c[2] - mode[2])) <= SAME_COLOUR:
                near += 1
    return mode, near / ((x1 - x0) * (y1 - y0))


# A panel on its plain backdrop is mostly one colour by design: only a frame
# with next to nothing else on it is blank.
BLANK_PANEL = 0.98


def frame_faults(pixels, scene=True):
    """What a broken frame shows; empty for a good one. `scene`: a frame of
    the 3D world (the runner), held to the desktop shots' checks; otherwise a
    panel, which must only not be blank."""
    faults = []
    w, h = pixels.width, pixels.height
    colour, share = dominant(pixels, 0, 0, w, h)
    if share > (MOST_OF_THE_FRAME if scene else BLANK_PANEL):
        faults.append(f"one colour {tuple(round(c) for c in colour)} covers {share:.0%} of the frame")
    if not scene:
        return faults
    for step in range(5, 16):
        f = step / 20
        for across, (a, b) in enumerate([((0, 0, int(w * f), h), (int(w * f), 0, w, h)),
                                         ((0, 0, w, int(h * f)), (0, int(h * f), w, h))]):
            ca, sa = dominant(pixels, *a)
            if sa < FLAT_HALF:
                continue
            cb, sb = dominant(pixels, *b)
            if sb < FLAT_HALF or max(abs(p - q) for p, q in zip(ca, cb)) < DIFFERENT_HALVES:
                continue
            faults.append(f"{'a horizontal' if across else 'a vertical'} seam at {f:.0%} between flat halves")
            return faults
    return faults
