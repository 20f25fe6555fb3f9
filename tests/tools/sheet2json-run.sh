#!/usr/bin/env bash
# Checks the exit codes, messages and written files of idle-sheet2json.
set -uo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

expect() { # expect CODE PATTERN -- ARGS...
    local code=$1 pattern=$2
    shift 3
    local out
    out=$("$tool" "$@" 2>&1 </dev/null)
    local got=$?
    if [ "$got" -ne "$code" ] || ! grep -qE -- "$pattern" <<<"$out"; then
        fail "$* -> exit $got (wanted $code), output: $out"
    fi
}

printf '{Class_Config},Max_Level,Name\n,100,"Test, ""quoted"""\n' >"$work/sheet.csv"
printf '{Class_Config};Max_Level\n;100\n' >"$work/semicolons.txt"
printf '{"sheet":"Config","values":[["{Class_Config}","Max_Level"]]}' >"$work/last-row.json"
printf '{Class_A},f\n,"open\n' >"$work/broken.csv"

expect 0 'usage: idle-sheet2json' -- --help
expect 0 '"Name":"Test, \\"quoted\\""' -- "$work/sheet.csv"
expect 0 '"MaxLevel":"100"' -- --format csv --delimiter ';' "$work/semicolons.txt"
expect 2 'no input file given' --
expect 2 'unknown flag --frobnicate' -- --frobnicate "$work/sheet.csv"
expect 2 '--sheet needs a value' -- "$work/sheet.csv" --sheet
expect 2 '--format must be csv or json' -- --format xls "$work/sheet.csv"
expect 2 '--delimiter must be one character' -- --delimiter ab "$work/sheet.csv"
expect 2 'one input file only' -- "$work/sheet.csv" "$work/other.csv"
expect 3 "cannot read $work/missing.csv: No such file" -- "$work/missing.csv"
expect 1 "last-row.json: row 1: the class header is on the last row" -- "$work/last-row.json"
expect 1 'a CSV file holds one sheet' -- --sheet Config "$work/sheet.csv"
expect 3 "cannot write $work/no/out.json" -- -o "$work/no/out.json" "$work/sheet.csv"

# Standard input, guessed as CSV from its text.
out=$("$tool" - <"$work/sheet.csv") || fail "standard input -> exit $?"
grep -q '"Config":' <<<"$out" || fail "standard input gave: $out"

# -o writes the same text; a failed conversion leaves the old file as it was.
"$tool" -o "$work/out.json" "$work/sheet.csv" || fail "-o -> exit $?"
"$tool" "$work/sheet.csv" | cmp -s - "$work/out.json" || fail "-o wrote other text than standard output"
"$tool" -o "$work/out.json" "$work/broken.csv" 2>/dev/null && fail "a broken CSV converted"
"$tool" "$work/sheet.csv" | cmp -s - "$work/out.json" || fail "a failed conversion changed the output file"
leftovers=$(find "$work" -name 'out.json.*' | wc -l)
[ "$leftovers" -eq 0 ] || fail "temporary files were left behind"

# Standard output gets the text only once the whole conversion succeeded: it goes through an unnamed
# temporary file, so a conversion that fails, or a temporary that cannot be written, writes nothing.
out=$("$tool" "$work/broken.csv" 2>/dev/null)
got=$?
{ [ "$got" -eq 1 ] && [ -z "$out" ]; } || fail "a broken CSV on standard output -> exit $got, wrote: $out"
for target in stdout "$work/out.json"; do
    args=("$work/sheet.csv")
    [ "$target" = stdout ] || args=(-o "$target" "$work/sheet.csv")
    out=$(TMPDIR="$work/no-such-folder" "$tool" "${args[@]}" 2>"$work/err")
    got=$?
    { [ "$got" -eq 3 ] && [ -z "$out" ] && grep -q "cannot make a temporary file in $work/no-such-folder" "$work/err"; } ||
        fail "no temporary folder, output $target -> exit $got, wrote: $out, said: $(cat "$work/err")"
done
"$tool" "$work/sheet.csv" | cmp -s - "$work/out.json" || fail "a failed temporary changed the output file"

# Only regular files are read, within the converter's cap, and never waited on.
mkfifo "$work/in.fifo"
expect 3 'cannot read /dev/zero: not a regular file' -- --format csv /dev/zero
out=$(timeout 10 "$tool" --format csv "$work/in.fifo" 2>&1)
got=$?
{ [ "$got" -eq 3 ] && grep -q 'not a regular file' <<<"$out"; } || fail "a FIFO as input -> exit $got: $out"
truncate -s 257M "$work/huge.csv"
expect 3 "huge.csv is larger than the converter's limit of 256 MiB" -- "$work/huge.csv"

# An output that is not a regular file is written in place, never renamed over.
printf 'old' >"$work/target.json"
ln -s "$work/target.json" "$work/link.json"
"$tool" -o "$work/link.json" "$work/sheet.csv" || fail "-o a link -> exit $?"
[ -L "$work/link.json" ] || fail "-o replaced its symbolic link"
grep -q '"Config":' "$work/target.json" || fail "-o did not reach the link's target"
mkfifo "$work/out.fifo"
timeout 20 cat "$work/out.fifo" >"$work/from-fifo.json" &
reader=$!
# The reader may not have opened the FIFO yet on a busy machine: the converter then refuses (and
# writes nothing), so it is asked again.
for _ in $(seq 50); do
    timeout 10 "$tool" -o "$work/out.fifo" "$work/sheet.csv" 2>/dev/null && break
    sleep 0.1
done || true
wait "$reader" || fail "-o a FIFO with a reader: the reader got no end of the text"
[ -p "$work/out.fifo" ] || fail "-o replaced its FIFO"
grep -q '"Config":' "$work/from-fifo.json" || fail "the FIFO's reader got nothing"
out=$(timeout 10 "$tool" -o "$work/out.fifo" "$work/sheet.csv" 2>&1)
got=$?
[ "$got" -eq 3 ] || fail "-o a FIFO without a reader -> exit $got: $out"
"$tool" -o /dev/null "$work/sheet.csv" || fail "-o /dev/null -> exit $?"
[ -c /dev/null ] || fail "-o /dev/null replaced the device"

[ "$failures" -eq 0 ] && echo "all idle-sheet2json checks passed"
exit "$failures"
