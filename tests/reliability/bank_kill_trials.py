#!/usr/bin/python3
"""Kill trials of the sandbox bank's store: kassio-sandbox keeps its books in an SQLite file while
a client sends it cash payments over HTTP, each with its own idempotency key, one after another;
the bank is killed (SIGKILL) after a random number of them has been acknowledged, usually with
the next one on its way. Then:

- SQLite's integrity check must pass on the file as the kill left it (nothing corrupt);
- the bank, started again on the same file, must hold every acknowledged payment exactly once,
  under the transaction id it answered (nothing lost, nothing duplicated), and no payment that
  was never sent;
- every payment sent, the one cut off included, is sent again with its key: an acknowledged one
  must be answered with the very answer given before, and afterwards each payment sent is in
  the books exactly once (a retry after a crash never charges twice).

    tests/reliability/bank_kill_trials.py --sandbox build/src/sandbox/kassio-sandbox \\
        --fixture fixtures/demo-merchant.json --trials 100
"""

import argparse
import contextlib
import http.client
import json
import os
import random
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import uuid

PAYMENTS = 200  # payments a trial sends at most
TOKEN = "kill-trials"
TIMEOUT = 20  # seconds for any one request


def start_bank(sandbox, fixture, db):
    """The bank's process and its base URL."""
    process = subprocess.Popen([sandbox, "--fixture", fixture, "--db", db, "--port", "0", "--token", TOKEN],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = process.stdout.readline()
    found = re.search(r"http://127\.0\.0\.1:(\d+)", line)
    if not found:
        process.kill()
        process.wait()
        raise RuntimeError("kassio-sandbox did not start: %r" % line)
    return process, int(found.group(1))


def body_of(number):
    return json.dumps({"terminalId": "T1001", "amount": "%d.%02d" % (100 + number, number % 2 * 50),
                       "description": "kill-trial %04d" % number, "timestamp": "20261211T093000",
                       "payLaterCustomerId": "", "mobileNumber": "", "offerRedemptionId": ""})


def pay(port, number, key):
    """The bank's answer (status, body) to payment `number`; raises when the connection fails."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=TIMEOUT)
    try:
        connection.request("POST", "/netlane/v1/cashPay", body_of(number),
                           {"Content-Type": "application/json", "Authorization": "Bearer " + TOKEN,
                            "Idempotency-Key": key})
        response = connection.getresponse()
        return response.status, response.read()
    finally:
        connection.close()


def books(db):
    """Transaction ids the store holds for each of the trial's payments."""
    with contextlib.closing(sqlite3.connect(db)) as connection:
        rows = connection.execute(
            "SELECT description, txnid FROM transactions WHERE description LIKE 'kill-trial %'").fetchall()
    held = {}
    for description, txnid in rows:
        held.setdefault(int(description[len("kill-trial "):]), []).append(txnid)
    return held


def trial(sandbox, fixture, folder, rng):
    db = os.path.join(folder, "bank-%d.db" % rng.randrange(1 << 30))
    kill_after = rng.randint(1, PAYMENTS - 1)
    keys = [str(uuid.UUID(int=rng.getrandbits(128), version=4)) for _ in range(PAYMENTS)]
    acknowledged = {}  # payment number: the answer's body
    sent = []  # payment numbers whose request went out
    enough = threading.Event()

    process, port = start_bank(sandbox, fixture, db)

    def sender():
        for number in range(PAYMENTS):
            sent.append(number)
            try:
                status, body = pay(port, number, keys[number])
            except (OSError, http.client.HTTPException):
                break  # the bank is gone, perhaps halfway through its answer
            if status != 200 or json.loads(body).get("status") != "Success":
                refused.append("payment %d answered %d %r" % (number, status, body))
                break
            acknowledged[number] = body
            if len(acknowledged) >= kill_after:
                enough.set()
        enough.set()

    refused = []
    thread = threading.Thread(target=sender, daemon=True)
    thread.start()
    enough.wait(60)
    time.sleep(rng.random() * 0.005)  # somewhere inside the next payment, or just before it
    process.send_signal(signal.SIGKILL)
    process.wait()
    thread.join(60)
    process.stdout.close()
    if thread.is_alive():
        return "the sender did not finish after the kill", False
    if refused or not acknowledged:
        return (refused or ["no payment was acknowledged"])[0], False
    in_flight = [number for number in sent if number not in acknowledged]

    with contextlib.closing(sqlite3.connect(db)) as connection:
        check = connection.execute("PRAGMA integrity_check").fetchone()[0]
    if check != "ok":
        return "integrity check: " + check, False

    process, port = start_bank(sandbox, fixture, db)
    try:
        held = books(db)
        kept = any(number in held for number in in_flight)  # the payment cut off was recorded
        for number, body in acknowledged.items():
            txnid = json.loads(body)["mTxnid"]
            if held.get(number) != [txnid]:
                return "acknowledged payment %d (%s) is held as %s" % (number, txnid, held.get(number)), kept
        strays = sorted(set(held) - set(sent))
        if strays:
            return "payments never sent are in the books: %s" % strays[:10], kept
        for number in sent:
            status, body = pay(port, number, keys[number])
            if status != 200:
                return "payment %d sent again answered %d %r" % (number, status, body), kept
            if number in acknowledged and body != acknowledged[number]:
                return "payment %d sent again answered %r, first %r" % (number, body, acknowledged[number]), kept
        held = books(db)
        twice = {number: txnids for number, txnids in held.items() if len(txnids) != 1}
        if twice or sorted(held) != sorted(sent):
            return "after sending again: %s held more than once, %s not held" % (
                sorted(twice)[:10], sorted(set(sent) - set(held))[:10]), kept
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait()
        process.stdout.close()
    return None, kept


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sandbox", required=True)
    parser.add_argument("--fixture", required=True)
    parser.add_argument("--trials", type=int, default=20)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    failures = 0
    kept = 0
    with tempfile.TemporaryDirectory() as folder:
        for number in range(1, args.trials + 1):
            problem, cut_off_kept = trial(args.sandbox, args.fixture, folder, rng)
            kept += cut_off_kept
            if problem:
                failures += 1
                print("trial %d: %s" % (number, problem))
    print("%d kill trials, %d with something lost, duplicated or corrupt; in %d the payment cut off by the kill"
          " had reached the books" % (args.trials, failures, kept))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
