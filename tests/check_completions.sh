#!/usr/bin/env bash
# Completes words with each program's bash completion, sourced into a bash
# without bash-completion's helpers, in a folder of known files, and
# compares what it offers with the table below. With CALENDAR, the country
# codes offered for --reform are those calendar --help lists.
#   usage: check_completions.sh COMPLETIONS_DIR [CALENDAR]
set -uo pipefail
completions=$(cd "$1" && pwd) calendar=${2:+$(realpath "$2")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir "$work/files"
cd "$work/files" || exit 1
touch harbour.txt notes "two words.txt" fonts.wid FONTS2.WID model.chp Second.CHP times.afm \
  TIMES2.AFM outline.bin
mkdir sub

# What the completion of PROGRAM offers for the words, the last the one
# completed, one a line, sorted; with what it wrote on standard error.
offered() {  # offered WORD...
  bash --norc --noprofile -c '
    set -u
    . "$1/$2"
    shift
    COMP_WORDS=("${@:2}")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}" COMP_POINT=${#COMP_LINE}
    spec=$(complete -p "$1") || exit 1
    function=${spec#*-F } function=${function%% *}
    "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}" >/dev/null
    printf "%s\n" "${COMPREPLY[@]}"' _ "$completions" "$1" "$1" "${@:2}" | LC_ALL=C sort
}

# Each case: the words as bash hands them to a completion (COMP_WORDBREAKS
# splits "--kind=ea" into "--kind" "=" "ea"; '' is the empty word being
# completed), then "=>" and what is offered, in byte order ("" for nothing).
while IFS= read -r line; do
  [ -z "$line" ] && continue
  words_text=${line%% => *} want=${line#* => }
  eval "words=($words_text)"
  eval "wanted=($want)"
  got=$(offered "${words[@]}" 2>"$work/err")
  expected=$(for w in "${wanted[@]}"; do [ -n "$w" ] && printf '%s\n' "$w"; done | LC_ALL=C sort)
  [ "$got" = "$expected" ] || fail "$words_text: offered [$(echo $got)], not [$(echo $expected)]"
  [ -s "$work/err" ] && fail "$words_text: said on standard error: $(cat "$work/err")"
done <<'CASES'
stylar '' => --help --markup --report --version
stylar --re => --report
stylar h => ""
stylar --report --k => --kind=
stylar --report --kind = '' => all ease interest negativity
stylar --report --kind = ne => negativity
stylar --report --kind = ease, => ease,interest ease,negativity
stylar --report --kind = ease,negativity, => ease,negativity,interest
stylar --report --kind=ease,in => --kind=ease,interest
stylar --report --kind i => interest
stylar --report --samples = '' => all
stylar --report --samples = 5 => ""
stylar --report --fail-under = '' => ""
stylar --report --json --s => --samples=
stylar --report --json h => harbour.txt
stylar --report t => times.afm "two words.txt"
stylar --report '' => FONTS2.WID Second.CHP TIMES2.AFM fonts.wid harbour.txt model.chp notes outline.bin sub times.afm "two words.txt"
stylar --report -- --m => ""
texfill '' => --headline --help --length= --seed= --spacing --version -o
texfill --le => --length=
texfill --length = '' => ""
texfill --headline --s => --seed= --spacing
texfill -o h => harbour.txt
fontconv '' => --help --hex --pfb --pfm --version
fontconv --pfm '' => TIMES2.AFM sub times.afm
fontconv --pfm t => times.afm
fontconv --pfm - => --codepage=1252 --force -o
fontconv --pfm --codepage = '' => 1252
fontconv --pfm --codepage=1 => --codepage=1252
fontconv --pfm -o h => harbour.txt
fontconv --pfb o => outline.bin
fontconv --hex -- => --force
fontconv --hex '' => FONTS2.WID Second.CHP TIMES2.AFM fonts.wid harbour.txt model.chp notes outline.bin sub times.afm "two words.txt"
calendar '' => april august december february january july june march may november october september
calendar ma => march may
calendar Jan => january
calendar - => --help --reform= --version --year
calendar --reform = g => gb gr gregorian
calendar --reform = G => GB GR
calendar --reform = j => jp julian
calendar --reform=r => --reform=ro --reform=ru
calendar --reform = GB se => september
calendar --reform = GB - => --help --reform= --version --year
calendar sep '' => ""
calendar sep 1752 h => harbour.txt
calendar sep 1752 out.txt '' => ""
calendar --year '' => ""
calendar --year 1918 h => harbour.txt
calendar --year = 1918 h => harbour.txt
calendar --reform = RU --year 1918 n => notes
velta '' => Second.CHP model.chp sub
velta m => model.chp
velta model.chp S => Second.CHP
velta model.chp Second.CHP '' => ""
velta --h => --help
facelist '' => FONTS2.WID fonts.wid sub
facelist F => FONTS2.WID
facelist fonts.wid '' => ""
facelist --v => --version
CASES

# Each file registers its program's completion, and only that.
for program in stylar texfill fontconv calendar velta facelist; do
  registered=$(bash --norc --noprofile -c '. "$1"; complete -p' _ "$completions/$program")
  [ "$registered" = "complete -F _docsuite_$program $program" ] ||
    fail "completions/$program registers: $registered"
done

if [ -n "$calendar" ]; then
  listed=$("$calendar" --help | grep -oE '\b[A-Z]{2} [0-9]{4}-[0-9]{2}-[0-9]{2}' | cut -c1-2 | sort)
  codes=$(offered calendar --reform = '' | grep -E '^[A-Z]{2}$')
  [ -n "$listed" ] && [ "$codes" = "$listed" ] ||
    fail "--reform offers the codes [$(echo $codes)], calendar --help lists [$(echo $listed)]"
fi

[ "$failures" -eq 0 ] && echo "completions: every case offered what it should"
exit $((failures > 0))
