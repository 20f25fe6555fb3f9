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

[ "$failures" -eq 0 ] && echo "all idle-sheet2json checks passed"
exit "$failures"
