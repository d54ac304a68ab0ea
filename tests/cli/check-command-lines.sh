#!/usr/bin/env bash
# The command lines of kassio-sim and kassio-sandbox: help and version on standard output with
# status 0, options before or after the script, and every bad command line refused with status 2
# and a message on standard error.
#   check-command-lines.sh KASSIO_SIM KASSIO_SANDBOX SOURCE_DIR VERSION
set -uo pipefail
sim=$1
sandbox=$2
source_dir=$3
version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS STREAM TEXT -- COMMAND…: the command exits with STATUS and STREAM (out or err)
# contains TEXT.
expect() {
  local status=$1 stream=$2 text=$3
  shift 4
  "$@" > "$work/out" 2> "$work/err" < /dev/null
  local actual=$?
  if [ "$actual" != "$status" ] || ! grep -qF -- "$text" "$work/$stream"; then
    echo "FAIL: $* exited $actual (expected $status) with $stream:" >&2
    cat "$work/$stream" >&2
    failures=$((failures + 1))
  fi
}

fixture=$source_dir/fixtures/demo-merchant.json
printf '%s\n' '{"do":"setDefault","key":"visits","value":1}' > "$work/write.jsonl"
printf '%s\n' '{"do":"defaults"}' '{"do":"expect","path":"visits","equals":1}' > "$work/read.jsonl"

expect 0 out "script" -- "$sim" --help
expect 0 out "kassio-sim $version" -- "$sim" --version
for option in --defaults --bank --token --bank-deadline; do
  expect 0 out "$option" -- "$sim" script --help
done
# --defaults after the script, then before it: the second run sees what the first wrote.
expect 0 out '{"ok":true}' -- "$sim" script "$work/write.jsonl" --defaults "$work/defaults.db"
expect 0 out '{"ok":true}' -- "$sim" script --defaults "$work/defaults.db" "$work/read.jsonl"
expect 2 err "unknown command frobnicate" -- "$sim" frobnicate
expect 2 err "subcommand is required" -- "$sim"
expect 2 err "FILE is required" -- "$sim" script
expect 2 err "not expected: second" -- "$sim" script "$work/read.jsonl" second
expect 2 err "--defaults" -- "$sim" script "$work/read.jsonl" --defaults
# A bank over HTTP: its options before or after the script (one that sends no request needs no
# bank listening); a missing value, a URL that is not http(s) and a token with no bank refused.
expect 0 out '{"ok":true}' -- "$sim" script --bank http://127.0.0.1:9 --token t "$work/write.jsonl"
expect 0 out '{"ok":true}' -- "$sim" script "$work/write.jsonl" --token t --bank https://bank.example/api
expect 2 err "--bank" -- "$sim" script "$work/read.jsonl" --bank
expect 2 err "--token" -- "$sim" script "$work/read.jsonl" --bank http://127.0.0.1:9 --token
expect 2 err "--token requires --bank" -- "$sim" script "$work/read.jsonl" --token t
expect 2 err "--bank-deadline requires --bank" -- "$sim" script "$work/read.jsonl" --bank-deadline 2
expect 2 err "--bank-deadline" -- "$sim" script "$work/read.jsonl" --bank http://127.0.0.1:9 --bank-deadline 0
for url in "" bank.example 127.0.0.1:8080 ftp://bank.example "http://" "http://bank example" "http://bank.example:80x"; do
  expect 2 err "--bank: not an http or https URL" -- "$sim" script "$work/read.jsonl" --bank "$url"
done
expect 2 err "--bogus" -- "$sim" script "$work/read.jsonl" --bogus
expect 2 err "is a directory" -- "$sim" script "$work"
expect 2 err "cannot read" -- "$sim" script "$work/missing.jsonl"

expect 0 out "--fixture" -- "$sim" web --help
for port in 65536 -1 8080abc; do
  expect 2 err "--port" -- "$sim" web --port "$port"
done
expect 2 err "--token requires --bank" -- "$sim" web --token t
expect 2 err "--fixture" -- "$sim" web --fixture "$work/missing.json"
expect 2 err "--bank: not an http or https URL" -- "$sim" web --bank ftp://bank.example
# A good command line prints its address first and serves until it is told to stop.
expect 124 out "http://127.0.0.1:" -- timeout 3 "$sim" web --port 0 --fixture "$fixture"

expect 0 out "--port" -- "$sandbox" --help
expect 0 out "kassio-sandbox $version" -- "$sandbox" --version
for port in 8080abc 0x10 65536 -1 "" " 80" +80 1e3; do
  expect 2 err "--port" -- "$sandbox" --fixture "$fixture" --port "$port"
done
expect 2 err "--fixture is required" -- "$sandbox" --port 0
expect 2 err "--bogus" -- "$sandbox" --fixture "$fixture" --bogus 1
expect 2 err "not expected: extra" -- "$sandbox" --fixture "$fixture" extra
expect 2 err "not a readable JSON object" -- "$sandbox" --fixture "$work/missing.json" --port 0
# A good command line serves until it is told to stop.
expect 124 out "listening on http://127.0.0.1:" -- timeout 2 "$sandbox" --port 0 --fixture "$fixture"

[ "$failures" = 0 ] || { echo "$failures command lines misbehaved" >&2; exit 1; }
