#!/usr/bin/env bash
# The real executable on a virtual X display: a real mouse drag on the lower screen holds the stick, which
# shows under the pointer while the trooper walks, and the game then quits cleanly.
set -u
exe=$1
work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
    [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# A display of our own, whichever number is free.
Xvfb -displayfd 3 -screen 0 720x1400x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.txt" &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "no virtual display:"; cat "$work/xvfb.txt"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

XDG_DATA_HOME="$work/data" "$exe" >"$work/out.txt" 2>&1 &
game=$!

shot() { import -window "$wid" "$work/$1.png" 2>/dev/null; }
more() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

wid=""
for _ in $(seq 100); do
    wid=$(xdotool search --name '^Hivefall$' 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    kill -0 "$game" 2>/dev/null || { echo "the game ended at start:"; cat "$work/out.txt"; exit 1; }
    sleep 0.1
done
[ -n "$wid" ] || { echo "no game window"; cat "$work/out.txt"; exit 1; }

# Waits for the first level to load and the curtain above it to rise.
loaded=""
for _ in $(seq 150); do
    grep -q '"load:Level01:end"' "$work/data/hivefall/analytics.jsonl" 2>/dev/null && { loaded=1; break; }
    sleep 0.1
done
[ -n "$loaded" ] || { echo "the first level never loaded"; cat "$work/out.txt"; exit 1; }
sleep 2.5
shot before

# The drag: press low in the middle, then push up and to the right, as a thumb does.
x=270
y=900
xdotool mousemove --window "$wid" "$x" "$y" mousedown 1
for i in $(seq 1 15); do
    xdotool mousemove --window "$wid" $((x + i * 4)) $((y - i * 6))
    sleep 0.05
done
sleep 1.5
shot during
xdotool mouseup 1
sleep 0.5

# The stick's ring shows where the thumb went down: the patch around it changed.
box=200x200+170+800
for s in before during; do convert "$work/$s.png" -crop "$box" +repage "$work/$s-stick.png"; done
changed=$(compare -metric AE -fuzz 8% "$work/before-stick.png" "$work/during-stick.png" null: 2>&1 | cut -d' ' -f1)
if ! more "${changed:-0}" 4000; then
    echo "the stick did not answer the drag: $changed pixels changed around the press"; exit 1
fi

kill -0 "$game" 2>/dev/null || { echo "the game ended during the drag:"; cat "$work/out.txt"; exit 1; }
kill -TERM "$game"
wait "$game"
code=$?
game=""
if [ "$code" -ne 0 ]; then echo "exit code $code:"; cat "$work/out.txt"; exit 1; fi
if grep -q '\[error\]' "$work/data/hivefall/hivefall.log"; then
    echo "errors were logged:"; cat "$work/data/hivefall/hivefall.log"; exit 1
fi
echo "the drag held the stick ($changed pixels changed) and the game quit cleanly"
