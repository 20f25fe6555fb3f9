#!/usr/bin/env bash
# Checks idle-asteroids with its window: on SDL's dummy and offscreen drivers, under Xvfb when it
# is installed, without any display, and stopped by SIGTERM.
set -uo pipefail
game=$(realpath "$1")
here=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

expect() { # expect CODE PATTERN -- ARGS...   (in $work)
    local code=$1 pattern=$2
    shift 3
    local out got
    out=$(cd "$work" && "$@" 2>&1)
    got=$?
    # Messages may span lines; match them as one.
    if [ "$got" -ne "$code" ] || ! grep -qE -- "$pattern" <<<"${out//$'\n'/ }"; then
        fail "$* -> exit $got (wanted $code), output: $out"
    fi
}

png_width() { # the width in a PNG's header
    od -An -tu1 -j16 -N4 "$1" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}'
}

export SDL_AUDIODRIVER=dummy
data="$work/data"
# The offscreen driver (EGL) and X11 (with D-Bus) load system libraries whose own leaks
# LeakSanitizer reports; those runs check the drivers, the dummy runs check the game's memory.
foreign_leaks_ok="ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0"

# The dummy driver with the software renderer: what tests and CI use.
expect 0 '^$' -- env SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software \
    "$game" --frames 20 --screenshot last.png --data-dir "$data"
[ "$(png_width "$work/last.png" 2>/dev/null)" = 540 ] || fail "--screenshot wrote no 540 pixel wide PNG"
[ -f "$data/prefs.json" ] || fail "the window run saved no prefs.json"

# A FIFO named as the screenshot is refused at once, neither waited on nor renamed over.
mkfifo "$work/shot.fifo"
expect 1 'screenshot shot.fifo: nothing reads the FIFO shot.fifo' -- env SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software \
    timeout 20 "$game" --frames 3 --screenshot shot.fifo --data-dir "$data"
[ -p "$work/shot.fifo" ] || fail "the screenshot FIFO was replaced"
rm -f "$work/shot.fifo"

expect 0 '^$' -- env SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software \
    "$game" --input "$here/window.input" --size 360x640 --data-dir "$data"
for shot in tapped reset; do
    [ "$(png_width "$work/$shot.png" 2>/dev/null)" = 360 ] || fail "the script's screenshot $shot.png is missing"
done

expect 0 '^$' -- env "$foreign_leaks_ok" SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software \
    "$game" --seconds 0.5 --data-dir "$data"

# No display at all: a clear message, no crash.
expect 1 'no display.*--headless.*xvfb-run' -- env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    "$game" --frames 3 --data-dir "$data"
# A display variable that names no server: SDL would fall back to a driver that shows nothing.
expect 1 'no display server answers at DISPLAY=:987.*--headless.*xvfb-run' -- \
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$foreign_leaks_ok" DISPLAY=:987 \
    "$game" --frames 3 --data-dir "$data"
expect 1 'cannot start SDL video.*--headless' -- env SDL_VIDEODRIVER=no-such-driver \
    "$game" --frames 3 --data-dir "$data"
expect 2 'needs the window' -- "$game" --headless --frames 3 --screenshot x.png --data-dir "$data"
expect 0 'window.input:7: screenshot tapped.png skipped' -- \
    "$game" --headless --input "$here/window.input" --data-dir "$data"

# SIGTERM ends a run that has no limit cleanly, saving on the way out.
rm -rf "$data"
(cd "$work" && exec env SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software "$game" --data-dir "$data") &
pid=$!
sleep 1
kill -TERM "$pid"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || fail "SIGTERM: exit $code (wanted 0)"
[ -f "$data/prefs.json" ] || fail "SIGTERM: no prefs.json"

# A real window under Xvfb, with the renderer the game picks by itself.
if command -v xvfb-run >/dev/null 2>&1; then
    expect 0 '' -- env -u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER "$foreign_leaks_ok" \
        xvfb-run -a -s "-screen 0 1024x768x24" \
        "$game" --frames 30 --screenshot xvfb.png --data-dir "$data"
    [ -s "$work/xvfb.png" ] || fail "no screenshot from the window under Xvfb"
else
    echo "xvfb-run is not installed: the Xvfb window run is skipped"
fi
exit $((failures > 0))
