#!/usr/bin/env bash
# The game's frame cost against its floor, side by side in one run under Xvfb (a 540 x 960 window,
# the game's software renderer): the floor is idle_frame_floor, which copies one picture of the
# window's size and presents it, paced as the game paces. Prints, with the ratios and goals:
#   idle      the game scene with nothing touched at 300 frames per second: CPU per frame of the
#             game and of the floor (goal: the game at most 1.3 times the floor)
#   uncapped  both without waiting between frames (IDLE_UNCAPPED_FRAMES=1 for the game)
#   turrets   a game with all 25 turrets (on the field too), the Turrets window open at the end
#             of its rows and scrolling: frames per second (goal 300) and CPU per frame (goal at
#             most 2 ms)
# Usage: bench/engine/idle-frame.sh [FRAMES]   (default 3000; after scripts/build release; needs xvfb-run)
set -euo pipefail
cd "$(dirname "$0")/../.."
source bench/engine/window-measure.sh
frames=${1:-3000}
game=${IDLE_GAME:-$PWD/build/release/app/idle-asteroids} # IDLE_GAME: another build to compare
floor=$PWD/build/release/bench/engine/idle_frame_floor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER IDLE_UNCAPPED_FRAMES
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# Frames before the measured ones: the logo screen is over by then (and the Turrets window open).
lead=1500

# A game with all 25 turrets bought, so the Turrets window has its 25 rows (and the field its
# turrets): a new game's save with the turrets written in, imported into a data folder of its own.
rows=$(for n in $(seq 25); do printf '{"ArmamentType":"Turret%d","UpgradeNumber":10,"CountModules":0},' "$n"; done)
"$game" --headless --frames 200 --data-dir "$work/new" >/dev/null 2>&1
"$game" --export-save "$work/new.json" --data-dir "$work/new" >/dev/null
sed "s/\"ListItemWeapon\":\[\]/\"ListItemWeapon\":[${rows%,}]/" "$work/new.json" >"$work/turrets.json"
grep -q '"Turret25"' "$work/turrets.json" || { echo "idle-frame: cannot write the 25 turrets into a save" >&2; exit 1; }
grep -q '"CreditedUntil":[0-9]*' "$work/turrets.json" || { echo "idle-frame: the save has no credit" >&2; exit 1; }

# Imports the 25 turrets' save into WORK/data, credited up to now: a save older than a minute
# would open the window of a return over the Turrets window.
turrets_data() {
    local now=$(($(date +%s%N) / 100 + 116444736000000000)) # a file time: 100 ns since 1601
    sed "s/\"CreditedUntil\":[0-9]*/\"CreditedUntil\":$now/" "$work/turrets.json" >"$work/now.json"
    "$game" --import-save "$work/now.json" --data-dir "$work/data" >/dev/null
}

# The Turrets window opened, scrolled to its last rows, then scrolled back and forth there.
{
    echo "wait 2.5"
    echo "key t"
    echo "wait 0.5"
    echo "wheel 270 480 -100"
    for _ in $(seq 1200); do
        echo "wait 0.05"
        echo "wheel 270 480 2"
        echo "wait 0.05"
        echo "wheel 270 480 -2"
    done
} >"$work/turrets.input"

game_run() { # N [input script] [environment settings...]
    local n=$1 input=$2
    shift 2
    rm -rf "$work/data"
    # The Turrets runs play the game with its 25 turrets, the others a new game.
    if [ -n "$input" ]; then turrets_data; fi
    window_run "$work" env "$@" "$game" --frames "$n" --data-dir "$work/data" ${input:+--input "$input"}
}
floor_run() { # N FPS
    window_run "$work" "$floor" 540 960 "$1" "$2"
}
# per_frame RUNNER ARGS...: "fps cpu-ms" of the frames between a run of $lead and one of $lead + $frames.
per_frame() {
    local runner=$1 short long
    shift
    short=$("$runner" "$lead" "$@")
    long=$("$runner" $((lead + frames)) "$@")
    window_per_frame "$frames" "$short" "$long"
}

read -r game_fps game_cpu < <(per_frame game_run "")
read -r floor_fps floor_cpu < <(per_frame floor_run 300)
read -r game_free_fps game_free_cpu < <(per_frame game_run "" IDLE_UNCAPPED_FRAMES=1)
read -r floor_free_fps floor_free_cpu < <(per_frame floor_run 0)
read -r turrets_fps turrets_cpu < <(per_frame game_run "$work/turrets.input")

echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v gf="$game_fps" -v gc="$game_cpu" -v ff="$floor_fps" -v fc="$floor_cpu" \
    -v guf="$game_free_fps" -v guc="$game_free_cpu" -v fuf="$floor_free_fps" -v fuc="$floor_free_cpu" \
    -v tf="$turrets_fps" -v tc="$turrets_cpu" 'BEGIN {
    printf "idle      game %4.0f fps %.3f ms CPU a frame | floor %4.0f fps %.3f ms | ratio %.2f (goal <= 1.30)\n",
        gf, gc, ff, fc, gc / fc
    printf "uncapped  game %4.0f fps %.3f ms CPU a frame | floor %4.0f fps %.3f ms | ratio %.2f\n",
        guf, guc, fuf, fuc, guc / fuc
    printf "turrets   game %4.0f fps (ratio to 300: %.2f) %.3f ms CPU a frame (goal <= 2 ms, ratio %.2f)\n",
        tf, tf / 300, tc, tc / 2
}'
