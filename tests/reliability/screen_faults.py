#!/usr/bin/python3
"""Every screen that sends a request, against a bank that fails it: a small bank on loopback
answers every request with one chosen fault, and the driver runs a screen's script against it
through the module's real gateway (kassio-sim script --bank URL --bank-deadline S). Each script
checks the state the screen must be left in when its requests fail; no run may crash or hang (a
run still going after a minute has hung: each call ends by its one-second deadline).

Faults: the bank down (connection refused), no answer (the read times out), an answer trickled a
byte at a time past the deadline, HTTP 500, the connection reset, a body shorter than declared,
a body that is not JSON, an answer of 300 MB, and JSON nested 100,000 deep. Every one of them is
a failed call to the screens, but the two complete answers whose body cannot be read (not JSON,
too deep): those reach the QR payment, which takes a raw answer that is no status as the code's
image, so its screens have a second script for them.

    tests/reliability/screen_faults.py --sim build/src/sim/kassio-sim --source .
    tests/reliability/screen_faults.py ... --fault reset --screen dashboard   # one cell
"""

import argparse
import concurrent.futures
import os
import socket
import socketserver
import struct
import subprocess
import sys
import threading
import time

DEADLINE = 1.0  # seconds a call may take in all (--bank-deadline)
UNREADABLE = {"garbage", "deep"}  # complete answers whose body does not decode
HEAD = b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
FAULTS = ["refused", "timeout", "trickle", "http500", "reset", "truncated", "garbage", "huge", "deep"]

# Screen: (script for a failed call, script for an unreadable answer where that ends otherwise).
SCREENS = {
    "details-sms": ("details-sms.jsonl", None),
    "details-cash": ("details-cash.jsonl", None),
    "details-qr": ("details-qr-failed.jsonl", "details-qr-unreadable.jsonl"),
    "qr-screen": ("qr-screen-failed.jsonl", "qr-screen-unreadable.jsonl"),
    "offer-redemption": ("offer-redemption.jsonl", None),
    "redemption-panel": ("redemption-panel.jsonl", None),
    "dashboard": ("dashboard.jsonl", None),
    "payment-screen": ("payment-screen.jsonl", None),
}


def read_request(connection):
    """Reads one request's head and its Content-Length body."""
    received = b""
    while b"\r\n\r\n" not in received:
        chunk = connection.recv(65536)
        if not chunk:
            return received
        received += chunk
    head, _, body = received.partition(b"\r\n\r\n")
    length = 0
    for line in head.split(b"\r\n"):
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value)
    while len(body) < length:
        chunk = connection.recv(65536)
        if not chunk:
            break
        body += chunk
    return received


class FaultyBank(socketserver.ThreadingTCPServer):
    """Answers every request on 127.0.0.1 with `fault`; stopped by close()."""
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, fault):
        self.fault = fault
        self.closing = threading.Event()
        super().__init__(("127.0.0.1", 0), FaultyBank.Handler)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def close(self):
        self.closing.set()
        self.shutdown()
        self.server_close()

    @property
    def url(self):
        return "http://127.0.0.1:%d" % self.server_address[1]

    class Handler(socketserver.BaseRequestHandler):
        def handle(self):
            connection, bank = self.request, self.server
            read_request(connection)
            try:
                getattr(self, bank.fault)(connection, bank.closing)
            except OSError:
                pass  # the client gave up: what the fault is for

        def timeout(self, connection, closing):
            closing.wait(60)

        def trickle(self, connection, closing):
            answer = HEAD + b"X-Padding: " + b"x" * 4096
            for byte in answer:  # a byte well inside each read timeout, the whole far beyond the deadline
                if closing.wait(0.05):
                    return
                connection.sendall(bytes([byte]))

        def http500(self, connection, closing):
            body = b'{"status":"Failed","respMsg":"The bank could not complete the request"}'
            connection.sendall(b"HTTP/1.1 500 Internal Server Error\r\nContent-Type: application/json\r\n"
                               b"Content-Length: %d\r\nConnection: close\r\n\r\n%s" % (len(body), body))

        def reset(self, connection, closing):
            connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))

        def truncated(self, connection, closing):
            body = b'{"status":"Success","mTxnid":"CSH1","statusMessage":"Cash payment received"}'
            connection.sendall(HEAD + b"Content-Length: %d\r\n\r\n%s" % (len(body) + 200, body[:30]))

        def garbage(self, connection, closing):
            body = b"<html><body>502 Bad Gateway</body></html>"
            connection.sendall(HEAD + b"Content-Length: %d\r\n\r\n%s" % (len(body), body))

        def huge(self, connection, closing):
            length = 300 << 20
            connection.sendall(HEAD + b"Content-Length: %d\r\n\r\n" % length)
            chunk = b" " * (1 << 20)
            for _ in range(length // len(chunk)):
                if closing.is_set():
                    return
                connection.sendall(chunk)

        def deep(self, connection, closing):
            depth = 100000
            body = b'{"status":"Success","mTxnid":"CSH1","data":' + b"[" * depth + b"]" * depth + b"}"
            connection.sendall(HEAD + b"Content-Length: %d\r\n\r\n%s" % (len(body), body))


def refused_url():
    """A loopback URL on which nothing listens."""
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    return "http://127.0.0.1:%d" % port


def run(sim, source, screen, fault):
    """The cell's line of the table when it ended as it must, else what went wrong."""
    failed_script, unreadable_script = SCREENS[screen]
    script = unreadable_script if fault in UNREADABLE and unreadable_script else failed_script
    bank = None if fault == "refused" else FaultyBank(fault)
    try:
        started = time.monotonic()
        try:
            result = subprocess.run(
                [sim, "script", os.path.join(source, "tests", "scenarios", "faults", script),
                 "--bank", bank.url if bank else refused_url(), "--bank-deadline", str(DEADLINE)],
                cwd=source, capture_output=True, text=True, timeout=60)
        except subprocess.TimeoutExpired:
            return None, "%s × %s: the driver hung" % (screen, fault)
        took = time.monotonic() - started
    finally:
        if bank:
            bank.close()
    if result.returncode < 0:
        return None, "%s × %s: the driver died of signal %d" % (screen, fault, -result.returncode)
    if result.returncode != 0:
        failed = [line for line in result.stdout.splitlines() if not line.startswith('{"ok":true')]
        return None, "%s × %s (%s):\n  %s" % (screen, fault, script, "\n  ".join(failed[:8] + result.stderr.splitlines()[:5]))
    return "%-17s %-10s %4.1f s  %s" % (screen, fault, took, script), None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sim", required=True)
    parser.add_argument("--source", required=True, help="the source tree (fixtures, scripts)")
    parser.add_argument("--fault", action="append", choices=FAULTS, help="only these faults")
    parser.add_argument("--screen", action="append", choices=sorted(SCREENS), help="only these screens")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    cells = [(screen, fault) for fault in args.fault or FAULTS for screen in args.screen or SCREENS]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        outcomes = list(pool.map(lambda cell: run(args.sim, args.source, *cell), cells))
    problems = [problem for _, problem in outcomes if problem]
    for line, problem in outcomes:
        print(line or "FAIL " + problem)
    print("%d screens × faults, %d not left as they must be" % (len(cells), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
