#!/usr/bin/env bash
# The real executable starts without a display, runs its first scene and quits cleanly on SIGTERM.
set -u
exe=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Leaks are checked by the unit tests: here the software GL and sound libraries are unloaded at exit,
# and what they keep cannot be told from ours. Memory errors are still checked.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
SDL_VIDEODRIVER=offscreen XDG_DATA_HOME="$data" "$exe" >"$data/out.txt" 2>&1 &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    echo "the game ended before it was asked to quit:"; cat "$data/out.txt"; exit 1
fi
kill -TERM "$pid"
wait "$pid"
code=$?
if [ "$code" -ne 0 ]; then echo "exit code $code:"; cat "$data/out.txt"; exit 1; fi
grep -q '\[error\]' "$data/hivefall/hivefall.log" && { echo "errors were logged:"; cat "$data/hivefall/hivefall.log"; exit 1; }
[ -f "$data/hivefall/preferences.json" ] || { echo "no preferences were saved"; exit 1; }
echo "started and quit cleanly"
