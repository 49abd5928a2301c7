#!/usr/bin/env bash
# A broken scene file stops the real executable at start-up with its file and key, and a non-zero exit.
set -u
exe=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$exe" "$work/hivefall"
cp -r "$assets" "$work/assets"
mkdir -p "$work/fonts" && cp "$(dirname "$exe")"/fonts/*.ttf "$work/fonts/" 2>/dev/null
# Every scene gets a key that no scene has, so whichever loads first fails.
for scene in "$work"/assets/Scenes/*.json; do
    printf '{ "type": "Scene", "objects": [], "colour": 1 }\n' >"$scene"
done
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
SDL_VIDEODRIVER=offscreen XDG_DATA_HOME="$work/data" timeout 60 "$work/hivefall" >"$work/out.txt" 2>&1
code=$?
if [ "$code" -eq 0 ] || [ "$code" -eq 124 ]; then echo "exit code $code: the game did not refuse the broken scene"; cat "$work/out.txt"; exit 1; fi
grep -q 'Scenes/.*\.json: colour: unknown key' "$work/out.txt" || { echo "no file and key in:"; cat "$work/out.txt"; exit 1; }
echo "refused with exit code $code"
