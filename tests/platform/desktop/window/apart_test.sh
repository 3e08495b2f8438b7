#!/usr/bin/env bash
# apart_test.sh WINDOW-TESTS: the presenter tests with an X server that cannot see the game's memory,
# as from another container. Run under xvfb-run. Skipped where the system gives no test memory of
# its own.
set -euo pipefail

apart=(unshare --ipc)
"${apart[@]}" true 2>/dev/null || apart=(unshare --user --map-root-user --ipc)
"${apart[@]}" true 2>/dev/null || exit 77
output=$(PRESENTER_SERVER_APART=1 "${apart[@]}" "$1" --gtest_filter='Presenter.ServerApart*' 2>&1) || {
    echo "$output"
    exit 1
}
echo "$output"
# A filter that matches nothing passes too.
grep -q '^\[  PASSED  \] 1 test\.' <<<"$output"
