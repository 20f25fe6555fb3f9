#!/usr/bin/env bash
# The game's CPU while its window is in the background (it has lost the input focus but is not
# minimised, so it runs at 30 frames a second), against the goal of less than 5 % of a core; the
# same game in front, at its own 300 frames a second, for comparison. Under Xvfb; the focus is
# moved by idle_focus_window, so the game gets the window system's own focus events.
# Usage: bench/engine/background-cpu.sh [SECONDS]   (default 10; after scripts/build release; needs xvfb-run)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-10}
game=${IDLE_GAME:-$PWD/build/release/app/idle-asteroids} # IDLE_GAME: another build to compare
focus=$PWD/build/release/bench/engine/idle_focus_window
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER IDLE_UNCAPPED_FRAMES
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} XDG_CACHE_HOME="$work/cache"
export GAME="$game" FOCUS="$focus" WORK="$work" SECONDS_MEASURED="$seconds"
xvfb-run -a -s "-screen 0 1080x1920x24" bash -c '
    set -euo pipefail
    ticks=$(getconf CLK_TCK)
    cpu() { awk "{print \$14 + \$15}" "/proc/$1/stat"; } # user and system time, in ticks
    share() { # PID: the share of a core it takes over SECONDS_MEASURED
        local before after
        before=$(cpu "$1")
        sleep "$SECONDS_MEASURED"
        after=$(cpu "$1")
        awk -v a="$before" -v b="$after" -v t="$ticks" -v s="$SECONDS_MEASURED" "BEGIN { printf \"%.2f\", 100 * (b - a) / t / s }"
    }
    "$GAME" --data-dir "$WORK/data" >/dev/null 2>&1 &
    pid=$!
    "$FOCUS" "Idle Asteroids" in
    sleep 3 # past the logo screen
    front=$(share "$pid")
    "$FOCUS" "Idle Asteroids" out
    sleep 1
    back=$(share "$pid")
    kill "$pid"
    wait "$pid" || true
    echo "$front $back"' >"$work/shares"
read -r front back <"$work/shares"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v f="$front" -v b="$back" 'BEGIN {
    printf "in front    %5.2f %% of a core (300 frames a second)\n", f
    printf "background  %5.2f %% of a core (goal < 5 %%, ratio %.2f)\n", b, b / 5
}'
