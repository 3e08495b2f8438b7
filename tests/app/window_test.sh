#!/usr/bin/env bash
# window_test.sh BUILD: plays the real game in a real window, with real clicks. Run under xvfb-run.
set -euo pipefail

build=$1
scratch=$(mktemp -d)
data=$scratch/data
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/sound.raw
# The desktop's own libraries, D-Bus for one, keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
    for _ in {1..300}; do
        "${@:2}" && return
        sleep 0.2
    done
    fail "$1"
}

# refuses WORDS COMMAND...: the command fails, with one line that holds the words.
refuses() {
    local said
    if said=$("${@:2}" 2>&1); then fail "went ahead: ${*:2}"; fi
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "expected one line about '$1', got: $said"
}

drive() {
    printf '%s\n' "$@" | "$build/mirakosu-drive" --data-dir "$data"
}

# The scene's x and y in the middle of the clip that the last command describes.
middle() {
    drive "$@" | tail -1 | python3 -c '
import json, sys
clip = json.load(sys.stdin)
print(round(clip["x"] + clip["w"] / 2), round(clip["y"] + clip["h"] / 2))'
}

saved() {
    sed -n "s/^$1 //p" "$data/mirakosusave"
}

start() {
    "$build/mirakosu" --data-dir "$data" &
    game=$!
    eventually "no window opened" find_window
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Mirakosu$')
}

# Clicks a point of the scene, in a window that shows it at half size between bars 80 high.
click() {
    xdotool mousemove --window "$window" $(($1 / 2)) $(($2 / 2 + 80)) click 1
}

stop() {
    kill "-$1" "$game"
    wait "$game" || fail "exit code $? on SIG$1"
    game=
}

sound_comes_out() {
    [[ -f $SDL_DISKAUDIOFILE ]] && (($(tr -d '\0' <"$SDL_DISKAUDIOFILE" | wc -c) > 10000))
}

passes_boot() {
    click "${opening[@]}"
    sound_comes_out
}

# Entering home submits scores, which the games service then keeps.
reaches_home() {
    click "${title[@]}"
    grep -qs '^best:raid_levels' "$data/records"
}

echo 'ads.colour = 1' >"$scratch/bad.toml"
cp "$build/mirakosu" "$scratch/alone"
"$build/mirakosu" --version | grep -q '^Mirakosu [0-9]' || fail "no version"
refuses --sideways "$build/mirakosu" --sideways
refuses http "$build/mirakosu" --server ftp://example.com
refuses ads.colour "$build/mirakosu" --data-dir "$data" --settings "$scratch/bad.toml"
refuses "missing asset" "$scratch/alone" --data-dir "$data"
refuses display env -u DISPLAY "$build/mirakosu" --data-dir "$data"

read -ra opening < <(middle 'clip opening')
read -ra title < <(middle 'tap opening' 'set tutorial 25 o3 777' 'clip touchx')

start
refuses "already running" "$build/mirakosu" --data-dir "$data"
xdotool windowsize --sync "$window" 640 520
eventually "no music on the title" passes_boot
eventually "home was not reached" reaches_home
stop TERM
(($(saved o3) >= 777 && $(saved o15) == 1)) || fail "the progress was not kept"

# With no sound device the game runs all the same.
SDL_AUDIODRIVER=none start
stop INT
