#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the tree departs from .clang-format.
#   usage: check_format.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
clang_format=$1
cd "$2"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' '*.cc')
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f \
                         \( -name '*.cpp' -o -name '*.h' -o -name '*.cc' \) -print)
fi
existing=()
for f in "${files[@]}"; do [ -f "$f" ] && existing+=("$f"); done
report=$(printf '%s\0' "${existing[@]}" |
         xargs -0 -n 40 -P 4 "$clang_format" --style=file --dry-run -Werror 2>&1 || true)
bad=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u || true)
if [ -n "$bad" ]; then
  echo "not in the house style (run clang-format -i on them):" >&2
  sed 's/^/  /' <<<"$bad" >&2
  exit 1
fi
echo "${#existing[@]} files in the house style"
