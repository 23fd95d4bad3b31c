#!/usr/bin/env bash
# Merges the corpus that fuzz runs grew (BUILD/fuzz-work/NAME/corpus) back
# into the tree's fuzz/corpus/NAME, minimised: the seeds made by hand (any
# name but the 40 hexadecimal digits libFuzzer gives an input) all stay, and
# of the grown inputs and those already kept, only the ones that reach
# something the others do not (libFuzzer's -merge=1) are kept, under
# libFuzzer's names. Every target of the build, or those named.
#   usage: fuzz/merge.sh BUILD [NAME...]
# Exits 2 when a target could not be merged (its log is named).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
shift
if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(find "$build/fuzz" -maxdepth 1 -type f -executable -printf '%f\n' | sort)
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 2; }

grown_name='^[0-9a-f]{40}$'
count() { find "$1" -maxdepth 1 -type f 2>/dev/null | wc -l; }

failed=0
for name in "${targets[@]}"; do
  target=$build/fuzz/$name kept=$here/corpus/$name work=$build/fuzz-work/$name
  [ -x "$target" ] || { echo "no fuzz target $name in $build/fuzz" >&2; failed=2; continue; }
  mkdir -p "$kept" "$work"
  before=$(count "$kept")
  merged=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-merge-XXXXXX")
  find "$kept" -maxdepth 1 -type f -printf '%f\n' | grep -Ev "$grown_name" |
    while read -r seed; do cp "$kept/$seed" "$merged/"; done
  inputs=("$kept")
  [ -d "$work/corpus" ] && inputs+=("$work/corpus")
  if (cd "$work" && "$target" -merge=1 -timeout=5 -rss_limit_mb=2048 -close_fd_mask=1 \
        "$merged" "${inputs[@]}" >merge.log 2>&1); then
    find "$kept" -maxdepth 1 -type f -printf '%f\n' | grep -E "$grown_name" |
      while read -r input; do rm -f "$kept/$input"; done
    find "$merged" -maxdepth 1 -type f -printf '%f\n' | grep -E "$grown_name" |
      while read -r input; do cp "$merged/$input" "$kept/"; done
    printf '%-28s %6s inputs kept (%s before)\n' "$name" "$(count "$kept")" "$before"
  else
    echo "$name: the merge failed, fuzz/corpus/$name left as it was; see $work/merge.log" >&2
    failed=2
  fi
  rm -rf "$merged"
done
exit $failed
