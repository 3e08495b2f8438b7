#!/usr/bin/env bash
# check_includes_test.sh SOURCE: runs scripts/check-includes on a small tree of its own, whose
# includes are written in every way that the preprocessor reads them.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/scripts" "$scratch/src"/{shell,data,battle,platform/desktop}
cp "$1/scripts/check-includes" "$scratch/scripts/"

cat >"$scratch/src/shell/kept.cpp" <<'CPP'
#include "shell/kept.h"

#include <vector>
  #include "data/units.h"
#  include "ui/widgets.h"
// #include "battle/arena.h" is only a comment
CPP
printf '#include "shell/kept.h"\n  #include "battle/arena.h"\n' >"$scratch/src/shell/indented.cpp"
printf '#include "shell/kept.h"\n# include "battle/arena.h"\n' >"$scratch/src/shell/spaced.cpp"
printf '#\tinclude "shell/home.h"\n' >"$scratch/src/data/tabbed.h"
printf '  #  include <sys/stat.h>\n' >"$scratch/src/data/system.cpp"
printf '  # include <SDL2/SDL.h>\n#include "battle/arena.h"\n' >"$scratch/src/platform/desktop/host.cpp"
printf '#include "shell/game.h"\n' >"$scratch/src/battle/arena.h"

if report=$("$scratch/scripts/check-includes" 2>&1); then
    echo "the strays went unnoticed" >&2
    exit 1
fi

expected=(
    'shell/indented.cpp:2:'
    'shell/spaced.cpp:2:'
    'data/tabbed.h:1:'
    'data/system.cpp:1:'
    'platform/desktop/host.cpp:2:'
)
for stray in "${expected[@]}"; do
    [[ $report == *"$stray"* ]] || { echo "missed $stray in: $report" >&2; exit 1; }
done
found=$(grep -c ':[0-9]*:' <<<"$report")
if ((found != ${#expected[@]})); then
    echo "expected ${#expected[@]} strays, found $found: $report" >&2
    exit 1
fi
