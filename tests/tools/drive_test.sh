#!/usr/bin/env bash
# drive_test.sh BUILD: tries the script driver's refusals, its ways of ending and the save it leaves.
set -euo pipefail

drive=$1/mirakosu-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Prints the reply to the last of the commands.
play() {
    printf '%s\n' 'tap opening' "$@" | "$drive" --data-dir "$data" | tail -n 1
}

expect() {
    [[ $3 == *"$2"* ]] && return
    echo "$1: expected $2 in $3" >&2
    exit 1
}

for refused in 'dance' 'tick -1' 'tap nothing' 'tap homebt' 'goto nowhere' 'random 1' 'get o201'; do
    expect "$refused" '"ok":false' "$(play "$refused")"
done
expect 'a refusal changes nothing' '"o3":0' "$(play 'set o3 5 o201 5' 'get o3')"

play 'set tutorial 25 o3 7' >/dev/null
expect 'the end of the input saves' '"o3":7' "$(play 'get o3')"

coproc game { exec "$drive" --data-dir "$data"; }
running=$!
printf '%s\n' 'tap opening' 'set o3 8' >&"${game[1]}"
read -r <&"${game[0]}"
read -r <&"${game[0]}"
expect 'a second game' 'already running' "$("$drive" --data-dir "$data" 2>&1 </dev/null)"
kill -TERM "$running"
wait "$running"
expect 'a signal saves' '"o3":8' "$(play 'get o3')"

expect 'a refused write stays pending' '"savegame":2' \
    "$(ulimit -f 1 && play 'set o3 9 savegame 2' 'tick' 'get savegame')"
expect 'a refused write leaves the old save' '"o3":8' "$(play 'get o3')"

# Without the HTTP library every request fails as with no network, and the driver says so once.
own=()
unshare --mount true 2>/dev/null || own=(--user --map-root-user)
unshare "${own[@]}" --mount true 2>/dev/null || {
    echo "skipped the missing library: the system lends no mounts of one's own" >&2
    exit 0
}
curl=$(ldconfig -p | sed -n 's|^\s*libcurl.so.4 (libc6,x86-64) => ||p')
upload=('tap touchx' tick 'tap skiptutorialbt' tick 'tap claimticketsbt' tick 'tap shownews.closebt'
    'tap optionsbt' tick 'tap transferbtz' tick 'tap transferbt' net 'tap transferbt' net)
rm -rf "${data:?}"/*
replies=$(printf '%s\n' 'tap opening' tick "${upload[@]}" 'clip transfer' |
    unshare "${own[@]}" --mount sh -c 'mount --bind /dev/null "$1" && shift && exec "$@"' - \
        "$curl" "$drive" --data-dir "$data" --server http://127.0.0.1:9 2>"$data/said")
expect 'an upload without the HTTP library' '"text":"Could not connect"' "$(tail -n 1 <<<"$replies")"
said=$(<"$data/said")
[[ $said == 'mirakosu: playing offline: '*libcurl.so.4* && $said != *$'\n'* ]] || {
    echo "expected one line about libcurl.so.4, got: $said" >&2
    exit 1
}
