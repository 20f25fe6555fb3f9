#!/usr/bin/env bash
# Peak memory of idle-sheet2json on a generated sheet of the game's shape (enemies with their fields,
# a nested reward class and a list of drops, rows padded to the widest as a spreadsheet saves them),
# as CSV and as a sheet export, from a file and from standard input. Prints peak memory (maximum
# resident set) against the input's size and the goal of under 3 times the input.
# Usage: bench/tools/converter-memory.sh [MEGABYTES] [CONVERTER]
#        (default 50 MB and build/release/tools/sheet2json/idle-sheet2json; after scripts/build release)
set -euo pipefail
cd "$(dirname "$0")/../.."
megabytes=${1:-50}
tool=${2:-build/release/tools/sheet2json/idle-sheet2json}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One enemy block after another until the sheet reaches its size; every value differs, so nothing
# is shared, and some cells carry quotes, delimiters, line breaks and Cyrillic text.
awk -v bytes=$((megabytes * 1000000)) -v csv="$work/sheet.csv" -v js="$work/sheet.json" '
function row(cells, n,    i, line, cell, csvcell, quoted) {
    line = ""; quoted = ""
    for (i = 1; i <= 9; i++) {
        cell = i <= n ? cells[i] : ""
        csvcell = cell
        if (csvcell ~ /[",\n]/) { gsub(/"/, "\"\"", csvcell); csvcell = "\"" csvcell "\"" }
        line = line (i > 1 ? "," : "") csvcell
        if (i <= n) {
            gsub(/\\/, "\\\\", cell); gsub(/"/, "\\\"", cell); gsub(/\n/, "\\n", cell)
            quoted = quoted (i > 1 ? "," : "") "\"" cell "\""
        }
    }
    printf "%s\r\n", line > csv
    printf "%s[%s]", (rows++ ? ",\n" : ""), quoted > js
    written += length(line) + 2
}
function put(a, b, c, d, e, f, g, h, k,    cells, n) {
    n = split(a "\t" b "\t" c "\t" d "\t" e "\t" f "\t" g "\t" h "\t" k, cells, "\t")
    while (n > 0 && cells[n] == "") n--
    row(cells, n)
}
BEGIN {
    printf "{\"sheet\":\"Enemies\",\"values\":[\n" > js
    for (e = 1; written < bytes; e++) {
        put("{Class_Enemy}", "_weight", "Enemy_Type", "Health_Coef", "Minimum_Level", "Name_Enemy_Key_Loc", "Description")
        put("", 60 - e % 50, "Asteroid" e, 1 + e % 7, e % 300, "Enemy_Asteroid" e,
            "Астероид №" e ", \"каменный\"\nмедленный")
        put("{ClassIn_Reward}", "Kind", "Amount", "Chance")
        put("", "Coins", e * 1.5, "0." e % 100)
        put("{END}")
        put("{List_Drop}", "_weight", "Drop_Group_Type", "Reward_Type", "Amount", "Icon", "Note")
        for (d = 1; d <= 12; d++)
            put("", d * 10 + e % 9, d % 2 ? "First" : "Second", d % 3 ? "Coins" : "Grols", d * e % 1000,
                "Drop" d ".svg", d % 4 ? "" : "rare, kept \"" d "\"")
        put("{END}")
    }
    printf "]}\n" > js
}'

measure() { # measure LABEL INPUT ARGS...: converts, prints the peak against the input's size
    local label=$1 input=$2
    shift 2
    local size peak
    size=$(stat -c %s "$input")
    if [ "$1" = "-" ]; then
        /usr/bin/time -f %M -o "$work/peak" "$tool" "$@" <"$input" >"$work/out.json"
    else
        /usr/bin/time -f %M -o "$work/peak" "$tool" "$@" >"$work/out.json"
    fi
    peak=$(($(tail -1 "$work/peak") * 1024))
    awk -v l="$label" -v s="$size" -v p="$peak" -v o="$(stat -c %s "$work/out.json")" 'BEGIN {
        printf "%-22s input %7.1f MB, output %7.1f MB, peak memory %7.1f MB: %5.2f x the input (goal < 3)\n",
            l, s / 1e6, o / 1e6, p / 1e6, p / s
    }'
}

measure "CSV file" "$work/sheet.csv" "$work/sheet.csv"
measure "CSV on standard input" "$work/sheet.csv" - --format csv
measure "sheet export file" "$work/sheet.json" "$work/sheet.json"
