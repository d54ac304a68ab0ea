#!/usr/bin/python3
"""One idempotency key, many connections at once: kassio-sandbox is sent the same payment with the
same key from many threads, each on its own connection, released together. Every round must
record one payment only: every sender of the same request gets the same answer, byte for byte,
and a sender that reuses the key for another amount is refused (422) whichever request came
first. Rounds alternate cash payments and payment links.

    tests/reliability/bank_idempotency_race.py --sandbox build/src/sandbox/kassio-sandbox \\
        --fixture fixtures/demo-merchant.json --rounds 20 --senders 32
"""

import argparse
import contextlib
import http.client
import json
import os
import re
import sqlite3
import subprocess
import sys
import tempfile
import threading
import uuid

TOKEN = "idempotency-race"


def request_of(kind, round_number, amount):
    fields = {"terminalId": "T1001", "amount": amount, "description": "race %04d" % round_number,
              "timestamp": "20261211T093000", "payLaterCustomerId": "", "mobileNumber": "9876543210",
              "offerRedemptionId": ""}
    if kind == "LinkPay":
        fields["flag"] = "1"
    return json.dumps(fields)


def send(port, kind, body, key):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    try:
        connection.request("POST", "/netlane/v1/" + kind, body, {
            "Content-Type": "application/json", "Authorization": "Bearer " + TOKEN, "Idempotency-Key": key})
        response = connection.getresponse()
        return response.status, response.read()
    finally:
        connection.close()


def race(port, round_number, senders):
    """What went wrong in this round, or None."""
    kind = ("cashPay", "LinkPay")[round_number % 2]
    key = str(uuid.uuid4())
    bodies = [request_of(kind, round_number, "%d.00" % (100 + i % 2)) for i in range(senders)]
    answers = [None] * senders
    start = threading.Barrier(senders)

    def sender(i):
        start.wait()
        try:
            answers[i] = send(port, kind, bodies[i], key)
        except OSError as error:
            answers[i] = (0, str(error).encode())

    threads = [threading.Thread(target=sender, args=(i,)) for i in range(senders)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()

    paid = [i for i in range(senders) if answers[i][0] == 200]
    refused = [i for i in range(senders) if answers[i][0] == 422]
    others = [answers[i] for i in range(senders) if i not in paid and i not in refused]
    if others:
        return "%s: unexpected answers %r" % (kind, others[:3])
    if not paid or len({answers[i][1] for i in paid}) != 1:
        return "%s: %d different answers to the same request" % (kind, len({answers[i][1] for i in paid}))
    if len({bodies[i] for i in paid}) != 1 or any(bodies[i] == bodies[paid[0]] for i in refused):
        return "%s: the key's answer went to more than one request" % kind
    if json.loads(answers[paid[0]][1]).get("status") != "Success":
        return "%s: the payment was not taken: %r" % (kind, answers[paid[0]][1])
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sandbox", required=True)
    parser.add_argument("--fixture", required=True)
    parser.add_argument("--rounds", type=int, default=20)
    parser.add_argument("--senders", type=int, default=32)
    args = parser.parse_args()
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        db = os.path.join(folder, "bank.db")
        bank = subprocess.Popen([args.sandbox, "--fixture", args.fixture, "--db", db, "--port", "0",
                                 "--token", TOKEN], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            found = re.search(r"http://127\.0\.0\.1:(\d+)", bank.stdout.readline())
            if not found:
                print("kassio-sandbox did not start")
                return 1
            for round_number in range(args.rounds):
                problem = race(int(found.group(1)), round_number, args.senders)
                if problem:
                    failures += 1
                    print("round %d: %s" % (round_number, problem))
        finally:
            bank.terminate()
            bank.wait()
            bank.stdout.close()
        with contextlib.closing(sqlite3.connect(db)) as connection:
            counts = dict(connection.execute("SELECT description, COUNT(*) FROM transactions "
                                             "WHERE description LIKE 'race %' GROUP BY description").fetchall())
    for round_number in range(args.rounds):
        held = counts.get("race %04d" % round_number, 0)
        if held != 1:
            failures += 1
            print("round %d: the books hold %d payments" % (round_number, held))
    print("%d rounds of %d senders with one key each, %d with a payment recorded other than once or answers "
          "that differ" % (args.rounds, args.senders, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
