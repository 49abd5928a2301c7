#!/usr/bin/env bash
# A logged error ends the bot's run as an error with a non-zero exit: here the first level's scene carries
# a key that no scene has, which the game logs as it loads the level.
set -u
tool=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$tool" "$work/playtest"
cp -r "$assets" "$work/assets"
mkdir -p "$work/fonts" && cp "$(dirname "$tool")"/fonts/*.ttf "$work/fonts/" 2>/dev/null
printf '{ "type": "Scene", "objects": [], "colour": 1 }\n' >"$work/assets/Scenes/Level01.json"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
timeout 300 "$work/playtest" level 1 --seed 4 >"$work/out.json" 2>"$work/err.txt"
code=$?
if [ "$code" -eq 0 ] || [ "$code" -eq 124 ]; then echo "exit code $code"; cat "$work/out.json" "$work/err.txt"; exit 1; fi
grep -q '"outcome":"error".*Level01.json: colour: unknown key' "$work/out.json" ||
    { echo "no error outcome naming the file and key:"; cat "$work/out.json"; exit 1; }
echo "the broken level ended the run: $(cat "$work/out.json")"
