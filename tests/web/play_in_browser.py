#!/usr/bin/python3
"""A first-time player's first run in the browser build, on a phone's screen.

The real game service serves the build (--web) on a free loopback port with
a fresh SQLite database; headless chromium at 412x915, pixel ratio 2, with
touch loads /play/, and the test plays as a player would: the language, the
number, the PIN from the SMS outbox, the nickname, a runner run steered with
swipes, the score on the leaderboard (on screen and through the service's
API), then a reload that finds the player still logged in with their
coins. Screenshots are saved and checked for a blank or broken frame.

    tests/web/play_in_browser.py [--build build] [--web build-web/play]
                                 [--shots DIR] [--upto STAGE]

Each stage says what it reached; the first that fails says what it waited
for, with the page's state, its console and the service's log. --upto stops
after a stage (loaded, first-run, run, leaderboard, reload), so what the
browser build can do is checked while the rest is in the making.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from phone_browser import Failure, GameService, PhoneBrowser, frame_faults, wait_for  # noqa: E402

STAGES = ["loaded", "first-run", "run", "leaderboard", "reload"]
PLAYER = "771234567"
NICKNAME = "PhoneRunner"
READER = "771234599"  # the test's own account, to read the leaderboard through the API


def say(text):
    print(f"play_in_browser: {text}", flush=True)


def check_shot(browser, shots, name, scene=False):
    path = os.path.join(shots, f"{name}.png")
    faults = frame_faults(browser.screenshot(path), scene)
    if faults:
        raise Failure(f"the {name} screenshot ({path}) looks broken: {'; '.join(faults)}")
    say(f"screenshot {path}: no blank or broken frame")


def first_run(browser, service, shots):
    browser.wait_for_ui_report()
    browser.position("Canvas/PanelLanguage/ContinueButton", seconds=60)
    browser.tap("Canvas/PanelLanguage/ContinueButton")
    browser.tap("Canvas/PanelInit/NumberField")
    browser.type_text("0" + PLAYER)
    browser.tap("Canvas/PanelInit/OkButton")
    pin = service.pin_for(PLAYER)
    browser.tap("Canvas/PanelEnterPin/PinField")
    browser.type_text(pin)
    browser.key("Enter", 13)
    browser.tap("Canvas/PanelEnterPin/PinSubmitButton")
    browser.tap("Canvas/PanelEnterName/NameField")
    browser.type_text(NICKNAME)
    browser.tap("Canvas/PanelEnterName/OkButton")
    browser.tap("Canvas/PanelLanguage/ContinueButton")
    browser.position("Canvas/Panelpaly/PlayButton")
    check_shot(browser, shots, "menu")


GAME_OVER = ["Canvas/PanelGameOver/ScoreButton", "Canvas/PanelGameOverRevive/ScoreButton"]


def play_a_run(browser, shots):
    browser.tap("Canvas/Panelpaly/PlayButton")
    browser.tap("Canvas/PanelCharacterSelect/PlayButton")
    # Swipes while the run goes: across, up (a jump) and down (a slide);
    # the first hurdle not dodged ends it.
    time.sleep(4)
    check_shot(browser, shots, "runner", scene=True)
    for dx, dy in [(-120, 0), (120, 0), (0, -160), (0, 160)]:
        if any(path in browser.pressable() for path in GAME_OVER):
            break
        browser.swipe(dx, dy)
        time.sleep(0.6)
    ended = wait_for("the run never ended", lambda: next(
        (path for path in GAME_OVER if path in browser.pressable()), None), 120, every=0.25)
    check_shot(browser, shots, "game-over")
    browser.tap(ended)


def leaderboard(browser, service, shots):
    browser.tap("Canvas/MenuButtons/MenuButton", seconds=30)
    browser.tap("Canvas/LeaderboardBtn")
    browser.position("Canvas/LeaderboardDialog/BackButton")
    time.sleep(1)
    check_shot(browser, shots, "leaderboard")
    prefs = browser.stored_prefs() or {}
    best = prefs.get("HS_V", 0)
    token = service.login(READER)
    status, board = service.call("GET", "/v2/play/leaderboard", token=token)
    if status != 200:
        raise Failure(f"the leaderboard read answered {status}: {board}")
    rows = [row for row in board["leaderboard"] if NICKNAME in str(row)]
    if not rows or str(best) not in str(rows[0]):
        raise Failure(f"the service's leaderboard has no row of {NICKNAME} with {best}: {board['leaderboard']}")
    say(f"{NICKNAME} scored {best}; the service's leaderboard has it")
    browser.tap("Canvas/LeaderboardDialog/BackButton")
    return prefs


def reload_and_find_the_player(browser, url, before, shots):
    time.sleep(2)  # the page's data folder is written back to the browser's store
    browser.open(url)
    browser.wait_for_ui_report()
    browser.position("Canvas/Panelpaly/PlayButton", seconds=60)
    if "Canvas/PanelInit/NumberField" in browser.pressable():
        raise Failure("after a reload the game asks for the number again")
    if before.get("mNickName") != NICKNAME or not before.get("key1"):
        raise Failure(f"before the reload the stored state has no login of {NICKNAME}: {before}")
    after = browser.stored_prefs() or {}
    kept = {key: (before.get(key), after.get(key)) for key in ("mNickName", "R_C", "HS_V", "key1")}
    lost = {key: pair for key, pair in kept.items() if pair[0] != pair[1]}
    if lost:
        raise Failure(f"the reload lost the player's state (before, after): {lost}")
    check_shot(browser, shots, "after-reload")
    say(f"after a reload {after.get('mNickName')} is still logged in with {after.get('R_C')} coins")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--web", default="build-web/play")
    parser.add_argument("--config", default="config/brisko.toml")
    parser.add_argument("--shots", default="", help="folder for the screenshots (default: a temporary one)")
    parser.add_argument("--upto", choices=STAGES, default=STAGES[-1])
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.web, "index.html")):
        print(f"play_in_browser: no {args.web}/index.html (make web)", file=sys.stderr)
        return 2
    service = GameService(os.path.join(args.build, "server", "brisko-service"), args.config, args.web)
    shots = args.shots or os.path.join(service.work, "shots")
    os.makedirs(shots, exist_ok=True)
    browser = None
    stage = "loaded"
    try:
        browser = PhoneBrowser()
        url = service.base + "/play/?ui-report"
        started = time.monotonic()
        browser.open(url)
        wait_for("the page drew no WebGL frame", lambda: browser.js("return window.briskoFirstDrawMs"), 60)
        say(f"the page runs and draws after {time.monotonic() - started:.1f} s")
        time.sleep(2)  # the start-up scene's hand-over to the first panel
        check_shot(browser, shots, "first-screen")
        before = {}
        for stage in STAGES[1:]:
            if STAGES.index(stage) > STAGES.index(args.upto):
                break
            if stage == "first-run":
                first_run(browser, service, shots)
            elif stage == "run":
                play_a_run(browser, shots)
            elif stage == "leaderboard":
                before = leaderboard(browser, service, shots)
            elif stage == "reload":
                reload_and_find_the_player(browser, url, before, shots)
            say(f"stage {stage}: done")
        say(f"passed up to {args.upto}; screenshots in {shots}")
        return 0
    except Failure as failure:
        print(f"play_in_browser: FAILED at stage {stage}: {failure}", file=sys.stderr)
        if browser is not None:
            print("--- page state:", browser.js("return document.body && document.body.dataset.brisko"),
                  file=sys.stderr)
            print("--- pressable now:", browser.pressable(), file=sys.stderr)
            print("--- browser console (last lines):\n" + browser.console_tail(), file=sys.stderr)
            try:
                browser.screenshot(os.path.join(shots, "failed.png"))
                print(f"--- screenshot: {shots}/failed.png", file=sys.stderr)
            except Exception:
                pass
        print("--- service log (last lines):\n" + service.service_log_tail(), file=sys.stderr)
        return 1
    finally:
        if browser is not None:
            browser.quit()
        service.stop()
        if not args.shots:
            service.remove()


if __name__ == "__main__":
    sys.exit(main())
