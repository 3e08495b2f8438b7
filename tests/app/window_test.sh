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

# A rehearsal in the driver taps each control of the route, and notes the middle of each.
route=(opening touchx skiptutorialbt claimticketsbt shownews.closebt gachacasebt gachabt1 gachabt)
declare -A middle
rehearse() {
    local control x y
    while read -r control x y; do middle[$control]="$x $y"; done < <(
        for control in "${route[@]}"; do printf 'tick 20\nclip %s\ntap %s\n' "$control"{,}; done |
            "$build/mirakosu-drive" --data-dir "$scratch/rehearsal" | python3 -c '
import json, sys
clips = [reply for reply in map(json.loads, sys.stdin) if "x" in reply]
for name, clip in zip(sys.argv[1:], clips):
    print(name, round(clip["x"] + clip["w"] / 2), round(clip["y"] + clip["h"] / 2))' "${route[@]}"
    )
    ((${#middle[@]} == ${#route[@]})) || fail "the rehearsal lost its way"
}

saved() {
    sed -n "s/^$1 //p" "$data/mirakosusave"
}

# start [COMMAND...]: starts the game, through the command if one is given.
start() {
    "$@" "$build/mirakosu" --data-dir "$data" &
    game=$!
    eventually "no window opened" find_window
}

place_of() {
    ldconfig -p | sed -n "s|^\s*$1 (libc6,x86-64) => ||p"
}

# stand_in FILE LIBRARY: starts the game with the file in the place of the library, and keeps what
# it says in `said`.
stand_in() {
    start unshare "${own[@]}" --mount sh -c \
        'said=$1 && mount --bind "$2" "$3" && shift 3 && exec "$@" 2>"$said"' - \
        "$scratch/said" "$1" "$(place_of "$2")"
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Mirakosu$')
}

# Clicks a control, in a window that shows the scene at half size between bars 80 high.
click() {
    local x y
    read -r x y <<<"${middle[$1]}"
    xdotool mousemove --window "$window" $((x / 2)) $((y / 2 + 80)) click 1
}

stop() {
    kill "-$1" "$game"
    wait "$game" || fail "exit code $? on SIG$1"
    game=
}

sound_comes_out() {
    [[ -f $SDL_DISKAUDIOFILE ]] && (($(tr -d '\0' <"$SDL_DISKAUDIOFILE" | wc -c) > 10000))
}

# Entering home submits scores, which the games service then keeps.
is_home() {
    grep -qs '^best:raid_levels' "$data/records"
}

skips_tutorial() {
    click skiptutorialbt
    [[ -f $data/mirakosusave ]]
}

has_won_a_prize() {
    (($(saved rarepulls) + $(saved superrarepulls) + $(saved ultrararepulls) + $(saved o60) == 1))
}

echo 'ads.colour = 1' >"$scratch/bad.toml"
cp "$build/mirakosu" "$scratch/alone"
"$build/mirakosu" --version | grep -q '^Mirakosu [0-9]' || fail "no version"
refuses --sideways "$build/mirakosu" --sideways
refuses http "$build/mirakosu" --server ftp://example.com
refuses ads.colour "$build/mirakosu" --data-dir "$data" --settings "$scratch/bad.toml"
refuses "missing asset" "$scratch/alone" --data-dir "$data"
refuses display env -u DISPLAY "$build/mirakosu" --data-dir "$data"

rehearse
start
refuses "already running" "$build/mirakosu" --data-dir "$data"
xdotool windowsize --sync "$window" 640 520
click opening
eventually "no music on the title" sound_comes_out
click touchx
eventually "home was not reached" is_home
eventually "the tutorial was not skipped" skips_tutorial
for control in "${route[@]:3}"; do click "$control"; done
eventually "the spin won nothing" has_won_a_prize
stop TERM
(($(saved o3) == 60 && $(saved o15) == 1)) || fail "the progress was not kept"

# With no sound device the game runs all the same.
SDL_AUDIODRIVER=none start
stop INT

# Without the sound library, or with one that lacks its functions, the game plays on in silence
# and says so once, naming what is missing.
own=()
unshare --mount true 2>/dev/null || own=(--user --map-root-user)
unshare "${own[@]}" --mount true 2>/dev/null || {
    echo "skipped the missing library: the system lends no mounts of one's own" >&2
    exit 0
}
stand_ins=(/dev/null "$(place_of libz.so.1)")
missing=(libSDL2_mixer-2.0.so.0 Mix_PlayChannel)
for case in 0 1; do
    data=$scratch/silent$case
    stand_in "${stand_ins[case]}" libSDL2_mixer-2.0.so.0
    xdotool windowsize --sync "$window" 640 520
    click opening
    click touchx
    eventually "home was not reached without the sound library" is_home
    stop INT
    said=$(<"$scratch/said")
    [[ $said == "mirakosu: playing without sound: "*"${missing[case]}"* && $said != *$'\n'* ]] ||
        fail "expected one line about ${missing[case]}, got: $said"
done
