#!/usr/bin/env bash
# SIGTERM (what `timeout` sends) ends a run of every mode of the playtest tool within moments: it reports
# why, tears the game down, removes its data folder and exits as a killed process would.
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work
# The last level at 240 frames a second takes the tool about ten seconds on a fast machine (the first one
# can end in under two): the signal comes while it plays; every other mode is given more than it can do in
# the time.
for mode in "level 7 --fps 240" "monkey --frames 100000000" "campaign" "gallery --shots $work/shots" \
    "bench 40 --frames 300 100000000"; do
    # The software GL driver of a drawn run keeps allocations that the leak checker cannot place.
    options=${ASAN_OPTIONS:-}
    case $mode in gallery*) options="${options:+$options:}detect_leaks=0" ;; esac
    # shellcheck disable=SC2086
    ASAN_OPTIONS=$options timeout --preserve-status -s TERM 2 "$tool" $mode >"$work/out.txt" 2>"$work/err.txt" &
    pid=$!
    start=$(date +%s)
    wait "$pid"
    code=$?
    took=$(($(date +%s) - start))
    [ "$code" -eq 143 ] || { echo "$mode: exit code $code instead of 128 + SIGTERM's 15:"; cat "$work/out.txt" "$work/err.txt"; exit 1; }
    [ "$took" -le 30 ] || { echo "$mode: took $took s to end after the signal"; exit 1; }
    grep -q 'stopped by a signal"' "$work/out.txt" || { echo "$mode: no report of the stop:"; cat "$work/out.txt" "$work/err.txt"; exit 1; }
    if compgen -G "$work/hivefall-playtest-*" >/dev/null; then echo "$mode: the data folder was left behind"; exit 1; fi
done
echo "every mode ended on SIGTERM"
