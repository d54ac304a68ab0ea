#!/usr/bin/python3
"""A customer's details stay out of what the programs print and keep: the driver runs a day's
payments for one customer (tests/scenarios/privacy/road.jsonl: an SMS payment link, a UPI collect
check, a card payment, the dashboard and its receipts) against kassio-sandbox over HTTP, and the
customer's mobile number, UPI ID and card number must then appear nowhere in the clear:

- what kassio-sandbox and kassio-sim wrote to standard output and standard error (the bank's
  access log, the driver's result lines, error texts among them);
- the user-defaults store the module wrote;
- the answers the bank keeps for idempotency keys (key, request digest, answer);
- the receipts and the dashboard as a person sees them (their HTML pages), but for the text
  fields the merchant typed the number into.

The bank's own books (its transactions and customers) hold the details by right and are not
searched. The bank's fixture adds a card payment with the customer's full card number, so the
module receives it in the statement.

    tests/reliability/privacy_check.py --sim build/src/sim/kassio-sim \\
        --sandbox build/src/sandbox/kassio-sandbox --source .
"""

import argparse
import contextlib
import glob
import json
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

MOBILE = "9812345670"
UPI_ID = "meera.iyer@okkassio"
CARD = "4111 1111 1111 4417"
SECRETS = {"mobile number": [MOBILE], "UPI ID": [UPI_ID], "card number": [CARD, CARD.replace(" ", "")]}
TOKEN = "privacy-check"


def fixture(source, folder):
    """The demo merchant, its card payment made with the customer's full card number."""
    with open(os.path.join(source, "fixtures", "demo-merchant.json")) as file:
        merchant = json.load(file)
    cards = [t for t in merchant["bank"]["transactions"] if t.get("paymentType") == "Cards"]
    cards[0].update(cardNumber=CARD, mobileNumber=MOBILE)
    os.makedirs(os.path.join(folder, "fixtures"))
    with open(os.path.join(folder, "fixtures", "privacy-merchant.json"), "w") as file:
        json.dump(merchant, file)


def leaks(name, data):
    """The secrets found in `data` (bytes), as complaints naming `name`."""
    text = data.decode("utf-8", "replace")
    return ["%s holds the %s" % (name, what) for what, forms in SECRETS.items() if any(f in text for f in forms)]


def page_text(path):
    """A page without the values of its text fields (what the merchant typed)."""
    with open(path, "rb") as file:
        return re.sub(rb'(<input\b[^>]*?\bvalue=")[^"]*"', rb'\1"', file.read())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sim", required=True)
    parser.add_argument("--sandbox", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    road = os.path.join(os.path.abspath(args.source), "tests", "scenarios", "privacy", "road.jsonl")
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        fixture(args.source, folder)
        os.makedirs(os.path.join(folder, "pages"))
        files = {name: open(os.path.join(folder, name), "wb") for name in ("bank.out", "bank.err", "sim.out", "sim.err")}
        bank = subprocess.Popen([os.path.abspath(args.sandbox), "--fixture", "fixtures/privacy-merchant.json",
                                 "--db", "bank.db", "--port", "0", "--token", TOKEN],
                                cwd=folder, stdout=subprocess.PIPE, stderr=files["bank.err"])
        try:
            listening = bank.stdout.readline()
            files["bank.out"].write(listening)
            found = re.search(rb"http://127\.0\.0\.1:\d+", listening)
            if not found:
                print("kassio-sandbox did not start")
                return 1
            sim = subprocess.run([os.path.abspath(args.sim), "script", road, "--bank", found.group().decode(),
                                  "--token", TOKEN, "--defaults", "defaults.db"],
                                 cwd=folder, stdout=files["sim.out"], stderr=files["sim.err"], timeout=300)
        finally:
            bank.terminate()
            files["bank.out"].write(bank.stdout.read())
            bank.wait()
            bank.stdout.close()
            for file in files.values():
                file.close()

        def read(name):
            with open(os.path.join(folder, name), "rb") as file:
                return file.read()

        if sim.returncode != 0:
            problems.append("the road did not pass:\n" + "\n".join(
                line for line in read("sim.out").decode().splitlines() if not line.startswith('{"ok":true')))
        # The road must have reached the bank and the screens, or finding nothing shows nothing.
        for request in ("LinkPay", "upiCheck", "handleCardTxnData", "miniStateMent"):
            if b"POST %s 200" % request.encode() not in read("bank.err"):
                problems.append("the bank's access log shows no answered %s" % request)
        for name in ("bank.out", "bank.err", "sim.out", "sim.err"):
            problems += leaks(name, read(name))
        stores = glob.glob(os.path.join(folder, "defaults.db*"))
        for name in stores:
            problems += leaks(os.path.basename(name), read(name))
        with contextlib.closing(sqlite3.connect(os.path.join(folder, "bank.db"))) as books:
            kept = books.execute("SELECT key, request_digest, body FROM idempotency_keys").fetchall()
        if len(kept) < 3:
            problems.append("the bank kept %d idempotency entries, not one per payment" % len(kept))
        for key, digest, body in kept:
            problems += leaks("the idempotency entry %s" % key, ("%s %s " % (key, digest)).encode() + bytes(body))
        pages = sorted(glob.glob(os.path.join(folder, "pages", "*.html")))
        if len(pages) != 6:
            problems.append("%d pages written, not 6" % len(pages))
        shown = b"".join(page_text(page) for page in pages)
        for masked in (b"XXXXXX" + MOBILE[-4:].encode(), b"X" * 15 + CARD[-4:].encode()):
            if masked not in shown:
                problems.append("no page shows %s" % masked.decode())
        for page in pages:
            problems += leaks("the page " + os.path.basename(page), page_text(page))
    for problem in problems:
        print("FAIL " + problem)
    print("%d places searched for the customer's mobile number, UPI ID and card number; %d problems"
          % (4 + len(stores) + len(kept) + len(pages), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
