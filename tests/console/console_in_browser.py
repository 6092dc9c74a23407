#!/usr/bin/python3
"""The operator's console in a real browser, against the real service.

Starts brisko-service with its console on loopback, on a fresh SQLite
database made by its own commands, with players who signed up and played
through the game's HTTP API and a staff account for each role. Then, in
headless Chromium:
  - each role sees the pages and the buttons it may use, and no others;
  - a week's draw runs from open to a player's claim through the pages;
  - a coming day's challenge is changed on the page, and today's cannot be;
  - a player blocked on the page is refused their next game call;
  - a card batch issued on the page gives PINs, one of which the game redeems;
  - a field the page refuses is never sent, one the service refuses shows
    the service's message, and a credit lands in the audit;
  - a change posted from another origin, and a viewer's change, are refused
    and recorded in the audit;
  - a session ended on the service leads back to the login page;
  - every page, at desk and phone width, shows its heading and data, and
    nothing scrolls sideways.
Screenshots of each page go to --shots.

    tests/console/console_in_browser.py --service build/server/brisko-service [--shots DIR]
"""
import argparse
import hashlib
import http.client
import http.server
import json
import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
from pathlib import Path

from selenium import webdriver
from selenium.common.exceptions import StaleElementReferenceException, TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

REPO = Path(__file__).resolve().parents[2]
WAIT_S = 10
DESK, PHONE = (1280, 900), (360, 780)
PASSWORD = "a long staff password 1"
ROLES = ["viewer", "support", "draw_manager", "admin"]
# The pages in the navigation, and the change forms, each role is given.
NAV = {
    "viewer": ["today", "players", "boards", "draw", "wallet", "audit"],
    "support": ["today", "players", "boards", "draw", "wallet"],
    "draw_manager": ["today", "players", "boards", "draw", "wallet"],
    "admin": ["today", "players", "boards", "draw", "wallet", "audit", "staff"],
}
CHANGES = {  # (page, the change's element) -> the roles that see it
    ("players/{player}", "#credit-form"): {"support", "admin"},
    ("boards", "#challenge-form"): {"draw_manager", "admin"},
    ("draw", "#open-draw"): {"draw_manager", "admin"},
    ("wallet", "#issue-cards"): {"admin"},
    ("wallet", "#budget-form"): {"admin"},
    ("staff", "#add-staff"): {"admin"},
}


def fail(message):
    raise SystemExit(f"console-in-browser: {message}")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Service:
    """brisko-service on a fresh database in a folder of its own."""

    def __init__(self, binary, work):
        self.binary, self.work = binary, Path(work)
        settings = (REPO / "config" / "brisko.toml").read_text()
        data = self.work / "data"
        for pattern, value in [
            (r'^data_dir = .*', f'data_dir = "{data}"'),
            (r'^outbox = .*', f'outbox = "{data}/sms-outbox.jsonl"'),
            (r'^access_log = .*', f'access_log = "{self.work}/access.log"'),
            # Every number wins something, and a short run earns a draw point.
            (r'^min_score = .*', 'min_score = 40'),
            (r'^highest_number = .*', 'highest_number = 6'),
            (r'^prizes_by_matches = .*', 'prizes_by_matches = [0, 100, 200, 300, 400, 500, 600]'),
            # Cheap password hashes, and room for the many logins of one run.
            (r'^password_limits = .*', 'password_limits = "interactive"'),
            (r'^logins_per_name_per_minute = .*', 'logins_per_name_per_minute = 1000'),
            (r'^logins_per_address_per_minute = 30$', 'logins_per_address_per_minute = 1000'),
            (r'^pages = .*', f'pages = "{REPO}/web/console"'),
        ]:
            settings, found = re.subn(pattern, value, settings, flags=re.M)
            if found != 1:
                fail(f"the settings have no single line like {pattern!r}")
        self.config = self.work / "brisko.toml"
        self.config.write_text(settings)
        self.salts = dict(re.findall(r'^(Salt[A-I]) = "(.*)"', settings, re.M))
        self.db = f"sqlite:{self.work}/brisko.db"
        self.process = None

    def admin(self, *words, stdin=None):
        command = [self.binary, "--config", str(self.config), "--db", self.db, "admin", *words]
        try:
            done = subprocess.run(command, input=stdin, capture_output=True, text=True, timeout=30)
        except subprocess.TimeoutExpired:
            fail(f"admin {' '.join(words)} did not finish within 30 s")
        if done.returncode != 0:
            fail(f"admin {' '.join(words)} failed: {done.stderr.strip()}")
        return done.stdout

    def start(self):
        self.console_port = free_port()
        command = [self.binary, "--config", str(self.config), "--db", self.db, "serve",
                   "--listen", "127.0.0.1:0", "--console", f"127.0.0.1:{self.console_port}"]
        self.log = open(self.work / "service.log", "w+")
        self.process = subprocess.Popen(command, stdout=self.log, stderr=subprocess.STDOUT, cwd=REPO)
        deadline = time.monotonic() + WAIT_S
        while time.monotonic() < deadline:
            self.log.seek(0)
            found = re.search(r"brisko-service listening on 127\.0\.0\.1:(\d+)", self.log.read())
            if found and self.console_answers():
                self.game_port = int(found.group(1))
                return
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        self.log.seek(0)
        fail(f"the service did not listen with its console within {WAIT_S} s:\n{self.log.read()}")

    def console_answers(self):
        try:
            with socket.create_connection(("127.0.0.1", self.console_port), timeout=1):
                return True
        except OSError:
            return False

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=WAIT_S)
            except subprocess.TimeoutExpired:
                self.process.kill()

    @property
    def console(self):
        return f"http://127.0.0.1:{self.console_port}"

    def pin_for(self, mobile):
        outbox = self.work / "data" / "sms-outbox.jsonl"
        wanted = "94" + mobile.lstrip("0")
        deadline = time.monotonic() + WAIT_S
        while time.monotonic() < deadline:
            if outbox.exists():
                for line in reversed(outbox.read_text().splitlines()):
                    message = json.loads(line)
                    if message["to"] == wanted:
                        return re.search(r"PIN is (\d+)", message["text"]).group(1)
            time.sleep(0.05)
        fail(f"no PIN for {mobile} in the SMS outbox within {WAIT_S} s")


class Player:
    """A player of the game, through its HTTP API."""

    def __init__(self, service, mobile, nickname):
        self.service, self.mobile, self.nickname = service, mobile, nickname
        self.token = None
        status, body = self.call("POST", "/v2/user", {"mobile": mobile})
        self.expect(status, 201, "sign-up", body)
        status, body = self.call("POST", f"/v2/user/login/{mobile[1:]}", {"code": service.pin_for(mobile)})
        self.expect(status, 200, "login", body)
        self.token = json.loads(body)["token"]
        status, body = self.call("POST", "/v2/user/name", {"name": nickname})
        self.expect(status, 202, "nickname", body)

    def call(self, method, path, form=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.service.game_port, timeout=WAIT_S)
        headers = {"Content-Type": "application/x-www-form-urlencoded"}
        if self.token:
            headers["Authorization"] = self.token
        try:
            connection.request(method, path, body=urllib.parse.urlencode(form) if form else None, headers=headers)
            reply = connection.getresponse()
            return reply.status, reply.read().decode()
        except OSError as e:
            fail(f"{method} {path} for {self.nickname} got no answer within {WAIT_S} s: {e}")
        finally:
            connection.close()

    def expect(self, status, wanted, what, body):
        if status != wanted:
            fail(f"{self.nickname}'s {what} answered {status} (not {wanted}): {body}")

    def start(self):
        status, body = self.call("POST", "/v2/play")
        self.expect(status, 201, "start of play", body)
        return json.loads(body)["play_session"]

    def play(self, score):
        session = self.start()
        # The anti-cheat allows a score that grows with the session's age.
        time.sleep(0.5)
        s = self.service.salts
        digest = hashlib.sha256(f"{s['SaltA']}{session}{s['SaltB']}{score}{s['SaltA']}".encode()).hexdigest()
        status, body = self.call("POST", f"/v2/play/end/{session}", {"score": score, "hash": digest})
        self.expect(status, 200, "end of play", body)


class Browser:
    def __init__(self, console):
        self.console = console
        options = webdriver.ChromeOptions()
        for flag in ["--headless=new", "--no-sandbox", f"--window-size={DESK[0]},{DESK[1]}"]:
            options.add_argument(flag)
        self.driver = webdriver.Chrome(options=options)
        self.driver.set_page_load_timeout(WAIT_S)
        self.driver.set_script_timeout(WAIT_S)

    def until(self, condition, message, timeout=WAIT_S):
        try:
            # A page drawn anew while it is looked at leaves stale elements: look again.
            return WebDriverWait(self.driver, timeout, poll_frequency=0.05,
                                 ignored_exceptions=[StaleElementReferenceException]).until(lambda d: condition())
        except TimeoutException:
            shown = self.driver.execute_script("return document.body.innerText").strip()[:600]
            fail(f"{message} (waited {timeout} s; page {self.driver.current_url}, showing:\n{shown})")

    def find(self, css, message=None):
        return self.until(lambda: self.visible(css), message or f"no {css} on the page")

    def visible(self, css):
        try:
            shown = [e for e in self.driver.find_elements(By.CSS_SELECTOR, css) if e.is_displayed()]
        except StaleElementReferenceException:
            return None
        return shown[0] if shown else None

    def text(self, css="main"):
        element = self.visible(css)
        return element.text if element else ""

    def open(self, page):
        url = f"{self.console}/#{page}"
        # Going to the page already shown changes nothing: load it afresh.
        if self.driver.current_url == url:
            self.driver.refresh()
        else:
            self.driver.get(url)
        self.page_loaded(page.split("/")[0])

    def page_loaded(self, page_id):
        self.until(lambda: self.driver.execute_script(
            "const m = document.getElementById('page');"
            "return m && m.dataset.page === arguments[0] && m.dataset.ready === 'yes'", page_id),
            f"the {page_id} page did not finish loading")

    def log_in(self, name):
        self.driver.get(self.console + "/")
        form = self.find("#login-form", "the login page did not show")
        form.find_element(By.NAME, "name").send_keys(name)
        form.find_element(By.NAME, "password").send_keys(PASSWORD)
        form.find_element(By.CSS_SELECTOR, "button").click()
        self.find("#shell", f"{name} was not let in")

    def log_out(self):
        self.find("#logout").click()
        self.find("#login-form", "logging out did not lead to the login page")

    def fill(self, form_css, values, confirm=True, submit=True):
        form = self.find(form_css)
        for name, value in values.items():
            field = form.find_element(By.NAME, name)
            if field.tag_name == "select":
                self.driver.execute_script("arguments[0].value = arguments[1]", field, value)
            else:
                field.clear()
                field.send_keys(value)
        self.driver.execute_script("window.confirm = () => arguments[0]", confirm)
        if submit:
            form.find_element(By.CSS_SELECTOR, "button[type=submit]").click()
        return form

    def press(self, label, confirm=True):
        self.driver.execute_script("window.confirm = () => arguments[0]", confirm)
        button = self.until(lambda: next((b for b in self.driver.find_elements(By.TAG_NAME, "button")
                                          if b.is_displayed() and b.text == label), None),
                            f"no button {label!r}")
        button.click()

    def api(self, method, path, body=None):
        """A call from the page itself, with its session and CSRF token."""
        return self.driver.execute_async_script(
            """const [method, path, body, done] = arguments;
            (async () => {
              const me = await (await fetch('/admin/api/me')).json();
              const reply = await fetch('/admin/api' + path, {method, headers: {'Content-Type': 'application/json',
                'X-CSRF-Token': me.csrf}, body: body === null ? undefined : JSON.stringify(body)});
              done([reply.status, await reply.text()]);
            })().catch((e) => done([0, String(e)]));""", method, path, body)

    def quit(self):
        self.driver.quit()


def audit_rows(browser):
    status, body = browser.api("GET", "/audit")
    if status != 200:
        fail(f"the audit answered {status}: {body}")
    return json.loads(body)["entries"]


def check_roles(browser, service, player_id):
    for role in ROLES:
        browser.log_in(role)
        links = [e.get_attribute("id")[4:] for e in browser.driver.find_elements(By.CSS_SELECTOR, "#nav a")]
        if links != NAV[role]:
            fail(f"{role} sees the pages {links}, not {NAV[role]}")
        for (page, css), roles in CHANGES.items():
            if page.split("/")[0] not in NAV[role]:
                # Asked for by its address, a page the role may not see gives way to Today.
                browser.driver.get(f"{browser.console}/#{page}")
                browser.page_loaded("today")
            else:
                browser.open(page.format(player=player_id))
            if (browser.visible(css) is not None) != (role in roles):
                fail(f"{role} {'sees' if role not in roles else 'does not see'} {css} on the {page} page")
        browser.log_out()


def check_page_contents(browser, shots, player_id):
    """Every page at both widths: its heading, its data, no sideways scroll."""
    pages = [(f"players/{player_id}", "Players", "#player-profile", "Runner_One"),
             ("draw", "Prize draw", "#draw-current", "Week 1"), ("audit", "Audit", "#audit-rows", "player block"),
             ("today", "Today", "#health", "database"), ("today", "Today", "#route-errors", "Errors by route"),
             ("boards", "Leaderboards", "#boards", "Runner_One"),
             ("staff", "Staff", "#staff-list", "draw_manager"), ("wallet", "Wallet", "#card-batches", "3")]
    for width, height in (DESK, PHONE):
        browser.driver.set_window_size(width, height)
        for page, heading, data_css, data_text in pages:
            browser.open(page)
            if shots:
                name = page.split("/")[0]
                browser.driver.save_screenshot(str(Path(shots) / f"console-{name}-{width}.png"))
            if browser.text("main h1") != heading:
                fail(f"the {page} page's heading is {browser.text('main h1')!r}, not {heading!r}")
            if data_text not in browser.text(data_css):
                fail(f"the {page} page's {data_css} does not show {data_text!r}: {browser.text(data_css)!r}")
            scroll, inner = browser.driver.execute_script(
                "return [document.documentElement.scrollWidth, innerWidth]")
            if scroll > inner:
                fail(f"the {page} page scrolls sideways at {width} px ({scroll} > {inner})")
    browser.driver.set_window_size(*DESK)


def check_fields(browser, player_id, postpaid_id):
    """Mistakes the page catches are never sent; the service's refusals are shown."""
    browser.open(f"players/{player_id}")
    before = len(audit_rows(browser))
    for amount, reason, wrong_field in [("abc", "goodwill", "amount"), ("0", "goodwill", "amount"),
                                        ("1000000.01", "goodwill", "amount"), ("1.234", "goodwill", "amount"),
                                        ("10", "   ", "reason")]:
        form = browser.fill("#credit-form", {"amount": amount, "reason": reason})
        field = form.find_element(By.NAME, wrong_field)
        browser.until(lambda: field.get_attribute("aria-invalid") == "true",
                      f"the page let the credit {amount!r} / {reason!r} through")
    if len(audit_rows(browser)) != before:
        fail("a credit the page refused reached the service")
    # A postpaid line has no balance to credit: the service says so, the page shows it.
    browser.open(f"players/{postpaid_id}")
    form = browser.fill("#credit-form", {"amount": "10", "reason": "goodwill"})
    browser.until(lambda: "not prepaid" in form.find_element(By.CSS_SELECTOR, "p.error").text,
                  "the service's refusal of a postpaid credit is not shown")
    if not form.find_element(By.CSS_SELECTOR, "button[type=submit]").is_enabled():
        fail("the credit button stays disabled after the service refused")


def balance_cents(service, player):
    shown = service.admin("balance", "show", "--mobile", player.mobile)
    return round(float(re.search(r"balance Rs\. ([0-9.]+)", shown).group(1)) * 100)


def check_credit(browser, service, player, player_id):
    before = balance_cents(service, player)
    browser.open(f"players/{player_id}")
    form = browser.fill("#credit-form", {"amount": "150", "reason": "goodwill after an outage"}, submit=False)
    # Two presses in a row, as an impatient hand makes them: one credit.
    browser.driver.execute_script("const b = arguments[0]; b.click(); b.click();",
                                  form.find_element(By.CSS_SELECTOR, "button[type=submit]"))
    browser.find("#last-audit", "the credit's audit row did not appear")
    if "credit" not in browser.text("#last-audit"):
        fail(f"the audit row after a credit is {browser.text('#last-audit')!r}")
    if balance_cents(service, player) != before + 15000:
        fail(f"a credit of Rs. 150 took the balance from {before} cents to {balance_cents(service, player)}")


def check_block(browser, service, player, player_id):
    browser.log_in("support")
    browser.open("players")
    browser.fill("#player-search", {"q": player.nickname})
    browser.find(f"#player-results a[href='#players/{player_id}']", "the search did not find the player").click()
    browser.page_loaded("players")
    browser.fill("#block-form", {"reason": "cheating"})
    browser.until(lambda: browser.visible("#block-form") is None and browser.visible("#player-changes button"),
                  "the profile did not show the player as blocked")
    # The node that made the block refuses the player's very next call.
    status, body = player.call("POST", "/v2/play")
    player.expect(status, 403, "start of play once blocked", body)
    browser.press("Unblock")
    browser.find("#block-form", "the player was not unblocked")
    status, body = player.call("POST", "/v2/play")
    player.expect(status, 201, "start of play once unblocked", body)
    browser.log_out()


def check_challenges(browser, service):
    """A coming day's challenge added, then changed on the page; today's offers no change."""
    browser.log_in("draw_manager")
    browser.open("boards")
    status, body = browser.api("GET", "/challenges")
    today = json.loads(body)["today"]
    service.admin("challenge", "add", "--date", today, "--goal", "100", "--gifts", "1", "--amount", "5")
    browser.fill("#challenge-form", {"day": "2030-01-05", "type": "run", "goal": "500", "gifts": "3", "amount_mb": "20"})
    browser.find("button[data-day='2030-01-05']", "the added coming day offers no change")
    if browser.visible(f"button[data-day='{today}']"):
        fail("today's challenge offers a change")
    browser.find("button[data-day='2030-01-05']").click()
    browser.fill("#challenge-edit-form", {"type": "coins", "goal": "750"})
    browser.until(lambda: browser.visible("#challenge-edit") is None and "750" in browser.text("#challenges"),
                  "the changed goal did not show in the challenges")
    status, body = browser.api("PUT", "/challenges/" + today,
                               {"type": "run", "goal": 1, "gifts": 1, "amount_mb": 1, "replace": True})
    if status != 409 or "only a coming day" not in body:
        fail(f"changing today's challenge answered {status} {body}")
    browser.log_out()
    browser.log_in("admin")
    change = next((a for a in audit_rows(browser) if a["action"] == "challenge set" and a["target"] == "2030-01-05"
                   and a["before"]), None)
    if not change or change["before"]["goal"] != 500 or change["after"]["goal"] != 750:
        fail(f"the change's audit row is {change}")
    browser.log_out()


def check_draw(browser, service, player):
    browser.log_in("draw_manager")
    browser.open("draw")
    browser.fill("#open-draw", {"label": "Week 1"})
    browser.until(lambda: "open" in browser.text("#draw-current") and "Week 1" in browser.text("#draw-current"),
                  "the opened week is not shown as open")
    if browser.visible("#open-draw"):
        fail("a second week may be opened while one is open")
    time.sleep(1.2)  # the service looks for the open draw once a second
    player.play(40)
    status, body = player.call("GET", "/v2/reviev/drawpoints")
    if json.loads(body).get("drawpoints") != 1:
        fail(f"the run did not earn a draw number: {status} {body}")
    def number_shown():
        browser.open("draw")
        return "Numbers given\n1" in browser.text("#draw-current")
    browser.until(number_shown, "the draw does not show the number given")
    browser.press("Run the draw")
    browser.until(lambda: "drawn" in browser.text("#draw-current"), "the run draw is not shown as drawn")
    browser.find("#open-draw", "once drawn, the next week may not be opened")
    status, body = player.call("GET", "/draw/redeem/reload")
    if (status, body) != (200, "01"):
        fail(f"the winner's claim answered {status} {body}")
    browser.open("draw")
    claimed = browser.text("#draw-current")
    if "Prizes claimed\nRs. 100" not in claimed:
        fail(f"the claimed prize is not shown: {claimed!r}")
    detail = browser.text("#draw-detail")
    winners = detail[detail.index("Winners"):detail.index("Entries")]
    if player.nickname not in winners or "Rs. 100" not in winners or "not claimed" in winners:
        fail(f"the winner and their claim are not shown: {winners!r}")
    if player.nickname not in detail[detail.index("Entries"):]:
        fail(f"the entries do not show the player: {detail!r}")
    browser.log_out()


def check_cards(browser, service, player):
    browser.log_in("admin")
    browser.open("wallet")
    browser.fill("#issue-cards", {"count": "2", "lives": "3"})
    lines = browser.find("#new-pins .pins", "the new batch's PINs were not shown").text.splitlines()
    pins = [line.split()[1] for line in lines]
    if len(pins) != 2 or not all(p.isdigit() for p in pins):
        fail(f"a batch of 2 showed {lines}")
    save = browser.find("#save-pins")
    save.click()
    browser.until(lambda: not save.is_enabled(), "the PINs may be saved more than once")
    session = player.start()
    status, body = player.call("POST", "/v2/reviev/cards", {"play_session": session, "pin": pins[0],
                                                             "timestamp": "1/3/2027 10:00:00 AM"})
    player.expect(status, 201, "card revive", body)
    browser.open("wallet")
    if browser.visible("#new-pins"):
        fail("the PINs are still shown after the page was left")
    batch = browser.text("#card-batches")
    if not re.search(r"Cards\s+2\s+Used\s+1\s+Unused\s+1", batch) and "2 1 1" not in batch.replace("\t", " "):
        fail(f"the batch does not show one card used of two: {batch!r}")
    browser.log_out()


class ForeignPage(http.server.BaseHTTPRequestHandler):
    """A page on another loopback port that posts to the console's API."""

    target = ""

    def do_GET(self):
        body = f"""<!doctype html><title>elsewhere</title>
<form id=f method=post enctype=text/plain action="{self.target}/admin/api/draws">
<input name='{{"label":"forged","x":"' value='"}}'></form>
<script>fetch("{self.target}/admin/api/players/1/block", {{method: "POST", credentials: "include",
  mode: "no-cors", body: '{{"reason":"forged"}}'}}).finally(() => document.getElementById("f").submit());</script>"""
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.end_headers()
        self.wfile.write(body.encode())

    def log_message(self, *args):
        pass


def check_staff(browser):
    """An account made on the page logs in with its role; removed, it cannot."""
    browser.log_in("admin")
    browser.open("staff")
    form = browser.fill("#add-staff", {"name": "Clerk", "role": "support", "password": "short"})
    for name in ("name", "password"):
        field = form.find_element(By.NAME, name)
        browser.until(lambda: field.get_attribute("aria-invalid") == "true", f"the page let the staff {name} through")
    browser.fill("#add-staff", {"name": "clerk", "role": "support", "password": PASSWORD})
    browser.until(lambda: "clerk" in browser.text("#staff-list"), "the new account is not listed")
    browser.log_out()
    browser.log_in("clerk")
    if "support" not in browser.text("#who"):
        fail(f"the new account shows as {browser.text('#who')!r}")
    browser.log_out()
    browser.log_in("admin")
    browser.open("staff")
    row = browser.until(lambda: next((r for r in browser.driver.find_elements(By.CSS_SELECTOR, "#staff-list tr")
                                      if r.text.startswith("clerk")), None), "no row for clerk")
    browser.driver.execute_script("window.confirm = () => true")
    next(b for b in row.find_elements(By.TAG_NAME, "button") if b.text == "Remove").click()
    browser.until(lambda: "removed" in browser.text("#staff-list"), "the removed account is not shown as removed")
    browser.log_out()
    form = browser.find("#login-form")
    form.find_element(By.NAME, "name").send_keys("clerk")
    form.find_element(By.NAME, "password").send_keys(PASSWORD)
    form.find_element(By.CSS_SELECTOR, "button").click()
    browser.until(lambda: "wrong name or password" in browser.text("#login-form"),
                  "a removed account's login is not refused with the service's message")


def check_refusals(browser, service, player_id):
    # The viewer's change, made from the console page with a valid token.
    # A viewer's changes, each made from the console page with a valid token.
    browser.log_in("viewer")
    changes = [
        ("POST", f"/players/{player_id}/block", {"reason": "viewer tries"}),
        ("POST", f"/players/{player_id}/credit", {"amount_cents": 100, "reason": "viewer tries"}),
        ("POST", "/draws", {"label": "viewer's week"}),
        ("PUT", "/challenges/2030-01-01", {"type": "run", "goal": 10, "gifts": 1, "amount_mb": 10}),
        ("POST", "/cards/batches", {"count": 1, "lives": 1}),
        ("PUT", "/rewards/budget", {"budget_mb": 1}),
        ("POST", "/staff", {"name": "sneaky", "role": "admin", "password": PASSWORD}),
    ]
    for method, path, body in changes:
        status, answer = browser.api(method, path, body)
        if status != 403:
            fail(f"a viewer's {method} {path} answered {status}, not 403: {answer}")
    # A page elsewhere posting with the admin's cookie but without the token.
    browser.log_out()
    browser.log_in("admin")
    ForeignPage.target = service.console
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), ForeignPage)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        browser.driver.get(f"http://127.0.0.1:{server.server_address[1]}/")
        # The page's fetch ran and its form went to the console's API.
        browser.until(lambda: browser.driver.current_url.startswith(service.console + "/admin/api/"),
                      "the page elsewhere did not post its form")
    finally:
        server.shutdown()
    browser.open("draw")
    if "forged" in browser.text("main"):
        fail("a post from another origin opened a draw")
    rows = audit_rows(browser)
    refused = [r for r in rows if r.get("outcome") == "refused"]
    viewer_refused = sum(1 for r in refused if r.get("staff") == "viewer")
    if viewer_refused != len(changes):
        fail(f"{viewer_refused} of the viewer's {len(changes)} refused changes are in the audit: {refused}")
    if not any(r.get("staff") == "admin" for r in refused):
        fail(f"the post from another origin is not in the audit as refused: {refused}")


def check_expiry(browser, service):
    browser.open("today")
    service.admin("staff", "passwd", "admin", stdin=PASSWORD + "\n")
    browser.driver.find_element(By.ID, "nav-audit").click()
    browser.find("#login-form", "an ended session did not lead back to the login page")
    if "ended" not in browser.text("#login-form"):
        fail(f"the login page does not say the session ended: {browser.text('#login-form')!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--service", default=str(REPO / "build" / "server" / "brisko-service"))
    parser.add_argument("--shots", help="a folder for the pages' screenshots")
    parser.add_argument("--steps", help="only these steps, comma-separated (while working on one)")
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="console-") as work:
        service = Service(args.service, work)
        # The first command makes the database, as an operator's first one does.
        for n, role in enumerate(ROLES):
            create = ["--create-db"] if n == 0 else []
            service.admin("staff", "add", role, "--role", role, *create, stdin=PASSWORD + "\n")
        service.admin("subscriber", "add", "--mobile", "0771000001", "--location", "Colombo")
        service.admin("subscriber", "add", "--mobile", "0771000002", "--location", "Kandy")
        service.admin("subscriber", "add", "--mobile", "0771000003", "--line", "postpaid")
        service.start()
        browser = None
        try:
            runner = Player(service, "0771000001", "Runner_One")
            other = Player(service, "0771000002", "Runner_Two")
            postpaid = Player(service, "0771000003", "Billed_Three")
            runner.play(30)
            other.play(20)
            browser = Browser(service.console)
            browser.log_in("admin")
            browser.open("players")
            browser.fill("#player-search", {"q": "Runner_One"})
            link = browser.find("#player-results a", "the search did not find Runner_One")
            player_id = urllib.parse.unquote(link.get_attribute("href").split("#players/")[1])
            browser.log_out()
            steps = [
                ("roles", lambda: check_roles(browser, service, player_id)),
                ("block", lambda: check_block(browser, service, other, player_id_of(browser, other))),
                ("challenges", lambda: check_challenges(browser, service)),
                ("draw", lambda: check_draw(browser, service, runner)),
                ("cards", lambda: check_cards(browser, service, runner)),
                ("fields and credit", lambda: (browser.log_in("admin"), check_fields(browser, player_id, player_id_of(browser, postpaid, log_in=False)),
                                               check_credit(browser, service, runner, player_id), browser.log_out())),
                ("staff", lambda: check_staff(browser)),
                ("refusals", lambda: check_refusals(browser, service, player_id)),
                ("pages", lambda: check_page_contents(browser, args.shots, player_id)),
                ("expiry", lambda: check_expiry(browser, service)),
            ]
            for name, step in steps:
                if args.steps and name not in args.steps.split(","):
                    continue
                t = time.monotonic()
                step()
                print(f"console-in-browser: {name} ok ({time.monotonic() - t:.1f} s)")
        finally:
            if browser:
                browser.quit()
            service.stop()
    print(f"console-in-browser: all ok in {time.monotonic() - started:.1f} s")


def player_id_of(browser, player, log_in=True):
    if log_in:
        browser.log_in("admin")
    status, body = browser.api("GET", "/players?q=" + urllib.parse.quote(player.nickname))
    if log_in:
        browser.log_out()
    found = json.loads(body)["players"]
    if status != 200 or len(found) != 1:
        fail(f"searching {player.nickname} answered {status} {body}")
    return found[0]["id"]


if __name__ == "__main__":
    sys.exit(main())
