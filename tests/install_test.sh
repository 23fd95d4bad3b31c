#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs each installed program once:
# --version for all, and one real job for each command-line program; their manual
# pages and bash completions are there.
set -u
build=$1 fixtures=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

for program in stylar texfill fontconv calendar velta facelist; do
  [ -f "$prefix/share/man/man1/$program.1" ] || fail "$program.1 not installed"
  [ -f "$prefix/share/bash-completion/completions/$program" ] ||
    fail "the bash completion of $program not installed"
done
"$(dirname "$0")/program_jobs.sh" "$prefix/bin" "$fixtures" || failures=$((failures + 1))

[ "$failures" -eq 0 ] && echo "installed programs: all ran"
exit $((failures > 0))
