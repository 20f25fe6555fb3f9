#!/usr/bin/env bash
# Installs the built tree into a temporary DESTDIR, checks the installed files and the desktop
# files' validity, moves the install elsewhere and plays the installed game from another folder.
set -uo pipefail
build=$1 source=$2 version=$3 id=$4
unset IDLE_CONTENT_DIR # the installed game must find its content by itself
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

DESTDIR="$tmp/stage" cmake --install "$build" --prefix /opt/idle >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log"; exit 1; }
# Moving the tree proves that nothing in it depends on the prefix it was installed for.
mv "$tmp/stage/opt/idle" "$tmp/moved"
root="$tmp/moved"

# Everything beside the content, exactly.
sizes=(16 22 24 32 48 64 128 256 512)
{
    echo bin/idle-asteroids
    echo bin/idle-sheet2json
    echo "share/applications/$id.desktop"
    for s in "${sizes[@]}"; do echo "share/icons/hicolor/${s}x${s}/apps/$id.png"; done
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo share/doc/idle-asteroids/copyright
    echo share/man/man6/idle-asteroids.6.gz
    echo "share/metainfo/$id.metainfo.xml"
} | sort >"$tmp/expected"
(cd "$root" && find . -path ./share/idle-asteroids -prune -o ! -type d -print | sed 's|^\./||' | sort) >"$tmp/found"
diff -u "$tmp/expected" "$tmp/found" || fail "the installed files differ from the list above"
[ -x "$root/bin/idle-asteroids" ] || fail "bin/idle-asteroids is not executable"

# The content is the source tree's, without the scene builders' code or the authoring notes.
(cd "$source/content" && find . -type f ! -name '*.cpp' ! -name '*.h' ! -name '*.md' ! -name CMakeLists.txt |
    sed 's|^\./||' | sort) >"$tmp/content-expected"
(cd "$root/share/idle-asteroids" && find . ! -type d | sed 's|^\./||' | sort) >"$tmp/content-found"
diff -u "$tmp/content-expected" "$tmp/content-found" || fail "the installed content differs from content/"
grep -q 'Settings/cipher.json' "$tmp/content-found" || fail "no cipher settings installed"

# Each PNG is drawn at the size its folder names (width and height from the PNG header).
for s in "${sizes[@]}"; do
    png="$root/share/icons/hicolor/${s}x${s}/apps/$id.png"
    read -r -a wh < <(od -An -tu1 -j16 -N8 "$png" 2>/dev/null)
    [ "${#wh[@]}" -eq 8 ] && [ $((wh[2] * 256 + wh[3])) -eq "$s" ] && [ $((wh[6] * 256 + wh[7])) -eq "$s" ] ||
        fail "$png is not ${s}x${s}"
done

desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >"$tmp/appstream.log" 2>&1 ||
    { cat "$tmp/appstream.log"; fail "appstreamcli validate"; }
grep -q "<release version=\"$version\"" "$root/share/metainfo/$id.metainfo.xml" || fail "metainfo lacks $version"
grep -q "<project_license>MIT</project_license>" "$root/share/metainfo/$id.metainfo.xml" || fail "metainfo lacks the licence"

# The copyright file holds LICENSE word for word, in Debian's indented form.
sed -n '/^License: MIT$/,$p' "$root/share/doc/idle-asteroids/copyright" | tail -n +2 | sed 's/^ //; s/^\.$//' >"$tmp/licence"
diff -u "$source/LICENSE" "$tmp/licence" || fail "the copyright file's licence differs from LICENSE"

# The man page formats without warnings and names every flag of --help.
man_page=$(gzip -dc "$root/share/man/man6/idle-asteroids.6.gz")
warnings=$(groff -man -ww -z <<<"$man_page" 2>&1)
[ -z "$warnings" ] || fail "the man page: $warnings"
grep -q "Idle Asteroids $version" <<<"$man_page" || fail "the man page lacks version $version"
game="$root/bin/idle-asteroids"
for flag in $("$game" --help | grep -oE -- '--[a-z-]+' | sort -u); do
    grep -qF -- "${flag//-/\\-}" <<<"$man_page" || fail "the man page lacks $flag"
done
[ "$("$game" --version)" = "Idle Asteroids $version" ] || fail "--version does not say $version"

# Played from another folder: the content is found beside the program, the game scene plays and
# the save lands in the data folder.
mkdir -p "$tmp/elsewhere"
printf 'wait 2\ntap 270 480\ntap 270 480\nwait 1\nquit\n' >"$tmp/elsewhere/taps.input"
out=$(cd "$tmp/elsewhere" && "$game" --headless --input taps.input --data-dir "$tmp/data" --report report.json 2>&1)
code=$?
[ "$code" -eq 0 ] || fail "the installed game exited with $code: $out"
grep -q '"scene": "Game"' "$tmp/elsewhere/report.json" 2>/dev/null || fail "the run did not reach the game scene"
grep -qE '"enemy": "[A-Za-z]+"' "$tmp/elsewhere/report.json" 2>/dev/null || fail "no enemy was on the field"
[ -f "$tmp/data/prefs.json" ] || fail "the run saved nothing in its data folder"
out=$(cd "$tmp/elsewhere" && "$game" --headless --seconds 5 --data-dir "$tmp/data" 2>&1) ||
    fail "--headless --seconds 5: $out"

# Without its content the game says where it looked.
rm -rf "$root/share/idle-asteroids"
out=$("$game" --headless --frames 3 --data-dir "$tmp/data" 2>&1)
code=$?
[ "$code" -eq 1 ] && grep -qF "content folder \"$root/share/idle-asteroids\" is missing" <<<"$out" ||
    fail "a missing content folder gave exit $code: $out"

exit $((failures > 0))
