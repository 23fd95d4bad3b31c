#!/usr/bin/env bash
# Checks the suite's Debian package: lintian finds no error in it; it holds the
# six programs, their gzipped manual pages, the README, copyright and changelog;
# the changelog's newest entry is of the package's version and maintainer; and
# the programs unpacked from it run.
#   usage: package_test.sh DEB FIXTURES_DIR
set -euo pipefail
deb=$1 fixtures=$(realpath "$2")
jobs_script=$(realpath "$(dirname "$0")/program_jobs.sh")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
mkdir "$scratch/tmp" "$root"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Warnings are printed, and allowed; an error fails the check. lintian leaves
# files of its own in TMPDIR, so it gets one that goes with the rest.
TMPDIR=$scratch/tmp lintian --fail-on error "$deb" || fail "lintian found an error in $deb"

dpkg-deb -x "$deb" "$root"
name=$(dpkg-deb -f "$deb" Package)
version=$(dpkg-deb -f "$deb" Version)
doc=$root/usr/share/doc/$name

for file in README.md copyright changelog.gz; do
  [ -s "$doc/$file" ] || fail "no $file in /usr/share/doc/$name"
done
for program in stylar texfill fontconv calendar velta facelist; do
  [ -s "$root/usr/share/man/man1/$program.1.gz" ] || fail "no manual page $program.1.gz"
done

if [ -s "$doc/changelog.gz" ]; then
  gzip -dc "$doc/changelog.gz" >"$scratch/changelog"
  for field in Version Maintainer; do
    want=$(dpkg-deb -f "$deb" $field)
    got=$(dpkg-parsechangelog -l "$scratch/changelog" -S $field) || got="(no entry that parses)"
    [ "$got" = "$want" ] || fail "the changelog's newest entry has $field $got, the package $want"
  done
fi

"$jobs_script" "$root/usr/bin" "$fixtures" "$version" || fail "the unpacked programs"

[ "$failures" -eq 0 ] && echo "package $(basename "$deb"): lintian found no error, all programs ran"
exit $((failures > 0))
