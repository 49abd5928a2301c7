#!/usr/bin/env bash
# The real executable stores a new profile under "PlayerData" at its first start, and a second start reads
# that profile back instead of making a new one.
set -u
exe=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
prefs="$data/hivefall/preferences.json"

run() {
    SDL_VIDEODRIVER=offscreen XDG_DATA_HOME="$data" "$exe" >"$data/out.txt" 2>&1 &
    local pid=$!
    sleep 5
    kill -0 "$pid" 2>/dev/null || { echo "the game ended before it was asked to quit:"; cat "$data/out.txt"; exit 1; }
    kill -TERM "$pid"
    wait "$pid" || { echo "exit code $?:"; cat "$data/out.txt"; exit 1; }
    if grep -q '\[error\]' "$data/hivefall/hivefall.log"; then
        echo "errors were logged:"; cat "$data/hivefall/hivefall.log"; exit 1
    fi
}

# The profile as the preference file holds it: one JSON text inside the flat object.
stored() { sed -n 's/^[[:space:]]*"PlayerData": "\(.*\)",\{0,1\}$/\1/p' "$prefs" | sed 's/\\"/"/g'; }

new='{"PlayerWallet":{"Coins":{"CurrencyTypeID":0,"Amount":0},"Gems":{"CurrencyTypeID":1,"Amount":0}},'
new+='"SettingsData":{"SoundEnabled":true,"MusicEnabled":true,"VibrationsEnabled":true},'
new+='"LevelsProgressData":{"LevelProgress":0},"WeaponsProgress":{"EquippedWeapon":1,"UnlockedWeapons":[]},'
new+='"SkillsProgress":{"CollectedSkills":[]},"TutorialData":{"ShowedTutorials":[],'
new+='"IsInventoryFirstTutorialCompleted":false,"IsInventorySecondTutorialCompleted":false,'
new+='"IsTurorialChainCompleted":false}}'

run
[ "$(stored)" = "$new" ] || { echo "the first start stored:"; stored; echo "instead of:"; echo "$new"; exit 1; }

# A profile of a player who has coins and turned the sound off; a start that made a new profile would
# write the defaults over it.
sed -i 's/\\"Amount\\":0},\\"Gems\\"/\\"Amount\\":250},\\"Gems\\"/; s/\\"SoundEnabled\\":true/\\"SoundEnabled\\":false/' "$prefs"
changed=${new/\"Amount\":0\},\"Gems\"/\"Amount\":250\},\"Gems\"}
changed=${changed/\"SoundEnabled\":true/\"SoundEnabled\":false}
[ "$(stored)" = "$changed" ] || { echo "the test could not change the stored profile"; stored; exit 1; }
run
[ "$(stored)" = "$changed" ] || { echo "the second start did not keep the stored profile:"; stored; exit 1; }
[ "$(grep -c '"first_open"' "$data/hivefall/analytics.jsonl")" -eq 2 ] || { echo "first-open is sent at every start"; exit 1; }
[ "$(grep -c '"load:Level01:end"' "$data/hivefall/analytics.jsonl")" -eq 2 ] || { echo "the first level did not load"; exit 1; }
echo "the profile was stored and read back"
