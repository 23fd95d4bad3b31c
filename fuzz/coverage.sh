#!/usr/bin/env bash
# Line coverage of the programs' sources from replaying every fuzz target's
# inputs (its corpus in the tree, the inputs kept from faults, and the corpus
# a fuzz run grew, when FUZZ_BUILD is given) through a coverage build's
# replayers: the whole tree's report from all targets together, then each
# target alone on the files it exists for (the table below), then the lines
# not reached of each SOURCE named (a path from the tree's root).
#   usage: fuzz/coverage.sh [--min=PERCENT] COVERAGE_BUILD [FUZZ_BUILD] [-- SOURCE...]
# With --min, exits 1 when a target reaches less than PERCENT of the lines of
# one of its files, or a file of the table is missing, or a target of the
# build has no row.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
min=""
case "${1:-}" in --min=*) min=${1#--min=}; shift ;; esac
build=$(cd "$1" && pwd)
shift
fuzz_build=""
if [ $# -gt 0 ] && [ "$1" != -- ]; then
  fuzz_build=$(cd "$1" && pwd)
  shift
fi
[ "${1:-}" = -- ] && shift
shown=("$@")

# Each target and the files it exists for: the parsers of the input it is
# given. A renamed or new parser file belongs here, or --min fails.
table=(
  "calendar_parameters    calendar/parse_date.cpp calendar/command_line.cpp calendar/reform_places.cpp"
  "facelist_command_line  facelist/command_line.cpp facelist/table_name.cpp"
  "facelist_width_table   facelist/table_reader.cpp facelist/typeface_walk.cpp"
  "fontconv_afm           fontconv/afm_reader.cpp fontconv/line_reader.cpp fontconv/numbers.cpp
                         fontconv/glyph_names.cpp fontconv/kerning_pairs.cpp"
  "fontconv_apple_single  fontconv/apple_single.cpp"
  "fontconv_binhex        fontconv/binhex_text.cpp fontconv/binhex_fork.cpp"
  "fontconv_command_line  fontconv/command_line.cpp"
  "fontconv_macbinary     fontconv/macbinary.cpp"
  "fontconv_outline       fontconv/resource_fork.cpp fontconv/post_walk.cpp fontconv/outline_converter.cpp"
  "stylar_command_line    stylar/program/command_line.cpp stylar/report/report_options.cpp"
  "stylar_decoding        stylar/platform/document_decoder.cpp stylar/platform/utf8_sequence.cpp
                         stylar/platform/cp437_of.cpp stylar/platform/drawn_name.cpp"
  "stylar_keys            stylar/terminal/key_decoder.cpp"
  "stylar_markup          stylar/markup/block_marks.cpp stylar/markup/code_spans.cpp
                         stylar/markup/emphasis.cpp stylar/markup/html_parts.cpp
                         stylar/markup/line_rules.cpp stylar/markup/line_shape.cpp
                         stylar/markup/line_splitter.cpp stylar/markup/line_text.cpp
                         stylar/markup/link_texts.cpp stylar/markup/link_words.cpp
                         stylar/markup/marked_reader.cpp stylar/markup/markup_filter.cpp"
  "stylar_report          stylar/report/document_report.cpp stylar/report/report_format.cpp"
  "stylar_scanner         stylar/engine/sample_scanner.cpp stylar/engine/words.cpp
                         stylar/engine/sample_input.cpp"
  "texfill_answers        texfill/answer.cpp texfill/line_input.cpp"
  "texfill_command_line   texfill/command_line.cpp"
  "texfill_dialogue       texfill/texfill.cpp"
  "velta_chapter_stream   velta/chapter/chapter_stream.cpp"
  "velta_command_line     velta/command_line.cpp"
  "velta_transfer         velta/transfer/merge.cpp velta/transfer/chapter_names.cpp"
)

profiles="$build/coverage-profiles"
rm -rf "$profiles"
mkdir -p "$profiles"

# Each replayer over its inputs, into a profile of its own.
replayed=()
for replayer in "$build"/fuzz-replay/replay_*; do
  [ -x "$replayer" ] || continue
  name=${replayer##*/replay_}
  inputs=("$here/corpus/$name" "$here/regressions/$name")
  [ -n "$fuzz_build" ] && inputs+=("$fuzz_build/fuzz-work/$name/corpus")
  LLVM_PROFILE_FILE="$profiles/$name.profraw" "$replayer" "${inputs[@]}" >/dev/null ||
    { echo "the replay of $name failed" >&2; exit 2; }
  llvm-profdata merge -sparse "$profiles/$name.profraw" -o "$profiles/$name.profdata"
  replayed+=("$name")
done
[ ${#replayed[@]} -gt 0 ] || { echo "no replayers in $build/fuzz-replay" >&2; exit 2; }

objects=()
for name in "${replayed[@]}"; do objects+=(-object "$build/fuzz-replay/replay_$name"); done
llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles/all.profdata"
mapfile -t sources < <(cd "$root" && find stylar texfill fontconv calendar velta facelist \
  \( -path '*/tests' -o -path '*/bench' \) -prune -o -type f -name '*.cpp' ! -name main.cpp -print |
  sort)
llvm-cov report "${objects[@]:1}" -instr-profile="$profiles/all.profdata" \
  "${sources[@]/#/$root/}" 2>/dev/null | sed "s|$root/||"

# Lines and missed lines of FILE as the replayer of TARGET alone reaches them.
target_lines() {  # target_lines TARGET FILE
  llvm-cov report "$build/fuzz-replay/replay_$1" -instr-profile="$profiles/$1.profdata" \
    "$root/$2" 2>/dev/null | awk '$1 == "TOTAL" { print $8, $9 }'
}

short=0
echo
echo "== each target alone, on the files it exists for${min:+ (at least $min% of the lines)}"
printf '%-24s %-40s %7s %7s %8s\n' target file lines missed cover
declare -A listed=()
for row in "${table[@]}"; do
  read -r -d "" -a words <<<"$row" || true
  target=${words[0]}
  listed[$target]=1
  for file in "${words[@]:1}"; do
    mark=""
    if [ ! -f "$root/$file" ]; then
      printf '%-24s %-40s %s\n' "$target" "$file" "no such file"
      short=1
      continue
    fi
    if [ ! -x "$build/fuzz-replay/replay_$target" ]; then
      printf '%-24s %-40s %s\n' "$target" "$file" "no such target"
      short=1
      continue
    fi
    lines="" missed=""
    read -r lines missed < <(target_lines "$target" "$file") || true
    if [ -z "${lines:-}" ] || [ "$lines" -eq 0 ]; then
      printf '%-24s %-40s %s\n' "$target" "$file" "not linked into the target"
      short=1
      continue
    fi
    cover=$(awk -v l="$lines" -v m="$missed" 'BEGIN { printf "%.2f", 100 * (l - m) / l }')
    if [ -n "$min" ] && awk -v c="$cover" -v m="$min" 'BEGIN { exit !(c < m) }'; then
      mark="  < $min%"
      short=1
    fi
    printf '%-24s %-40s %7s %7s %7s%%%s\n' "$target" "$file" "$lines" "$missed" "$cover" "$mark"
  done
done
for name in "${replayed[@]}"; do
  if [ -z "${listed[$name]:-}" ]; then
    printf '%-24s %s\n' "$name" "has no row in the table of fuzz/coverage.sh"
    short=1
  fi
done

for source in "${shown[@]}"; do
  echo "== lines not reached in $source"
  llvm-cov show "${objects[@]:1}" -instr-profile="$profiles/all.profdata" "$root/$source" \
    2>/dev/null | awk -F'|' '$2 ~ /^ *0$/'
done

if [ -n "$min" ] && [ "$short" -ne 0 ]; then
  echo "coverage: a target reaches less than $min% of a file of its own, or the table is out of date" >&2
  exit 1
fi
exit 0
