#!/usr/bin/env bash
# Fails when a place that shows a version departs from the one the build sets
# (the top CMakeLists.txt): the header of each manual page (its fourth field,
# whatever words come before the version), the newest entry of the package's
# changelog, and the first line of each program's --version. Stylar's page and
# program carry Stylar's own version, everything else the suite's.
#   usage: check_versions.sh SUITE_VERSION STYLAR_VERSION SOURCE_DIR [NAME=PROGRAM...]
set -uo pipefail
suite_version=$1 stylar_version=$2 source_dir=$3
shift 3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
version_of() { [ "$1" = stylar ] && echo "$stylar_version" || echo "$suite_version"; }

# The arguments of a .TH line, one a line; a quoted one may hold spaces.
th_fields() {
  awk '{
    sub(/^\.TH[ \t]+/, "")
    while (length($0) > 0) {
      if (substr($0, 1, 1) == "\"") {
        rest = substr($0, 2); end = index(rest, "\"")
        if (end == 0) end = length(rest) + 1
        print substr(rest, 1, end - 1); $0 = substr(rest, end + 1)
      } else {
        match($0, /^[^ \t]+/); print substr($0, 1, RLENGTH); $0 = substr($0, RLENGTH + 1)
      }
      sub(/^[ \t]+/, "")
    }
  }' <<<"$1"
}

pages=0
for page in "$source_dir"/man/*.1; do
  [ -f "$page" ] || continue
  pages=$((pages + 1))
  name=$(basename "$page" .1) want=$(version_of "$name")
  header=$(grep -m1 '^\.TH' "$page") || { fail "$page has no .TH line"; continue; }
  mapfile -t fields < <(th_fields "$header")
  source_field=${fields[3]:-}
  [ "${source_field##* }" = "$want" ] ||
    fail "man/$name.1: its header names \"$source_field\", the build version $want"
done
[ "$pages" -gt 0 ] || fail "no manual pages in $source_dir/man"

newest=$(head -n 1 "$source_dir/packaging/changelog")
entry=$(sed -nE 's/^[^ ]+ \(([^)]*)\).*/\1/p' <<<"$newest")
[ "$entry" = "$suite_version" ] ||
  fail "packaging/changelog: the newest entry is of version ${entry:-(none)}, the build $suite_version"

for pair in "$@"; do
  name=${pair%%=*} program=${pair#*=} want=$(version_of "${pair%%=*}")
  first=$("$program" --version </dev/null 2>/dev/null | head -n 1)
  [ "$first" = "$name $want" ] || fail "$name --version begins \"$first\", not \"$name $want\""
done

[ "$failures" -eq 0 ] && echo "$pages manual pages, the changelog and $# programs: suite $suite_version, stylar $stylar_version"
exit $((failures > 0))
