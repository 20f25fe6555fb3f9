#!/usr/bin/env bash
# Frames per second of the demo in a real window under Xvfb (the demo asks for 300) and the
# peak memory of that run. SDL_RENDER_DRIVER picks the renderer (default: SDL's choice).
# Usage: bench/engine/window-fps.sh [FRAMES]   (after scripts/build release; needs xvfb-run)
set -euo pipefail
cd "$(dirname "$0")/../.."
frames=${1:-3000}
game=$PWD/build/release/app/idle-asteroids
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Wall seconds of one run of N frames (start-up included), peak memory into $work/peak.
run() {
    xvfb-run -a -s "-screen 0 1024x768x24" /usr/bin/time -v "$game" --frames "$1" --data-dir "$work/data" \
        2>"$work/report" >/dev/null
    awk -F': ' '/Maximum resident set size/ {print $2}' "$work/report" >"$work/peak"
    awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s}' "$work/report"
}

short=$(run $((frames / 5)))
long=$(run "$frames")
peak_kb=$(cat "$work/peak")
# The difference of two runs leaves out the start-up.
awk -v n=$((frames - frames / 5)) -v a="$short" -v b="$long" -v m="$peak_kb" -v r="${SDL_RENDER_DRIVER:-default}" 'BEGIN {
    fps = n / (b - a)
    printf "renderer: %s  frames per second: %.0f (target 300, ratio %.2f)\n", r, fps, fps / 300
    printf "peak memory: %.1f MB (target < 80 MB, ratio %.2f)\n", m / 1024, m / 1024 / 80
}'
