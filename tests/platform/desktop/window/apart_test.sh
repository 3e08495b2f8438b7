#!/usr/bin/env bash
# apart_test.sh WINDOW-TESTS: the presenter tests with an X server that cannot see the game's memory,
# as from another container, from the start or from a resize on. Run under xvfb-run. Skipped where
# the system gives no test memory of its own.
set -euo pipefail

# The right to take memory of one's own, which a user of one's own has where the system has not
# given it.
rights=()
unshare --ipc true 2>/dev/null || rights=(unshare --user --map-root-user)
"${rights[@]}" unshare --ipc true 2>/dev/null || exit 77

# alone TEST COMMAND...: runs the one window test that the name begins, with the command that goes
# before the tests. Each is skipped unless its variable is set.
alone() {
    local output
    output=$("${@:2}" "$tests" --gtest_filter="Presenter.$1*" 2>&1) || {
        echo "$output"
        exit 1
    }
    echo "$output"
    # A filter that matches nothing passes too.
    grep -q '^\[  PASSED  \] 1 test\.' <<<"$output"
}

tests=$1
alone ServerApart env PRESENTER_SERVER_APART=1 "${rights[@]}" unshare --ipc
alone ServerGoingApart env PRESENTER_SERVER_GOES_APART=1 "${rights[@]}"
