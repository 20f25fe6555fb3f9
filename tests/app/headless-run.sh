#!/usr/bin/env bash
# Checks the exit codes and messages of idle-asteroids --headless.
set -uo pipefail
game=$1
here=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failures=0

expect() { # expect CODE PATTERN -- ARGS...
    local code=$1 pattern=$2
    shift 3
    local out
    out=$("$game" "$@" --data-dir "$data" 2>&1)
    local got=$?
    if [ "$got" -ne "$code" ] || ! grep -qE -- "$pattern" <<<"$out"; then
        echo "FAILED: $* -> exit $got (wanted $code), output: $out"
        failures=$((failures + 1))
    fi
}

expect 0 '^$' -- --headless --seconds 5
expect 0 '^$' -- --headless --frames 3 --size 720x1280 --seed 7 --step 0.02
expect 0 '^$' -- --headless --input "$here/play.input"
expect 0 '^$' -- --headless --frames 30 --offline --cloud-dir "$data/elsewhere"
expect 2 "cannot open the analytics log $data/none/a.log" -- --headless --frames 3 --analytics-log "$data/none/a.log"
mkdir -p "$data/no content"
expect 1 'cipher settings .*Settings/cipher.json: cannot be read' -- --headless --frames 3 --content-dir "$data/no content"
expect 1 "content folder \"$data/absent\" is missing" -- --headless --frames 3 --content-dir "$data/absent"
expect 2 '--cloud-dir needs a folder' -- --headless --frames 3 --cloud-dir ""
expect 2 '--report needs a file name' -- --headless --frames 3 --report
expect 1 'report: .*missing/report.json' -- --headless --frames 3 --report "$data/missing/report.json"
expect 2 'bad.input:3: tap needs two numbers' -- --headless --input "$here/bad.input"
expect 2 'missing.input:0: cannot read' -- --headless --input "$here/missing.input"
expect 2 "unknown option '--fast'" -- --headless --fast
expect 2 'needs --frames, --seconds or --input' -- --headless
expect 0 'Usage: idle-asteroids' -- --help
expect 0 '--analytics-log FILE' -- --help
expect 0 'Idle Asteroids [0-9]' -- --version
[ -f "$data/prefs.json" ] || { echo "FAILED: no prefs.json in the data folder"; failures=$((failures + 1)); }
exit $((failures > 0))
