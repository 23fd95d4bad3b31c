#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (or those named) for SECONDS each,
# as many at once as there are cores (or JOBS), and prints a table of what
# each did.
# Exits 1 when any target found something (its inputs are kept in
# BUILD/fuzz-work/NAME/findings/), 2 when a target could not run.
#   usage: fuzz/run.sh BUILD SECONDS [NAME...]
# The corpus each target grows is kept in BUILD/fuzz-work/NAME/corpus and goes
# on growing from run to run; the tree's fuzz/corpus/NAME is only read
# (fuzz/merge.sh brings what it grew back into the tree).
# A slow input gets less of the fuzzer's time than a quick one (its energy is
# scaled by its execution time), so that the few inputs that must read a
# long document do not set the pace of the whole run.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
shift 2

if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(find "$build/fuzz" -maxdepth 1 -type f -executable -printf '%f\n' | sort)
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 2; }

run_one() {  # run_one NAME: one target for the time given; its log in work/NAME/log
  local name=$1 work="$build/fuzz-work/$1"
  mkdir -p "$work/corpus" "$work/findings"
  rm -f "$work/findings"/*
  local options=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1
                 -entropic_scale_per_exec_time=1
                 -artifact_prefix="$work/findings/" -close_fd_mask=1)
  [ -f "$here/dict/$name.dict" ] && options+=(-dict="$here/dict/$name.dict")
  local seeds=()
  [ -d "$here/corpus/$name" ] && seeds+=("$here/corpus/$name")
  [ -d "$here/regressions/$name" ] && seeds+=("$here/regressions/$name")
  (cd "$work" && "$build/fuzz/$name" "${options[@]}" corpus "${seeds[@]}" >log 2>&1)
  echo $? >"$work/status"
}

jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
for name in "${targets[@]}"; do
  [ -x "$build/fuzz/$name" ] || { echo "no fuzz target $name in $build/fuzz" >&2; exit 2; }
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run_one "$name" &
done
wait

failed=0
printf '%-28s %14s %10s %10s %9s\n' target executions exec/s coverage findings
for name in "${targets[@]}"; do
  work="$build/fuzz-work/$name"
  log="$work/log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  findings=$(find "$work/findings" -type f | wc -l)
  status=$(cat "$work/status" 2>/dev/null || echo 1)
  if [ "$status" -ne 0 ] && [ "$findings" -eq 0 ]; then findings="?"; fi
  printf '%-28s %14s %10s %10s %9s\n' "$name" "${execs:-?}" "${rate:-?}" "${cov:-?}" "$findings"
  if [ "$findings" != 0 ]; then
    failed=1
    echo "  $name: see $log" >&2
    find "$work/findings" -type f -printf '  kept: %p\n' >&2
  fi
done
exit $failed
