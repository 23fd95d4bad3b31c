#!/usr/bin/env bash
# Runs the six programs of one bin folder as a user would, in a temporary folder:
# --version of each, one real job of each command-line program, and Stylar's
# refusal without a terminal.
#   usage: program_jobs.sh BIN_DIR FIXTURES_DIR [SUITE_VERSION [PROGRAM=FILE...]]
# With SUITE_VERSION, the first line of --version of the five programs but
# Stylar must name exactly that version, and a second line, where there is
# one, the suite's. PROGRAM=FILE: the program is installed as FILE of BIN_DIR (the
# package installs calendar as tagcalendar); it still names itself PROGRAM.
# Prints a FAIL line for each fault; exits 1 when there was one.
set -u
bin=$1 fixtures=$2 suite_version=${3:-}
declare -A file_of=()
for program in stylar texfill fontconv calendar velta facelist; do file_of[$program]=$bin/$program; done
for pair in "${@:4}"; do file_of[${pair%%=*}]=$bin/${pair#*=}; done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for program in stylar texfill fontconv calendar velta facelist; do
  file=${file_of[$program]}
  [ -x "$file" ] || { fail "no $program in $bin (as $(basename "$file"))"; continue; }
  out=$("$file" --version </dev/null 2>&1) || fail "$program --version exit code"
  first=${out%%$'\n'*}
  case "$first" in "$program "*) ;; *) fail "$program --version printed: $out" ;; esac
  if [ -n "$suite_version" ] && [ "$program" != stylar ] && [ "$first" != "$program $suite_version" ]; then
    fail "$program --version printed $first, not version $suite_version"
  fi
  # The suite's version on a second line, where the program gives one.
  if [ -n "$suite_version" ] && [ "$out" != "$first" ] && [ "${out#*$'\n'}" != "Document suite $suite_version" ]; then
    fail "$program --version printed $out, not the suite's version $suite_version on its second line"
  fi
done

cd "$work" || exit 1

stylar=${file_of[stylar]} texfill=${file_of[texfill]} fontconv=${file_of[fontconv]}
calendar=${file_of[calendar]} velta=${file_of[velta]} facelist=${file_of[facelist]}

if [ -x "$stylar" ]; then
  "$stylar" </dev/null >stylar.out 2>stylar.err && fail "stylar ran without a terminal"
  grep -q terminal stylar.err || fail "stylar without a terminal said: $(cat stylar.err)"
fi

if [ -x "$calendar" ]; then
  "$calendar" 2 1992 feb.txt >/dev/null || fail "calendar exit code"
  head -n 1 feb.txt | grep -q '^@MONTH = February 1992' || fail "calendar output"
fi

if [ -x "$texfill" ]; then
  printf 'greek.txt\n1\nn\nn\nn\n' | "$texfill" >/dev/null 2>&1 || fail "texfill exit code"
  size=$(stat -c %s greek.txt 2>/dev/null || echo 0)
  [ "$size" -ge 1000 ] || fail "texfill wrote $size bytes"
  # The script form with a seed: the same bytes to a file and to standard output.
  "$texfill" --length=2 --headline --seed=7 -o seeded.txt || fail "texfill --seed exit code"
  "$texfill" --length=2 --headline --seed=7 >seeded.out || fail "texfill --seed exit code"
  head -n 1 seeded.txt | grep -q '^HEADLINE GOES HERE' || fail "texfill --seed wrote no headline"
  cmp -s seeded.txt seeded.out || fail "texfill --seed: the same seed gave other bytes"
fi

if [ -x "$velta" ] && [ -f "$fixtures/model.chp" ]; then
  cp "$fixtures/model.chp" model.chp
  cp "$fixtures/second.chp" second.chp
  printf 'a' | "$velta" model second /HF* >velta.out 2>&1 || fail "velta exit code: $(cat velta.out)"
  [ -f second.\$HP ] || fail "velta left no backup"
  cmp -s second.\$HP "$fixtures/second.chp" || fail "velta backup differs from the old chapter"
fi

if [ -x "$facelist" ] && [ -f "$fixtures/fonts.wid" ]; then
  cp "$fixtures/fonts.wid" fonts.wid
  "$facelist" fonts >facelist.out 2>&1 || fail "facelist exit code: $(cat facelist.out)"
  [ -s FACELIST.TXT ] || fail "facelist wrote no FACELIST.TXT"
fi

afm=/usr/share/fonts/type1/urw-base35/NimbusRoman-Regular.afm
# A MacBinary II file whose resource fork holds a font of three POST
# resources ("%!T\r", the bytes 0A 90 FF, "\rend\r"), and its PFB.
fontconv_macbinary="
000554696d65730000000000000000000000000000000000000000000000000000000000000000000000000000000000
00000000000000000000000000000000004c57464e4153504600000000000000000000000000000000002e0000000000
000000000000000000000000000000000000000000000000000081812226000000000010000000000000000000000000
0000000601002521540d0000000502000a90ff0000000701000d656e640d000000000000000000000000000000000000
000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000
00000000000000000000000000000000"
fontconv_pfb=8001040000002521540d8002030000000a90ff8001050000000d656e640d8003
if [ -x "$fontconv" ] && [ -f "$afm" ]; then
  cp "$afm" times.afm
  # Metric conversion only: an empty answer at the outline prompt skips the outline.
  printf 'times.afm\ntimes.pfm\n\n' | "$fontconv" >fontconv.out 2>&1 || fail "fontconv exit code"
  [ -s times.pfm ] || fail "fontconv wrote no PFM: $(cat fontconv.out)"
  # One script-form conversion of each kind, the outline a small MacBinary II file.
  "$fontconv" --pfm -o script.pfm times.afm 2>fontconv.err || fail "fontconv --pfm: $(cat fontconv.err)"
  cmp -s script.pfm times.pfm || fail "fontconv --pfm differs from the dialogue's PFM"
  printf '%s' "$fontconv_macbinary" | xxd -r -p >times.bin
  "$fontconv" --pfb times.bin 2>fontconv.err || fail "fontconv --pfb: $(cat fontconv.err)"
  [ "$(xxd -p times.pfb | tr -d '\n')" = "$fontconv_pfb" ] || fail "fontconv --pfb wrote $(xxd -p times.pfb)"
  "$fontconv" --hex -o - times.bin >times.txt 2>fontconv.err || fail "fontconv --hex: $(cat fontconv.err)"
  [ "$(cat times.txt)" = "$(printf '%%!T\r0A90FF\rend\r')" ] || fail "fontconv --hex wrote $(cat times.txt)"
elif [ -x "$fontconv" ]; then
  echo "skipped: fontconv's job, for want of $afm (package fonts-urw-base35)"
fi

exit $((failures > 0))
