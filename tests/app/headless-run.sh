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
# A FIFO as the analytics log hung the game: it is refused at once.
mkfifo "$data/analytics.fifo"
out=$(timeout 20 "$game" --headless --frames 3 --data-dir "$data" --analytics-log "$data/analytics.fifo" 2>&1)
got=$?
{ [ "$got" -eq 2 ] && grep -q 'analytics log .*analytics.fifo: not a regular file' <<<"$out"; } ||
    { echo "FAILED: a FIFO as the analytics log -> exit $got, output: $out"; failures=$((failures + 1)); }
rm -f "$data/analytics.fifo"
expect 2 'content-dir .*absent is not a content folder \(there is no such folder\)' -- --headless --frames 3 --content-dir "$data/absent"
expect 2 'content-dir .* is not a content folder \(it has no Settings/cipher.json\)' -- --headless --frames 3 --content-dir "$here"
broken=$(mktemp -d)
cp -r "$(dirname "$here")/../content/." "$broken"
rm -r "$broken/Data/Enemy/Bosses"
expect 1 'content .*Data/Enemy/Bosses/: no boss with a weight above 0 opens by level 100' -- --headless --frames 3 --content-dir "$broken"
rm -rf "$broken"
expect 2 '--cloud-dir needs a folder' -- --headless --frames 3 --cloud-dir ""
expect 2 '--report needs a file name' -- --headless --frames 3 --report
# The number flags take the whole value as a number, without spaces around it, and in range.
for value in ' 0.5' '0.5 ' '1.5' 'nan' '0x0.8' ''; do
    expect 2 "--ads-fill-rate needs a number from 0 to 1, not '$value'" -- --headless --frames 3 --ads-fill-rate "$value"
done
for value in ' 5' '5s' '0' '1e9'; do
    expect 2 "--autosave needs a number of seconds from 0.001 to 86400, not '$value'" -- --headless --frames 3 --autosave "$value"
done
expect 0 '^$' -- --headless --frames 3 --ads-fill-rate 0.5 --autosave 5
expect 1 'report: .*missing/report.json' -- --headless --frames 3 --report "$data/missing/report.json"
if "$game" --headless --frames 3 --report "$data/missing/report.json" --data-dir "$data" 2>&1 | grep -q '\.tmp-'; then
    echo "FAILED: a message names a temporary file"
    failures=$((failures + 1))
fi
expect 2 'bad.input:3: tap needs two numbers' -- --headless --input "$here/bad.input"
expect 2 'missing.input: cannot read the input script: No such file or directory' -- --headless --input "$here/missing.input"
expect 2 'app: is a folder, not an input script' -- --headless --input "$here"
expect 2 "--data-dir needs a value, not the option '--headless'" -- --data-dir --headless --frames 3
expect 2 "unknown option '--fast'" -- --headless --fast
expect 2 'needs --frames, --seconds or --input' -- --headless
expect 0 'Usage: idle-asteroids' -- --help
expect 0 '--analytics-log FILE' -- --help
expect 0 'Idle Asteroids [0-9]' -- --version
[ -f "$data/prefs.json" ] || { echo "FAILED: no prefs.json in the data folder"; failures=$((failures + 1)); }
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# A headless run's clock is virtual: without --cloud-dir it writes no cloud copy.
[ -e "$data/cloud" ] && fail "a headless run without --cloud-dir wrote $data/cloud"

# Temporary files that a killed write left behind are removed at the next start.
touch "$data/prefs.json.tmp-999999999-0"
expect 0 '^$' -- --headless --frames 3
[ -e "$data/prefs.json.tmp-999999999-0" ] && fail "a stale temporary file was left in the data folder"

# A report over something that is not a regular file is written in place, never renamed over it.
touch "$data/report-target.json"
ln -s "$data/report-target.json" "$data/report-link.json"
expect 0 '^$' -- --headless --frames 3 --report "$data/report-link.json"
[ -L "$data/report-link.json" ] || fail "the report replaced its symbolic link"
grep -q '"scene"' "$data/report-target.json" || fail "the report did not reach the link's target"

# Files that are not regular are refused, not read without end or waited on.
expect 2 'input script: .*not a regular file' -- --headless --input /dev/zero
# A file that reports size 0 but has content is read to its end, not run as an empty script.
expect 2 "/proc/self/status:1: unknown command 'Name:'" -- --headless --input /proc/self/status
fifo=$(mktemp -d)
mkfifo "$fifo/prefs.json"
out=$("$game" --headless --frames 3 --data-dir "$fifo" 2>&1)
got=$?
{ [ "$got" -eq 1 ] && grep -q 'preferences: .*not a regular file' <<<"$out"; } ||
    fail "a FIFO as prefs.json -> exit $got, output: $out"
[ -p "$fifo/prefs.json" ] || fail "the FIFO in place of prefs.json was moved or replaced"
rm -rf "$fifo"

# A second copy of the game on the same data folder is refused, naming the folder.
rm -f "$data/idle-asteroids.lock"
"$game" --headless --seconds 100000000 --data-dir "$data" 2>/dev/null &
first=$!
for _ in $(seq 200); do [ -e "$data/idle-asteroids.lock" ] && break; sleep 0.05; done
sleep 0.2 # the lock follows the file's creation at once
expect 1 "the game is already running on the data folder $data" -- --headless --frames 3
kill -TERM "$first"
wait "$first" || fail "the first copy did not quit cleanly"
exit $((failures > 0))
