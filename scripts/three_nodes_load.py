#!/usr/bin/env python3
"""A mixed load through the balancer while one node is killed with SIGKILL.

Players sign up and log in through nginx, then each plays round after round
(start of play, a signed end whose score grows with the session's age, the
leaderboard, the draw points, now and then a data-pack revive charged to a
balance the operator topped up). Halfway, one node is killed. Then:
  - no acknowledged end is lost: every surviving node shows each player's
    best at least the highest end it answered 200;
  - no acknowledged purchase is lost: each balance is the top-up less the
    purchases answered 201 (and at most those left unanswered);
  - every call made after the kill (and a moment for nginx to see it) was
    answered by the other nodes;
  - a new best ended through nginx is on every surviving node's board
    within the documented delay.
The caller checks the ledger afterwards.
"""
import argparse
import hashlib
import http.client
import json
import os
import re
import signal
import subprocess
import threading
import time
import urllib.parse

parser = argparse.ArgumentParser()
parser.add_argument("--cluster", required=True, help="the folder scripts/cluster up made")
parser.add_argument("--url", required=True, help="nginx")
parser.add_argument("--config", required=True)
parser.add_argument("--service", required=True, help="the brisko-service binary, for the operator's commands")
parser.add_argument("--db", required=True)
parser.add_argument("--players", type=int, default=12)
parser.add_argument("--seconds", type=float, default=20)
parser.add_argument("--kill-node", type=int, default=2)
parser.add_argument("--visible-within-ms", type=int, default=250)
args = parser.parse_args()

settings = open(args.config).read()
salt_a = re.search(r'^SaltA = "(.*)"', settings, re.M).group(1)
salt_b = re.search(r'^SaltB = "(.*)"', settings, re.M).group(1)
nodes = sorted(int(n[4:]) for n in os.listdir(args.cluster) if re.fullmatch(r"node\d+", n))
node_port = {n: int(open(f"{args.cluster}/node{n}/port").read()) for n in nodes}
nginx = urllib.parse.urlparse(args.url)
# A call that is in flight when the node dies may fail, unanswered; nginx
# drops its kept-alive connections to the node at once.
KILL_GRACE_S = 0.5


class Client:
    """One keep-alive connection; a broken one is opened anew."""

    def __init__(self, host, port, token=None):
        self.host, self.port, self.token = host, port, token
        self.conn = None

    def call(self, method, path, form=None):
        body = urllib.parse.urlencode(form) if form is not None else None
        headers = {"Content-Type": "application/x-www-form-urlencoded"}
        if self.token:
            headers["Authorization"] = self.token
        try:
            if self.conn is None:
                self.conn = http.client.HTTPConnection(self.host, self.port, timeout=10)
            self.conn.request(method, path, body=body, headers=headers)
            reply = self.conn.getresponse()
            return reply.status, reply.read().decode()
        except (OSError, http.client.HTTPException) as e:
            self.conn = None
            return 0, str(e)


def pin_for(mobile):
    wanted = "94" + mobile.lstrip("0")
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        for n in nodes:
            path = f"{args.cluster}/node{n}/data/sms-outbox.jsonl"
            if not os.path.exists(path):
                continue
            for line in reversed(open(path).read().splitlines()):
                message = json.loads(line)
                if message["to"] == wanted:
                    return re.search(r"PIN is (\d+)", message["text"]).group(1)
        time.sleep(0.05)
    raise SystemExit(f"three-nodes: no PIN for {mobile} in any node's outbox within 5 s")


def log_in(index):
    mobile = mobile_of(index)
    client = Client(nginx.hostname, nginx.port)
    status, body = client.call("POST", "/v2/user", {"mobile": mobile})
    if status != 201:
        raise SystemExit(f"three-nodes: sign-up of {mobile} answered {status} {body}")
    status, body = client.call("POST", f"/v2/user/login/{mobile[1:]}", {"code": pin_for(mobile), "give_this_man": "x"})
    if status != 200:
        raise SystemExit(f"three-nodes: login of {mobile} answered {status} {body}")
    return json.loads(body)["token"]


def signed_end(session, score):
    digest = hashlib.sha256(f"{salt_a}{session}{salt_b}{score}{salt_a}".encode()).hexdigest()
    return {"score": score, "hash": digest}


def allowed_score(opened_at):
    # Below the anti-cheat's 100 points a second plus 50: the clock starts
    # when the start was answered, after the service stamped it.
    return 50 + int(90 * (time.monotonic() - opened_at))


def admin(*words):
    command = [args.service, "--config", args.config, "--db", args.db, "admin", *words]
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def mobile_of(index):
    return f"07712{index:05d}"


def balance_of(index):
    shown = admin("balance", "show", "--mobile", mobile_of(index))
    return round(float(re.search(r"balance Rs\. ([0-9.]+)", shown).group(1)) * 100)


TOP_UP_CENTS = 50000
PACK, PACK_CENTS = 49, 4900
tokens = [log_in(i) for i in range(args.players)]
for i in range(args.players):
    admin("balance", "credit", "--mobile", mobile_of(i), "--amount", str(TOP_UP_CENTS // 100))
# Ends scoring min_score and more earn draw points while a draw is open;
# the nodes look for it once a second.
admin("draw", "open", "--label", "Week 1")
time.sleep(1.2)
bought = [0] * args.players
unanswered_buys = [0] * args.players
killed_at = None
stop_at = time.monotonic() + args.seconds
acknowledged = [0] * args.players
late_failures = []
early_failures = 0
calls = 0
lock = threading.Lock()


def phone_time():
    now = time.localtime()
    hour = now.tm_hour % 12 or 12
    return f"{now.tm_mon}/{now.tm_mday}/{now.tm_year} {hour}:{now.tm_min:02d}:{now.tm_sec:02d} " + time.strftime("%p", now)


def play(index):
    client = Client(nginx.hostname, nginx.port, tokens[index])
    opened = []
    round_number = 0

    def record(status, expected, what, started):
        global calls, early_failures
        with lock:
            calls += 1
            if status in expected:
                return True
            if killed_at is not None and started >= killed_at + KILL_GRACE_S:
                late_failures.append(f"{what}: {status}")
            else:
                early_failures += 1
            return False

    while time.monotonic() < stop_at:
        round_number += 1
        started = time.monotonic()
        status, body = client.call("POST", "/v2/play", {})
        if record(status, (201,), "start of play", started):
            opened.append((json.loads(body)["play_session"], time.monotonic()))
        # Every other round ends the oldest open session: the open ones age,
        # so the scores, and the bests, keep rising.
        if round_number % 2 == 0 and opened:
            session, opened_at = opened.pop(0)
            score = allowed_score(opened_at)
            started = time.monotonic()
            status, body = client.call("POST", f"/v2/play/end/{session}", signed_end(session, score))
            if record(status, (200,), "end of play", started):
                acknowledged[index] = max(acknowledged[index], score)
        started = time.monotonic()
        status, _ = client.call("GET", "/v2/play/leaderboard")
        record(status, (200,), "leaderboard", started)
        if round_number % 25 == 0 and opened:
            form = {"play_session": opened[-1][0], "package": PACK, "timestamp": phone_time()}
            started = time.monotonic()
            status, _ = client.call("POST", "/v2/reviev/activate", form)
            # 406 once the balance is spent.
            if record(status, (201, 406), "data-pack revive", started) and status == 201:
                bought[index] += 1
            elif status not in (201, 406):
                unanswered_buys[index] += 1
        if round_number % 5 == 0:
            started = time.monotonic()
            status, _ = client.call("GET", "/v2/reviev/drawpoints")
            record(status, (200,), "draw points", started)


def best_on(node, index):
    status, body = Client("127.0.0.1", node_port[node], tokens[index]).call("GET", "/v2/play/leaderboard")
    if status != 200:
        raise SystemExit(f"three-nodes: node {node}'s leaderboard answered {status} {body}")
    return json.loads(body)["currentScore"]


# A session opened before the load, ended after it: a best above all others.
keeper = Client(nginx.hostname, nginx.port, tokens[0])
status, body = keeper.call("POST", "/v2/play", {})
assert status == 201, f"start of play answered {status} {body}"
kept_session, kept_opened_at = json.loads(body)["play_session"], time.monotonic()

threads = [threading.Thread(target=play, args=(i,)) for i in range(args.players)]
for thread in threads:
    thread.start()
# A third of the way in, so that nginx tries the dead node again after
# fail_timeout, several times, before the end.
time.sleep(args.seconds / 3)
victim = int(open(f"{args.cluster}/node{args.kill_node}/pid").read())
os.kill(victim, signal.SIGKILL)
killed_at = time.monotonic()
for thread in threads:
    thread.join()
print(f"three-nodes: {calls} calls by {args.players} players in {args.seconds:.0f} s, node {args.kill_node} "
      f"killed a third of the way in; {early_failures} failed around the kill, {len(late_failures)} after it")

failed = False
if late_failures:
    print("three-nodes: calls after the kill that the other nodes did not answer:", late_failures[:10])
    failed = True
survivors = [n for n in nodes if n != args.kill_node]
lost = []
deadline = time.monotonic() + 2
for index in range(args.players):
    for node in survivors:
        # Ends answered by the other nodes reach this one's board through the change feed.
        while best_on(node, index) < acknowledged[index] and time.monotonic() < deadline:
            time.sleep(0.02)
        if best_on(node, index) < acknowledged[index]:
            lost.append(f"player {index} on node {node}: best {best_on(node, index)}, acknowledged {acknowledged[index]}")
failed = failed or bool(lost)

for index in range(args.players):
    spent = TOP_UP_CENTS - balance_of(index)
    if not bought[index] * PACK_CENTS <= spent <= (bought[index] + unanswered_buys[index]) * PACK_CENTS:
        lost.append(f"player {index}: Rs. {spent / 100:.2f} spent for {bought[index]} packs answered 201")
        failed = True
if lost:
    print("three-nodes: acknowledged writes lost:", lost)
else:
    print(f"three-nodes: {sum(bought)} data packs bought, each charged once")

new_best = allowed_score(kept_opened_at)
status, body = keeper.call("POST", f"/v2/play/end/{kept_session}", signed_end(kept_session, new_best))
ended = time.monotonic()
if status != 200:
    raise SystemExit(f"three-nodes: the new best's end answered {status} {body}")
within = args.visible_within_ms / 1000
for node in survivors:
    while best_on(node, 0) != new_best and time.monotonic() - ended < within:
        time.sleep(0.005)
    if best_on(node, 0) != new_best:
        print(f"three-nodes: node {node} did not show the new best {new_best} within {args.visible_within_ms} ms")
        failed = True
if not failed:
    print(f"three-nodes: every acknowledged end kept; the new best {new_best} on every node "
          f"within {args.visible_within_ms} ms")
raise SystemExit(1 if failed else 0)
