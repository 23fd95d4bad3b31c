#!/usr/bin/env bash
# Checks the suite's Debian package: lintian finds no error and no warning in
# it; it holds the six programs (calendar as tagcalendar, the name Debian's own
# calendar package leaves free), their gzipped manual pages, their bash
# completions (each completing the name it is installed as), the README,
# copyright and changelog; the changelog's newest entry is of the package's
# version and maintainer; it installs beside Debian's calendar package in a
# throwaway dpkg root, and no file of it is a file of a package installed on
# this machine; and the programs unpacked from it run.
#   usage: package_test.sh DEB FIXTURES_DIR CACHE_DIR
# Debian's calendar package is fetched with apt-get download into
# CACHE_DIR/debian and kept there; when it cannot be fetched, the check fails.
set -euo pipefail
deb=$(realpath "$1") fixtures=$(realpath "$2") cache=$3/debian
jobs_script=$(realpath "$(dirname "$0")/program_jobs.sh")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
mkdir "$scratch/tmp" "$root"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Installed name of each program, and the names the package must not take.
programs=(stylar texfill fontconv tagcalendar velta facelist)
taken_by_debian=(calendar)

# lintian leaves files of its own in TMPDIR, so it gets one that goes with the rest.
TMPDIR=$scratch/tmp lintian --fail-on error,warning "$deb" ||
  fail "lintian found an error or a warning in $deb"

dpkg-deb -x "$deb" "$root"
name=$(dpkg-deb -f "$deb" Package)
version=$(dpkg-deb -f "$deb" Version)
doc=$root/usr/share/doc/$name

for file in README.md copyright changelog.gz; do
  [ -s "$doc/$file" ] || fail "no $file in /usr/share/doc/$name"
done
completions=$root/usr/share/bash-completion/completions
for program in "${programs[@]}"; do
  [ -x "$root/usr/bin/$program" ] || fail "no program /usr/bin/$program"
  [ -s "$root/usr/share/man/man1/$program.1.gz" ] || fail "no manual page $program.1.gz"
  # Each completion completes the program under the name it is installed as.
  if [ -s "$completions/$program" ]; then
    registered=$(bash --norc --noprofile -c '. "$1" && complete -p' _ "$completions/$program")
    case "$registered" in
      "complete -F "*" $program") ;;
      *) fail "the bash completion $program registers: $registered" ;;
    esac
  else
    fail "no bash completion $program"
  fi
done
for program in "${taken_by_debian[@]}"; do
  [ ! -e "$root/usr/bin/$program" ] || fail "/usr/bin/$program is a name of Debian's"
  [ ! -e "$root/usr/share/man/man1/$program.1.gz" ] || fail "$program.1.gz is a name of Debian's"
  [ ! -e "$completions/$program" ] || fail "the bash completion $program is a name of Debian's"
done

if [ -s "$doc/changelog.gz" ]; then
  gzip -dc "$doc/changelog.gz" >"$scratch/changelog"
  for field in Version Maintainer; do
    want=$(dpkg-deb -f "$deb" $field)
    got=$(dpkg-parsechangelog -l "$scratch/changelog" -S $field) || got="(no entry that parses)"
    [ "$got" = "$want" ] || fail "the changelog's newest entry has $field $got, the package $want"
  done
fi

# Debian's calendar, then ours, into an empty dpkg database of their own.
# Unpacking is the step that refuses a file another package has; it runs no
# maintainer script, which could not run in the empty root.
mkdir -p "$cache"
debian_calendar=$(find "$cache" -maxdepth 1 -name 'calendar_*.deb' | sort | tail -n 1)
if [ -z "$debian_calendar" ]; then
  if (cd "$cache" && apt-get -q download calendar >"$scratch/download.log" 2>&1); then
    debian_calendar=$(find "$cache" -maxdepth 1 -name 'calendar_*.deb' | sort | tail -n 1)
  else
    sed 's/^/  /' "$scratch/download.log"
  fi
fi
if [ -z "$debian_calendar" ]; then
  fail "could not fetch Debian's calendar package (apt-get download calendar): the package" \
       "registry must be reachable, and its lists fetched (apt-get update)"
else
  dpkg_root=$scratch/dpkg-root
  mkdir -p "$dpkg_root/var/lib/dpkg/info" "$dpkg_root/var/lib/dpkg/updates"
  touch "$dpkg_root/var/lib/dpkg/status"
  if ! dpkg --root="$dpkg_root" --force-depends --force-not-root --log=/dev/null \
         --unpack "$debian_calendar" "$deb" >"$scratch/dpkg.log" 2>&1; then
    sed 's/^/  /' "$scratch/dpkg.log"
    fail "$(basename "$deb") does not unpack beside $(basename "$debian_calendar")"
  fi
  [ -x "$dpkg_root/usr/bin/calendar" ] && [ -x "$dpkg_root/usr/bin/tagcalendar" ] ||
    fail "after both packages, /usr/bin/calendar and /usr/bin/tagcalendar are not both there"
fi

# Our files against every file of the packages installed here (a folder may
# be shared). On a merged /usr, /bin/x and /usr/bin/x are the same file.
find /var/lib/dpkg/info -name '*.list' ! -name "$name.list" ! -name "$name:*.list" -print0 |
  xargs -0 -r cat | sort -u >"$scratch/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' >"$scratch/ours"
sed -E 's#^/usr/(bin|sbin|lib)/#/\1/#' "$scratch/ours" | cat - "$scratch/ours" | sort -u >"$scratch/ours_and_aliases"
clashes=$(comm -12 "$scratch/ours_and_aliases" "$scratch/installed")
if [ -n "$clashes" ]; then
  while IFS= read -r path; do
    fail "$path is also a file of $(dpkg -S "$path" 2>/dev/null | cut -d: -f1 | head -n 1)"
  done <<<"$clashes"
fi

"$jobs_script" "$root/usr/bin" "$fixtures" "$version" calendar=tagcalendar ||
  fail "the unpacked programs"

[ "$failures" -eq 0 ] &&
  echo "package $(basename "$deb"): lintian found nothing, it installs beside Debian's calendar, all programs ran"
exit $((failures > 0))
