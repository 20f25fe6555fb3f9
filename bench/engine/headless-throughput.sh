#!/usr/bin/env bash
# Headless frames per wall-clock second and peak memory of the game (the start scene, then the
# game scene with no input).
# Usage: bench/engine/headless-throughput.sh [FRAMES]   (after scripts/build release)
set -euo pipefail
cd "$(dirname "$0")/../.."
frames=${1:-1000000}
game=build/release/app/idle-asteroids
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
report=$(/usr/bin/time -v "$game" --headless --frames "$frames" --data-dir "$data" 2>&1 >/dev/null)
seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s}' <<<"$report")
peak_kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' <<<"$report")
awk -v f="$frames" -v s="$seconds" -v m="$peak_kb" 'BEGIN {
    printf "frames: %d  wall: %.2f s  frames per second: %.0f (target >= 100000, ratio %.2f)\n", f, s, f / s, f / s / 100000
    printf "peak memory: %.1f MB (target < 30 MB, ratio %.2f)\n", m / 1024, m / 1024 / 30
}'
