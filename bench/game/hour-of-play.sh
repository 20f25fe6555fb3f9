#!/usr/bin/env bash
# Wall time of a headless hour of play on the virtual clock: the game from a new save, one tap on
# the field every 0.2 s (12 frames of 1/60 s), the passive damage clock ticking, quit and save.
# Prints the median of RUNS runs (default 3) against the goal of 2 s.
# Usage: bench/game/hour-of-play.sh [RUNS]   (after scripts/build release)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-3}
game=build/release/app/idle-asteroids
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A tap is pressed in one frame and released in the next; the wait fills the other ten frames.
for ((i = 0; i < 18000; i++)); do printf 'tap 270 480\nwait 0.16\n'; done >"$work/hour.input"
times=()
for ((run = 1; run <= runs; run++)); do
    rm -rf "$work/data"
    start=$(date +%s.%N)
    "$game" --headless --seed "$run" --seconds 3600 --offline --data-dir "$work/data" --input "$work/hour.input" \
        --report "$work/report.json" 2>/dev/null
    end=$(date +%s.%N)
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.3f", b - a}')")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
level=$(grep -o '"level": [0-9]*' "$work/report.json" | grep -o '[0-9]*$')
game_time=$(grep -o '"gameTime": [0-9.]*' "$work/report.json" | grep -o '[0-9.]*$')
awk -v m="$median" -v l="$level" -v g="$game_time" -v all="${times[*]}" 'BEGIN {
    printf "an hour of play (%.0f s of game time, 18000 taps): wall %.3f s (median of %s), goal < 2 s, ratio %.2f; reached level %d\n", g, m, all, m / 2, l
}'
