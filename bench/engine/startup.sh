#!/usr/bin/env bash
# Start-up of the game window under Xvfb, with the machine's own sound setup (a machine without a
# sound card probes for one): the wall time of a one-frame run, from exec to the end of the run
# (so an upper bound of exec to the first frame), the median of RUNS runs, against the goal of 120 ms.
# Usage: bench/engine/startup.sh [RUNS]   (default 9; after scripts/build release; needs xvfb-run)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-9}
game=${IDLE_GAME:-$PWD/build/release/app/idle-asteroids} # IDLE_GAME: another build to compare
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER SDL_AUDIODRIVER IDLE_UNCAPPED_FRAMES
export GAME="$game" WORK="$work" RUNS="$runs"
export XDG_CACHE_HOME="$work/cache" # the drawn pictures' cache, filled by the first run
# One virtual display for all runs, so its own start is not counted.
xvfb-run -a -s "-screen 0 1080x1920x24" bash -c '
    "$GAME" --frames 1 --data-dir "$WORK/data" >/dev/null 2>&1 # a first run fills the file caches
    for _ in $(seq "$RUNS"); do
        start=$(date +%s%N)
        "$GAME" --frames 1 --data-dir "$WORK/data" >/dev/null 2>&1
        echo $((($(date +%s%N) - start) / 1000000))
    done' | sort -n >"$work/times"
median=$(awk -v n="$runs" 'NR == int((n + 1) / 2)' "$work/times")
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v m="$median" 'BEGIN { printf "start-up (one-frame run, median): %d ms (goal < 120 ms, ratio %.2f)\n", m, m / 120 }'
