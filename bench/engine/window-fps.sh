#!/usr/bin/env bash
# Frames per second and CPU time per frame of the demo in a real window under Xvfb, twice: as the
# game runs (it asks for 300 frames per second and sleeps between frames) and uncapped
# (IDLE_UNCAPPED_FRAMES=1, no sleeping), which shows the headroom above the cap. Also the peak
# memory of the capped run. SDL_RENDER_DRIVER picks the renderer (default: SDL's choice).
# Usage: bench/engine/window-fps.sh [FRAMES]   (after scripts/build release; needs xvfb-run)
set -euo pipefail
cd "$(dirname "$0")/../.."
frames=${1:-3000}
game=$PWD/build/release/app/idle-asteroids
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER IDLE_UNCAPPED_FRAMES
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# One run of N frames (start-up included): prints its wall and CPU (user + system) seconds, and
# leaves its peak memory in $work/peak. Further arguments are environment settings for the game;
# the CPU time is the game process's own (the X server's share is not in it).
run() {
    local n=$1
    shift
    env "$@" xvfb-run -a -s "-screen 0 1024x768x24" /usr/bin/time -v "$game" --frames "$n" \
        --data-dir "$work/data" 2>"$work/report" >/dev/null
    awk -F': ' '/Maximum resident set size/ {print $2}' "$work/report" >"$work/peak"
    awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; wall = s}
        /User time/ {cpu += $2} /System time/ {cpu += $2} END {print wall, cpu}' "$work/report"
}

# The difference of a short and a long run leaves out the start-up.
measure() {
    local label=$1
    shift
    local short long
    short=$(run $((frames / 5)) "$@")
    long=$(run "$frames" "$@")
    awk -v label="$label" -v n=$((frames - frames / 5)) -v a="$short" -v b="$long" 'BEGIN {
        split(a, s, " "); split(b, l, " ")
        fps = n / (l[1] - s[1])
        printf "%-9s frames per second: %5.0f (ratio to 300: %5.2f)  CPU per frame: %.3f ms\n",
            label, fps, fps / 300, 1000 * (l[2] - s[2]) / n
    }'
}

echo "renderer: ${SDL_RENDER_DRIVER:-default}"
measure capped
peak_kb=$(cat "$work/peak")
measure uncapped IDLE_UNCAPPED_FRAMES=1
awk -v m="$peak_kb" 'BEGIN { printf "peak memory (capped run): %.1f MB (target < 80 MB, ratio %.2f)\n", m / 1024, m / 1024 / 80 }'
