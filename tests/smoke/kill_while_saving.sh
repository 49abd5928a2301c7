#!/usr/bin/env bash
# The real executable killed outright (kill -9) while it saves, again and again: the preference file and
# the profile inside it always load afterwards, in the state before the save or after it.
# Two saving moments take turns: a first start, which stores a new profile, killed at any moment of it; and
# a quit, which stores the launch counter, killed a few milliseconds after SIGTERM asked for it.
set -u
exe=$1
kills=${2:-200}
work=$(mktemp -d)
game=""
cleanup() {
    [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_VIDEODRIVER=offscreen

# What the folder holds as the game would load it: the launch counter and the profile, or "none" when no
# file is there yet; "damaged" when neither the file nor its last good copy reads.
state() {
    python3 - "$1/hivefall" <<'PY'
import json, os, sys
folder = sys.argv[1]
def read(name):
    try:
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            doc = json.load(f)
        if not isinstance(doc, dict): return None
        profile = doc.get("PlayerData")
        if profile is not None and not isinstance(json.loads(profile), dict): return None
        return doc
    except FileNotFoundError:
        return "missing"
    except (ValueError, UnicodeDecodeError):
        return None
doc = read("preferences.json")
if doc is None or doc == "missing":
    backup = read("preferences.json.bak")
    if backup not in (None, "missing"): doc = backup
    elif doc == "missing" and backup == "missing": print("none"); sys.exit()
    else: print("damaged"); sys.exit()
profile = doc.get("PlayerData")
print(doc.get("OV_PLAYER_LAUNCH_COUNT", 0), json.dumps(json.loads(profile), sort_keys=True) if profile else "-")
PY
}

# Milliseconds to wait, at random below $1.
pause_ms() { sleep "$(awk -v r="$RANDOM" -v m="$1" 'BEGIN { printf "%.3f", (r % m) / 1000 }')"; }

run_and_kill() { # folder, then "start MS" or "quit MS"
    XDG_DATA_HOME="$1" "$exe" >"$1/out.txt" 2>&1 &
    game=$!
    if [ "$2" = start ]; then
        pause_ms "$3"
    else
        pause_ms 1500
        kill -TERM "$game" 2>/dev/null
        pause_ms "$3"
    fi
    kill -KILL "$game" 2>/dev/null
    wait "$game" 2>/dev/null
    game=""
}

changed=0
new_profile=""
for i in $(seq "$kills"); do
    if [ $((i % 2)) -eq 1 ]; then
        folder="$work/new-$i"
        mkdir -p "$folder"
        before=$(state "$folder")
        run_and_kill "$folder" start 1500
    else
        folder="$work/kept"
        mkdir -p "$folder"
        before=$(state "$folder")
        run_and_kill "$folder" quit 60
    fi
    after=$(state "$folder")
    if [ "$after" = damaged ]; then
        echo "kill $i left a profile that does not load:"; ls -la "$folder/hivefall"; cat "$folder/hivefall/preferences.json"
        exit 1
    fi
    [ "$after" != "$before" ] && changed=$((changed + 1))
    if [ "$folder" = "$work/kept" ]; then
        # The launch counter as it was or one up, and the profile untouched once it exists.
        read -r count profile <<<"$after"
        if [ "$before" != none ]; then
            read -r old_count old_profile <<<"$before"
            # (a start killed before its first profile leaves the folder without one; the next stores it)
            if { [ "$count" != "$old_count" ] && [ "$count" != $((old_count + 1)) ]; } ||
                { [ "$old_profile" != - ] && [ "$profile" != "$old_profile" ]; }; then
                echo "kill $i: neither the old state ($before) nor the new one: $after"; exit 1
            fi
        fi
    elif [ "$after" != none ]; then
        # A first start leaves nothing or the new player's profile, always the same one.
        read -r count profile <<<"$after"
        if [ "$profile" != - ]; then
            [ -z "$new_profile" ] && new_profile=$profile
            [ "$profile" = "$new_profile" ] || { echo "kill $i: a first start stored $profile"; exit 1; }
        fi
    fi
    # The next start of the kept folder must read it without a word of damage.
    if grep -q 'damaged' "$folder/hivefall/hivefall.log" 2>/dev/null; then
        echo "kill $i: the game found its files damaged:"; grep damaged "$folder/hivefall/hivefall.log"; exit 1
    fi
    [ "$folder" != "$work/kept" ] && rm -rf "$folder"
done

# The kept folder, started once more and quit cleanly, loads what the last kill left.
folder="$work/kept"
XDG_DATA_HOME="$folder" "$exe" >"$folder/out.txt" 2>&1 &
game=$!
loads() { grep -c '"load:Level01:end"' "$folder/hivefall/analytics.jsonl" 2>/dev/null || true; }
loads_before=$(loads)
for _ in $(seq 600); do
    [ "$(loads)" -gt "${loads_before:-0}" ] && break
    sleep 0.05
done
kill -TERM "$game"
wait "$game"
code=$?
game=""
[ "$code" -eq 0 ] || { echo "the last start ended with $code:"; cat "$folder/out.txt"; exit 1; }
if grep -q '\[error\]' "$folder/hivefall/hivefall.log"; then
    echo "the last start logged errors:"; grep '\[error\]' "$folder/hivefall/hivefall.log"; exit 1
fi
echo "$kills kills, $changed of them after the save had landed; every profile loaded"
