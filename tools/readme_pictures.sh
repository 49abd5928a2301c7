#!/usr/bin/env bash
# Makes the pictures that the README shows, from the real game: the bot's landing and the biggest swarm of a
# later level, and the gallery's lobby. Each is cut down to 540 pixels wide at most and to a palette, so that
# all of them together stay small. Usage: tools/readme_pictures.sh PLAYTEST [FOLDER]
set -euo pipefail
playtest=$1
out=${2:-"$(cd "$(dirname "$0")/.." && pwd)/docs/pictures"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# One run of the playtest into $work/NAME, quiet unless it fails.
run() {
    local name=$1
    shift
    if ! "$playtest" "$@" --seed 1 --shots "$work/$name" > "$work/$name.json" 2> "$work/$name.log"; then
        cat "$work/$name.json" >&2
        tail -n 20 "$work/$name.log" >&2
        exit 1
    fi
}

run landing level 1
run swarm level 7 --armed
run gallery gallery

# The last picture whose name ends in the label, or a failure that says which is missing.
pick() {
    local found
    found=$(find "$1" -name "*-$2.png" | sort | tail -n 1)
    if [ -z "$found" ]; then
        echo "no picture \"$2\" in $1" >&2
        exit 1
    fi
    echo "$found"
}

shrink() {
    convert "$1" -resize '540x>' -strip -dither FloydSteinberg -colors 96 "PNG8:$out/$2.png"
}

shrink "$(pick "$work/landing" landing-fall)" landing
shrink "$(pick "$work/swarm" peak)" swarm
shrink "$(pick "$work/gallery" lobby-location-540x1180)" lobby
du -ch "$out"/*.png | tail -n 1
