#!/usr/bin/env bash
# Fails, listing the offending lines, when an include climbs out of its folder
# ("../" anywhere in the tree) or a program's own code includes from a tests/
# folder. Test code may use a program's test support: anything under a tests/
# or bench/ folder, and everything under fuzz/, bench/ and tests/ at the top.
# With BUILD, the compiler's dependency files of the build (OBJECT.o.d, as
# CMake's Makefiles keep them) are read as well, so that a header of a tests/
# folder reached through an include root, under a name without "tests/", is
# found too.
#   usage: check_includes.sh SOURCE_DIR [BUILD]
set -euo pipefail
cd "$1"
build=${2:-}
programs='stylar|texfill|fontconv|calendar|velta|facelist'

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- \
                         '*.cpp' '*.h' '*.cc' '*.hpp' '*.inc')
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f \
                         \( -name '*.cpp' -o -name '*.h' -o -name '*.cc' -o -name '*.hpp' \
                            -o -name '*.inc' \) -printf '%P\n')
fi

# A program's own code: under a program's folder, and in no tests/ or bench/ folder.
is_program_code() {
  [[ "$1" =~ ^($programs)/ ]] && ! [[ "/$1" =~ /(tests|bench)/ ]]
}

climbing=() from_tests=()
existing=()
for file in "${files[@]}"; do [ -f "$file" ] && existing+=("$file"); done
# FILE LINE TARGET for each include, then the line as written.
while IFS=$'\t' read -r file line target text; do
  if [[ "/$target/" == */../* ]]; then
    climbing+=("$file:$line: $text")
  elif is_program_code "$file" && [[ "/$target" == */tests/* ]]; then
    from_tests+=("$file:$line: $text")
  fi
done < <(printf '%s\0' "${existing[@]}" | xargs -0 -r awk '
  /^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/ {
    target = $0
    sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/, "", target)
    sub(/[">].*/, "", target)
    print FILENAME "\t" FNR "\t" target "\t" $0
  }')

# The build's dependency files: OBJECT: SOURCE HEADER... for each object made.
# Only a program's own sources that reach into a tests/ folder of the tree count.
if [ -n "$build" ] && [ -d "$build" ]; then
  root=$(pwd -P)
  while IFS=' ' read -r source header; do
    source=$(realpath -m "$source") header=$(realpath -m "$header")
    source=${source#"$root"/} header=${header#"$root"/}
    if is_program_code "$source" && [[ "/$header" == */tests/* ]]; then
      from_tests+=("$source: compiled with $header")
    fi
  done < <(find "$build" -path '*/CMakeFiles/*' -name '*.o.d' -print0 2>/dev/null |
           xargs -0 -r awk -v root="$root/" '
             FNR == 1 { source = "" }
             {
               sub(/\\$/, "")
               for (i = 1; i <= NF; i++) {
                 if ($i ~ /:$/) continue
                 if (source == "") { source = $i; if (source ~ /\/(tests|bench)\//) nextfile; continue }
                 if (index($i, root) == 1 && $i ~ /\/tests\//) print source, $i
               }
             }')
fi

status=0
if [ ${#climbing[@]} -gt 0 ]; then
  echo "includes that climb out of their folder with ../ (include from the layer's own root):" >&2
  printf '  %s\n' "${climbing[@]}" >&2
  status=1
fi
if [ ${#from_tests[@]} -gt 0 ]; then
  echo "a program's own code includes from a tests/ folder (test code is for tests, fuzz/ and bench/):" >&2
  printf '  %s\n' "${from_tests[@]}" | sort -u >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "${#files[@]} files: no include climbs out of its folder or into tests/"
exit $status
