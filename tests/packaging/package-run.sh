#!/usr/bin/env bash
# Builds the Debian package from the built tree and checks its name, its dependencies and its
# files, then runs the game unpacked from it.
set -uo pipefail
build=$1 version=$2 id=$3
unset IDLE_CONTENT_DIR
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb="$tmp/idle-asteroids_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$tmp"; fail "no $(basename "$deb")"; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = idle-asteroids ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libssl3 fonts-dejavu-core; do
    grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done

dpkg-deb -c "$deb" | awk '{print $NF}' >"$tmp/files"
for file in ./usr/bin/idle-asteroids ./usr/bin/idle-sheet2json "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
    ./usr/share/idle-asteroids/Settings/cipher.json ./usr/share/man/man6/idle-asteroids.6.gz ./usr/share/doc/idle-asteroids/copyright \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg"; do
    grep -qxF -- "$file" "$tmp/files" || fail "the package lacks $file"
done

dpkg-deb -x "$deb" "$tmp/unpacked"
out=$(cd "$tmp" && "$tmp/unpacked/usr/bin/idle-asteroids" --headless --frames 30 --data-dir "$tmp/data" 2>&1) ||
    fail "the packaged game: $out"

exit $((failures > 0))
