#!/usr/bin/python3
"""Kill trials of the user-defaults store: the script driver writes numbered defaults into an
SQLite store, one after another, and is killed (SIGKILL) after a random number of them has been
acknowledged. The store is then read back by the driver itself: every acknowledged write must
be there with its value (nothing lost), the writes present must be the first ones in order with
no gap and none twice (nothing duplicated or out of order), and SQLite's integrity check must
pass (nothing corrupt).

    tests/reliability/defaults_kill_trials.py --sim build/src/sim/kassio-sim --trials 1000
"""

import argparse
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile

WRITES = 400  # defaults a trial's script writes at most


def script(path):
    with open(path, "w") as out:
        out.write(json.dumps({"do": "start"}) + "\n")
        for i in range(1, WRITES + 1):
            out.write(json.dumps({"do": "setDefault", "key": "write%04d" % i, "value": i}) + "\n")


def read_back(sim, db, folder):
    reader = os.path.join(folder, "read.jsonl")
    with open(reader, "w") as out:
        out.write(json.dumps({"do": "start"}) + "\n" + json.dumps({"do": "defaults"}) + "\n")
    lines = subprocess.run([sim, "script", reader, "--defaults", db], capture_output=True, text=True,
                           timeout=60).stdout.splitlines()
    return json.loads(lines[1])["result"]


def trial(sim, folder, rng):
    db = os.path.join(folder, "defaults-%d.db" % rng.randrange(1 << 30))
    writer = os.path.join(folder, "write.jsonl")
    kill_after = rng.randint(1, WRITES - 1)
    process = subprocess.Popen([sim, "script", writer, "--defaults", db], stdout=subprocess.PIPE, text=True)
    acknowledged = -1  # the start's line is not a write
    for line in process.stdout:
        if json.loads(line).get("ok"):
            acknowledged += 1
        if acknowledged >= kill_after:
            break
    process.send_signal(signal.SIGKILL)
    process.wait()

    check = sqlite3.connect(db).execute("PRAGMA integrity_check").fetchone()[0]
    if check != "ok":
        return "integrity check: " + check
    values = read_back(sim, db, folder)
    written = sorted(int(key[5:]) for key in values if key.startswith("write"))
    if written != list(range(1, len(written) + 1)):
        return "the writes present are not the first ones in order: %s" % written[:20]
    if len(written) < acknowledged:
        return "%d writes acknowledged, %d kept" % (acknowledged, len(written))
    wrong = [i for i in written if values["write%04d" % i] != i]
    if wrong:
        return "wrong values for %s" % wrong[:10]
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sim", required=True)
    parser.add_argument("--trials", type=int, default=50)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        script(os.path.join(folder, "write.jsonl"))
        for number in range(1, args.trials + 1):
            problem = trial(args.sim, folder, rng)
            if problem:
                failures += 1
                print("trial %d: %s" % (number, problem))
    print("%d kill trials, %d with something lost, duplicated or corrupt" % (args.trials, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
