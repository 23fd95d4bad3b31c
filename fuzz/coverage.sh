#!/usr/bin/env bash
# Line coverage of the programs' sources from replaying every fuzz target's
# inputs (its seeds, the inputs kept from faults, and the corpus a fuzz run
# grew, when FUZZ_BUILD is given) through a coverage build's replayers; then
# the lines not reached of each SOURCE named (a path from the tree's root).
#   usage: fuzz/coverage.sh COVERAGE_BUILD [FUZZ_BUILD] [-- SOURCE...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=$(cd "$1" && pwd)
shift
fuzz_build=""
if [ $# -gt 0 ] && [ "$1" != -- ]; then
  fuzz_build=$(cd "$1" && pwd)
  shift
fi
[ "${1:-}" = -- ] && shift
shown=("$@")
profiles="$build/coverage-profiles"
rm -rf "$profiles"
mkdir -p "$profiles"

objects=()
for replayer in "$build"/fuzz-replay/replay_*; do
  name=${replayer##*/replay_}
  inputs=("$here/corpus/$name" "$here/regressions/$name")
  [ -n "$fuzz_build" ] && inputs+=("$fuzz_build/fuzz-work/$name/corpus")
  LLVM_PROFILE_FILE="$profiles/$name.profraw" "$replayer" "${inputs[@]}" >/dev/null
  objects+=(-object "$replayer")
done
llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles/all.profdata"
mapfile -t sources < <(cd "$root" && find stylar texfill fontconv calendar velta facelist \
  -path '*/tests' -prune -o -type f -name '*.cpp' ! -name main.cpp -print | sort)
llvm-cov report "${objects[@]:1}" -instr-profile="$profiles/all.profdata" \
  "${sources[@]/#/$root/}" 2>/dev/null | sed "s|$root/||"
for source in "${shown[@]}"; do
  echo "== lines not reached in $source"
  llvm-cov show "${objects[@]:1}" -instr-profile="$profiles/all.profdata" "$root/$source" \
    2>/dev/null | awk -F'|' '$2 ~ /^ *0$/'
done
