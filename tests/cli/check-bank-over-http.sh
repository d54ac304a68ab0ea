#!/usr/bin/env bash
# Scripts of tests/scenarios/over-http run against kassio-sandbox over HTTP (kassio-sim script
# --bank URL --token T). Each payment road's script checks what the module shows; the bank's
# mini statement must then hold the one payment the script made. A wrong token must reach the
# script as failed calls, and the bank records nothing.
#   check-bank-over-http.sh KASSIO_SIM KASSIO_SANDBOX SOURCE_DIR
set -uo pipefail
sim=$1
sandbox=$2
source_dir=$3
scripts=$source_dir/tests/scenarios/over-http
token=over-http-$$
work=$(mktemp -d)
bank=
stop_bank() {
  if [ -n "$bank" ]; then
    kill "$bank" 2> /dev/null
    wait "$bank" 2> /dev/null
  fi
  rm -rf "$work"
}
trap stop_bank EXIT
trap 'exit 1' HUP INT TERM  # through the EXIT trap
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cd "$source_dir" || exit 1  # scripts name their fixture from the source tree
# The bank also ends by itself should this script be killed before its trap runs.
timeout 900 "$sandbox" --fixture fixtures/demo-merchant.json --port 0 --token "$token" \
  > "$work/bank.out" 2> "$work/bank.log" &
bank=$!
url=
for _ in $(seq 100); do
  url=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$work/bank.out")
  if [ -n "$url" ] || ! kill -0 "$bank" 2> /dev/null; then break; fi
  sleep 0.1
done
if [ -z "$url" ]; then
  echo "FAIL: kassio-sandbox did not start:" >&2
  cat "$work/bank.log" >&2
  exit 1
fi

# run SCRIPT TOKEN: runs the script against the bank; its result lines go to $work/results.
run() {
  timeout 300 "$sim" script "$scripts/$1" --bank "$url" --token "$2" > "$work/results" 2>&1
}

# payments TID STATE TYPE AMOUNT DESCRIPTION: how many payments the bank lists for the terminal
# in that state, of that payment type (its wire code: 3 Bharat QR, 4 payment link), amount
# (rupees) and description.
payments() {
  curl -sS --max-time 30 "$url/netlane/v1/miniStateMent" -H "Authorization: Bearer $token" \
    -H 'Content-Type: application/json' \
    -d "{\"terminalIds\":[\"$1\"],\"filterType\":\"terminal\",\"transactionStates\":[\"$2\"],\"requestType\":\"miniStatement\",\"count\":\"100\",\"startDate\":\"\",\"endDate\":\"\"}" |
    jq --arg type "$3" --arg amount "$4" --arg description "$5" \
      '[.transactionParams[] | select(.paymentType == $type and .amount == $amount and .description == $description)] | length'
}

# road SCRIPT TID STATE TYPE AMOUNT DESCRIPTION: the script passes against the bank, and the bank
# then lists exactly one more such payment.
road() {
  local script=$1 before after
  shift
  before=$(payments "$@")
  if ! run "$script" "$token"; then
    fail "$script against the bank over HTTP:"
    grep -v '^{"ok":true' "$work/results" >&2
    return
  fi
  after=$(payments "$@")
  if [ -z "$before" ] || [ "$after" != $((before + 1)) ]; then
    fail "$script: the bank lists ${after:-no} $* payments (before: ${before:-none}), not one more"
  fi
}

road qr-payment.jsonl T1002 InProgress 3 250.00 Lunch
road sms-pay-road.jsonl T1001 InProgress 4 1450.00 Dinner

# A wrong token: the bank refuses the payment (401) and the script sees it fail, promptly.
before=$(payments T1002 InProgress 3 250.00 Lunch)
run refused-token.jsonl "not-$token" || fail "refused-token.jsonl with a wrong token:" "$(grep -v '^{"ok":true' "$work/results")"
grep -q 'POST QRPay 401' "$work/bank.log" || fail "the bank did not refuse the wrong token's QRPay"
after=$(payments T1002 InProgress 3 250.00 Lunch)
[ -n "$before" ] && [ "$after" = "$before" ] || fail "the wrong token's payment reached the books ($before, then $after)"

[ "$failures" = 0 ] || { echo "$failures checks against the bank over HTTP failed" >&2; exit 1; }
