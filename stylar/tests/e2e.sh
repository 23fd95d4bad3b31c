#!/usr/bin/env bash
# End-to-end tests of the built stylar in a real terminal: tmux at 80 x 25
# runs a shell, the shell runs stylar, and the screen is read back.
#   e2e.sh STYLAR CASE     (cases: see the end of this file)
set -u
STYLAR=$(readlink -f "$1")
CASE=$2
export LC_ALL=C.UTF-8 LANG=C.UTF-8

WORK=$(mktemp -d "${TMPDIR:-/tmp}/stylar-e2e-XXXXXX")
SOCKET="stylar-e2e-$$"
TMUX_CMD=(tmux -u -L "$SOCKET" -f /dev/null)
FAILS=0
# How long a wait lasts before it fails, in steps of 0.05 s: generous, since
# the tests also run beside builds and sanitized programs start slowly.
STEPS=400

cleanup() {
  "${TMUX_CMD[@]}" kill-server 2>/dev/null
  rm -rf "$WORK" 2>/dev/null || { sleep 0.5; rm -rf "$WORK"; }
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- screen ---"
  screen_text | cat -n
  FAILS=$((FAILS + 1))
}

# Starts a shell with a known prompt in $1 (default $WORK) at 80 x 25.
start_shell() {
  local dir=${1:-$WORK}
  "${TMUX_CMD[@]}" new-session -d -s e2e -x 80 -y 25 -c "$dir" \
    "env -i PATH=/usr/bin:/bin HOME=$WORK HISTFILE=/dev/null TERM=${E2E_TERM:-screen} LC_ALL=C.UTF-8 PS1='PROMPT\$ ' bash --norc --noprofile -i"
  wait_for 'PROMPT\$' 1 || fail "no shell prompt"
  PANE_PID=$("${TMUX_CMD[@]}" display -p -t e2e '#{pane_pid}')
}

# The program the pane's shell runs now (its child), or nothing.
program_pid() {
  local children
  children=$(cat "/proc/$PANE_PID/task/$PANE_PID/children" 2>/dev/null) || children=
  if [ -z "$children" ]; then
    children=$(awk -v ppid="$PANE_PID" '$4 == ppid { print $1; exit }' /proc/[0-9]*/stat 2>/dev/null)
  fi
  printf '%s' "${children%% *}"
}

# Waits until the program sleeps in its keyboard wait. Stylar empties the
# keyboard when a box opens or closes: a key typed while it is still busy
# there would be thrown away, so keys are typed only when it waits for one.
wait_reading() {
  local pid stat state wchan i
  pid=$(program_pid)
  [ -n "$pid" ] || return 0
  for i in $(seq $STEPS); do
    stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 0  # it has ended
    stat=${stat##*) }
    state=${stat%% *}
    wchan=$(cat "/proc/$pid/wchan" 2>/dev/null) || wchan=
    # Asleep, and not in a write to the terminal: it can only be the wait
    # (emptying the keyboard polls without sleeping).
    if [ "$state" = S ] && [[ "$wchan" != *write* && "$wchan" != *wait_woken* ]]; then
      return 0
    fi
    sleep 0.02
  done
}

keys() {
  [ -n "${PANE_PID:-}" ] && wait_reading
  "${TMUX_CMD[@]}" send-keys -t e2e "$@"
}
run() { keys -l "$1"; keys Enter; }
screen_text() { "${TMUX_CMD[@]}" capture-pane -p -t e2e; }

# The text at row, col (1-based) of the given length.
text_at() {
  local row=$1 col=$2 len=$3 line
  line=$(screen_text | sed -n "${row}p")
  line="${line}$(printf '%*s' 80 '')"
  printf '%s' "${line:$((col - 1)):$len}"
}

# Waits until the regex matches row (or any row when row is 0).
wait_for() {
  local pattern=$1 row=${2:-0} i
  for i in $(seq $STEPS); do
    if [ "$row" = 0 ]; then
      screen_text | grep -Eq -- "$pattern" && return 0
    else
      screen_text | sed -n "${row}p" | grep -Eq -- "$pattern" && return 0
    fi
    sleep 0.05
  done
  return 1
}

# Waits until the regex matches no row any more (an alert has closed; it
# throws away keys typed before it is gone).
wait_gone() {
  for i in $(seq $STEPS); do
    screen_text | grep -Eq -- "$1" || return 0
    sleep 0.05
  done
  fail "still on the screen: $1"
}

# Checks the text at row, col.
expect_at() {
  local row=$1 col=$2 want=$3 got
  wait_for "" 0
  for i in $(seq $STEPS); do
    got=$(text_at "$row" "$col" "${#want}")
    [ "$got" = "$want" ] && return 0
    sleep 0.05
  done
  fail "row $row col $col: want '$want', got '$got'"
}

start_stylar() {
  start_shell "${1:-$WORK}"
  run "'$STYLAR'; echo rc=\$?"
  expect_at 4 28 "A Writing Style Evaluator"
}

expect_title() {
  expect_at 4 28 "A Writing Style Evaluator"
  expect_at 10 24 "Stylar"
  expect_at 10 51 "Stylar"
  expect_at 12 21 "Evaluates For"
  expect_at 18 22 "Version 1.2"
  expect_at 21 18 "Tarnfield Software"
  expect_at 19 50 "Enter ◄─┘"
  expect_at 1 1 "╔══"
}

expect_main_screen() {
  expect_at 2 7 " FILE OPTIONS "
  expect_at 2 22 " EVALUATE "
  expect_at 2 37 " F1=HELP "
  expect_at 2 52 " ESC=QUIT "
  expect_at 6 15 "Evaluation  :"
  expect_at 7 15 "Remarks     :"
  expect_at 8 15 "0   10   20   30   40   50   60   70   80   90   100"
  expect_at 13 37 "Comment"
}

# The exit screen, the exit code 0 and the prompt from row 21 on.
expect_exit_screen() {
  expect_at 8 37 "Stylar"
  expect_at 10 34 "Version 1.2"
  expect_at 11 31 "Tarnfield Software"
  wait_for '^rc=0' 21 || fail "no rc=0 on row 21"
  wait_for '^PROMPT\$' 22 || fail "no prompt on row 22"
  terminal_is_sane
}

# The terminal is back in its normal modes: canonical input with echo.
terminal_is_sane() {
  run "stty -a | tr ' ;' '\n\n' | grep -xE -- '-?(icanon|echo|icrnl|isig)' | tr '\n' ' '; echo MODES"
  wait_for '^icrnl isig icanon echo *MODES' 0 || fail "terminal not restored"
}

case_title_and_exit() {
  start_stylar
  expect_title
  keys F1
  expect_at 6 36 " ► Help ◄ "
  expect_at 20 31 " [Esc To Continue] "
  expect_at 8 16 "    Stylar only evaluates ASCII text files, and no"
  expect_at 4 28 "A Writing Style Evaluator"
  keys Escape
  expect_at 10 24 "Stylar"
  keys Escape
  expect_exit_screen
}

case_menus_help_quit() {
  start_stylar
  keys Enter
  expect_main_screen
  expect_at 24 7 "Current File : $WORK/*.*"
  keys Enter
  expect_at 5 7 " CHANGE DIRECTORY "
  expect_at 6 7 " SELECT FILE      "
  expect_at 7 7 " VIEW FILE        "
  expect_at 2 52 " ESC=CONTINUE "
  keys Escape
  expect_at 5 7 "                  "
  expect_at 2 52 " ESC=QUIT "
  keys Right Enter
  expect_at 5 22 " READING EASE   "
  expect_at 6 22 " HUMAN INTEREST "
  expect_at 7 22 " NEGATIVITY     "
  keys Enter
  expect_at 13 31 "File not selected!"
  keys Escape
  wait_gone "File not selected!"
  expect_at 5 22 " READING EASE   "
  keys Escape F1
  expect_at 6 36 " ► Help ◄ "
  expect_at 8 16 "   Select a directory and/or file for text evalua-"
  expect_at 2 52 " ESC=CONTINUE "
  keys Escape
  expect_at 2 52 " ESC=QUIT "
  keys Escape
  expect_at 10 27 "Do you want to quit Stylar?"
  expect_at 12 37 "[Y]/[N]"
  keys n
  expect_at 2 52 " ESC=QUIT "
  keys Escape
  expect_at 10 27 "Do you want to quit Stylar?"
  keys y
  expect_exit_screen
}

case_no_terminal() {
  local out err rc
  out=$("$STYLAR" </dev/null 2>"$WORK/err"); rc=$?
  [ "$rc" = 1 ] || fail "stdin not a terminal: exit $rc"
  [ -z "$out" ] || fail "stdin not a terminal: wrote to stdout"
  [ "$(wc -l <"$WORK/err")" = 1 ] || fail "stdin not a terminal: not one line on stderr"
  start_shell
  run "'$STYLAR' | od -c | wc -l > out.txt 2> err.txt; echo rc=\${PIPESTATUS[0]}"
  wait_for '^rc=' 0
  screen_text | grep -q '^rc=1' || fail "stdout a pipe: not exit 1"
  run "cat out.txt"
  wait_for '^1$' 0 || fail "stdout a pipe: drew into the pipe"
  run "TERM=bogus '$STYLAR'; echo rc=\$?"
  wait_for 'unknown to curses' 0 || fail "unknown terminal type: no message"
  wait_for '^rc=1' 0 || fail "unknown terminal type: not exit 1"
  terminal_is_sane
}

case_ctrl_c() {
  start_stylar
  keys Enter
  expect_main_screen
  keys Enter C-c
  wait_for '^\^C' 0 || fail "no ^C"
  wait_for '^PROMPT\$' 0 || fail "no prompt after ^C"
  # The shell drops the rest of a command line whose program died of SIGINT.
  run 'echo status=$?'
  wait_for '^status=130' 0 || fail "Ctrl-C: exit status not 130"
  terminal_is_sane
}

case_resize() {
  start_stylar
  keys Enter
  expect_main_screen
  "${TMUX_CMD[@]}" resize-window -t e2e -x 60 -y 20
  wait_for 'needs a terminal of at least 80 x 25' 0 || fail "no small-terminal message"
  keys Right  # a key while small waits
  "${TMUX_CMD[@]}" resize-window -t e2e -x 80 -y 25
  expect_main_screen
  keys Enter
  expect_at 5 22 " READING EASE   "
  keys Escape Escape y
  expect_exit_screen
}

case_options() {
  local out rc
  out=$("$STYLAR" --version); rc=$?
  [ "$rc" = 0 ] && [ "$out" = "stylar 1.2" ] || fail "--version: '$out' ($rc)"
  out=$("$STYLAR" --help); rc=$?
  [ "$rc" = 0 ] && [[ "$out" == Usage:\ stylar* ]] || fail "--help: '$out' ($rc)"
  out=$("$STYLAR" --help --version </dev/null 2>&1); rc=$?
  [ "$rc" = 1 ] || fail "two words are no option: exit $rc"
}


case_terminated() {
  start_stylar
  keys Enter
  expect_main_screen
  local pid
  # The shell's child, from /proc (procps may be missing on a fresh machine).
  pid=$(program_pid)
  [ -n "$pid" ] || { fail "no stylar process"; return; }
  kill -TERM "$pid"
  # The shell runs on to "echo rc=" once stylar has died and restored the
  # terminal; keys typed before that would be flushed with its input.
  wait_for '^rc=143' 0 || fail "SIGTERM: no exit status 143"
  terminal_is_sane
}

# A terminal without colours is a monochrome display: the same screens, in
# the mono palette (reverse video for the bar).
case_monochrome() {
  E2E_TERM=vt220
  start_stylar
  expect_title
  keys Enter
  expect_main_screen
  "${TMUX_CMD[@]}" capture-pane -p -e -t e2e | sed -n 1,3p | grep -q $'\e\\[7m' ||
    fail "menu bar not in reverse video"
  keys Escape
  expect_at 10 27 "Do you want to quit Stylar?"
  keys y
  expect_exit_screen
}

# Bells the program has sent since the capture began.
bells() { tr -cd '\a' <"$WORK/output" | wc -c; }
expect_bells() {
  local i
  for i in $(seq $STEPS); do
    [ "$(bells)" = "$1" ] && return 0
    sleep 0.05
  done
  fail "want $1 bells, heard $(bells) ($2)"
}

# Keys that mean nothing where they are pressed sound the bell and change
# nothing on the screen.
case_meaningless_keys() {
  start_stylar
  "${TMUX_CMD[@]}" pipe-pane -t e2e "cat >> '$WORK/output'"
  local before
  before=$(screen_text)
  keys x
  expect_bells 1 "x on the title"
  [ "$(screen_text)" = "$before" ] || fail "x changed the title screen"
  keys Enter
  expect_main_screen
  keys Right Right Down
  expect_bells 2 "Down on F1=HELP"
  keys Left Left Enter
  expect_at 5 7 " CHANGE DIRECTORY "
  before=$(screen_text)
  keys Left
  expect_bells 3 "Left in a pull-down"
  keys PageUp
  expect_bells 4 "PgUp in a pull-down"
  [ "$(screen_text)" = "$before" ] || fail "keys changed the pull-down"
  keys Escape Escape
  expect_at 10 27 "Do you want to quit Stylar?"
  keys q
  expect_bells 6 "q at the quit question (the question rang once)"
  keys y
  expect_exit_screen
}

# A document of real prose, longer than the 100 words that are read.
write_prose() {
  printf '%s\r\n' \
    "The harbour was quiet when the boats came home. Gulls followed them in," \
    "calling over the nets. We stood on the wall and watched the first crates" \
    "come up. My brother counted them aloud; he always did. The fish were good" \
    "this year, and the men were glad of it. Nobody spoke of the storm in May." \
    "Later we walked back through the town. The lamps were lit along the street," \
    "and the bakery was still open. Mother bought bread for the morning. Did" \
    "you ever see the sea so calm? It lay like glass under the evening sky. We" \
    "did not want to go in. At last the cold sent us home, and we slept well." \
    "In the morning the boats went out again before the sun was up." >"$1"
}

# From the main screen with the file pull-down open on CHANGE DIRECTORY:
# SELECT FILE, and Enter on the entry the list highlights first.
select_first_file() {
  keys Down Enter
  expect_at 5 30 " Select Document File "
  expect_at 6 12 "$1"
  keys Enter
  expect_at 24 7 "Current File : $2"
}

# With the evaluation pull-down open on READING EASE: all three reports.
read_three_reports() {
  local name=$1
  keys Enter
  expect_at 6 29 "$name Rudolf Flesch Reading Ease"
  expect_at 14 7 "   The 100 word sample contained "
  expect_at 10 15 "█"
  expect_at 2 52 " ESC=CONTINUE "
  keys Escape
  expect_at 6 40 "                              "  # cleared beside the menu
  keys Down Enter
  expect_at 6 29 "$name Rudolf Flesch Human Interest"
  expect_at 14 7 "  The 100 word sample contained "
  keys Escape Down Enter
  expect_at 6 29 "$name Approximate Negativity"
  expect_at 14 7 "  The 100 word sample contained "
  keys Escape
}

case_select_and_evaluate() {
  write_prose "$WORK/harbour.txt"
  printf 'MZ' >"$WORK/PROG.EXE"
  start_stylar
  keys Enter
  expect_main_screen
  keys Enter
  keys Down Enter
  expect_at 5 30 " Select Document File "
  expect_at 6 12 "harbour.txt    "
  expect_at 6 27 "        "  # PROG.EXE is not listed
  keys Enter
  expect_at 24 7 "Current File : $WORK/harbour.txt"
  keys Escape Right Enter
  expect_at 5 22 " READING EASE   "
  read_three_reports "harbour.txt"
  keys Escape Escape y
  expect_exit_screen
}

# With the evaluation pull-down open on READING EASE: evaluates, expects the
# alert, closes it.
evaluate_expecting() {
  keys Enter
  wait_for "$1" 0 || fail "no alert: $1"
  keys Escape
  wait_gone "$1"
}

# Documents that cannot be evaluated each give their alert, and the program
# goes on.
case_bad_documents() {
  : >"$WORK/a-empty.txt"
  head -c 1000 /dev/zero >"$WORK/b-zeros.raw"
  write_prose "$WORK/c-gone.txt"
  start_stylar
  keys Enter Enter
  expect_at 5 7 " CHANGE DIRECTORY "
  keys Down Enter
  expect_at 6 12 "a-empty.txt"
  keys Enter
  expect_at 24 7 "Current File : $WORK/a-empty.txt"
  keys Escape Right Enter
  evaluate_expecting "File sampleless than 100 words!  Cannot Evaluate."
  keys Escape Left Enter Down Enter
  expect_at 6 27 "b-zeros.raw"
  keys Right Enter
  expect_at 24 7 "Current File : $WORK/b-zeros.raw"
  keys Escape Right Enter
  evaluate_expecting "No Punctuation or not an ASCII file suitable for evaluation!"
  keys Escape Left Enter Down Enter
  expect_at 6 42 "c-gone.txt"
  keys Right Right Enter
  expect_at 24 7 "Current File : $WORK/c-gone.txt"
  rm "$WORK/c-gone.txt"
  keys Escape Right Enter
  evaluate_expecting "File c-gone.txt Not Found!"
  keys Escape Left Enter Down Down Enter
  wait_for "File c-gone.txt Not Found!" 0 || fail "the viewer: no Not Found! alert"
  keys Escape
  wait_gone "Not Found!"
  expect_at 5 7 " CHANGE DIRECTORY "
  keys Escape Escape y
  expect_exit_screen
}

case_directory_view_evaluate() {
  mkdir -p "$WORK/texts"
  write_prose "$WORK/texts/harbour.txt"
  start_stylar
  keys Enter
  expect_main_screen
  keys Enter Enter
  expect_at 11 23 "Enter directory path and press  ◄─┘"
  expect_at 14 11 "$WORK/"
  keys C-End
  keys -l "$WORK/texts"
  keys Enter
  expect_at 24 7 "Current File : $WORK/texts/*.*"
  # A path that is no directory: its message, and the previous one is back.
  keys Enter C-End
  keys -l "$WORK/texts/harbour.txt"
  keys Enter
  wait_for "Invalid Path!" 0 || fail "no Invalid Path! message"
  keys Escape
  wait_gone "Invalid Path!"
  expect_at 24 7 "Current File : $WORK/texts/*.*"
  select_first_file "harbour.txt" "$WORK/texts/harbour.txt"
  keys Down Enter
  expect_at 5 3 "Evaluation Sample of $WORK/texts/harbour.txt"
  expect_at 6 3 "The harbour was quiet when the boats came home."
  expect_at 2 52 " ESC=CONTINUE "
  keys Escape
  expect_at 5 7 " CHANGE DIRECTORY "
  keys Escape Right Enter
  read_three_reports "harbour.txt"
  keys Escape Escape y
  expect_exit_screen
}

"case_$CASE"
[ "$FAILS" = 0 ] && echo "PASS: $CASE"
[ "$FAILS" = 0 ]
