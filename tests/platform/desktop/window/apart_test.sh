#!/usr/bin/env bash
# apart_test.sh WINDOW-TESTS: the presenter tests with an X server that cannot see the game's memory,
# as from another container. Run under xvfb-run. Skipped where the system gives no test memory of
# its own.
set -euo pipefail

unshare --ipc true 2>/dev/null || exit 77
export PRESENTER_SERVER_APART=1
exec unshare --ipc "$1" --gtest_filter='Presenter.ServerApart*' --gtest_brief=1
