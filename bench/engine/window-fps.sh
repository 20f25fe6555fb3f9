#!/usr/bin/env bash
# Frames per second and CPU time per frame of the game in a real window (540 x 960, its own
# size) under Xvfb, twice: as the game runs (it asks for 300 frames per second and sleeps between
# frames) and uncapped (IDLE_UNCAPPED_FRAMES=1, no sleeping), which shows the headroom above the
# cap. Also the peak memory of the capped run. SDL_RENDER_DRIVER picks the renderer (default: the
# game's choice).
# Usage: bench/engine/window-fps.sh [FRAMES]   (after scripts/build release; needs xvfb-run)
set -euo pipefail
cd "$(dirname "$0")/../.."
source bench/engine/window-measure.sh
frames=${1:-3000}
game=$PWD/build/release/app/idle-asteroids
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER IDLE_UNCAPPED_FRAMES
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# One run of N frames (start-up included); further arguments are environment settings.
run() {
    local n=$1
    shift
    window_run "$work" env "$@" "$game" --frames "$n" --data-dir "$work/data"
}

measure() {
    local label=$1
    shift
    local short long fps cpu
    short=$(run $((frames / 5)) "$@")
    long=$(run "$frames" "$@")
    read -r fps cpu < <(window_per_frame $((frames - frames / 5)) "$short" "$long")
    awk -v label="$label" -v fps="$fps" -v cpu="$cpu" 'BEGIN {
        printf "%-9s frames per second: %5.0f (ratio to 300: %5.2f)  CPU per frame: %.3f ms\n",
            label, fps, fps / 300, cpu
    }'
}

echo "renderer: ${SDL_RENDER_DRIVER:-default}"
measure capped
peak_kb=$(cat "$work/peak")
measure uncapped IDLE_UNCAPPED_FRAMES=1
awk -v m="$peak_kb" 'BEGIN { printf "peak memory (capped run): %.1f MB (target < 80 MB, ratio %.2f)\n", m / 1024, m / 1024 / 80 }'
