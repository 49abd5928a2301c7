#!/usr/bin/env bash
# The same seed gives the same report: twice without drawing, and with drawing on (pictures taken) for
# the first minute of play.
set -u
tool=$1
seed=${2:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

run() { # name [options...]
    local name=$1
    shift
    "$tool" level 1 --seed "$seed" "$@" >"$work/$name.json" 2>"$work/$name.err"
    # Only a logged error fails a comparison run: a run cut short by its time limit still reports.
    if grep -q '"outcome":"error"' "$work/$name.json" || [ ! -s "$work/$name.json" ]; then
        echo "run $name failed:"; cat "$work/$name.json" "$work/$name.err"; exit 1
    fi
}
same() { # a b
    if ! cmp -s "$work/$1.json" "$work/$2.json"; then
        echo "runs $1 and $2 differ:"; cat "$work/$1.json" "$work/$2.json"; exit 1
    fi
}

run first
run second
same first second
# Pictures are a minute's worth: the software renderer is slow.
run short --max-minutes 1
run drawn --max-minutes 1 --shots "$work/shots"
same short drawn
ls "$work"/shots/*.png >/dev/null 2>&1 || { echo "no pictures were saved"; exit 1; }
echo "the same report each time: $(cat "$work/first.json")"
