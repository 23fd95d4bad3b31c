# The end-to-end cases of the program and the terminal: title and exit,
# menus, options, no terminal, Ctrl-C, resizes, signals, a monochrome
# terminal and keys that mean nothing. Sourced by ../e2e.sh.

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
  wait_for 'stylar: the terminal type "bogus" is unknown' 0 || fail "unknown terminal type: no message"
  wait_for '^rc=1' 0 || fail "unknown terminal type: not exit 1"
  run "clear; TERM=dumb '$STYLAR'; echo rc=\$?"
  wait_for 'type "dumb" cannot place the cursor' 0 || fail "TERM=dumb: no message"
  wait_for '^rc=1' 0 || fail "TERM=dumb: not exit 1"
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

# Waits until what tmux says of the pane ($1, a format such as
# '#{cursor_flag}') reads $2; $3 says where, in the failure.
expect_pane() {
  local i got
  for i in $(seq $STEPS); do
    got=$("${TMUX_CMD[@]}" display -p -t e2e "$1")
    [ "$got" = "$2" ] && return 0
    sleep 0.05
  done
  fail "$1 is $got, want $2 ($3)"
}

# Whether the terminal shows the cursor (1) or not (0), as the pane says.
expect_cursor() { expect_pane '#{cursor_flag}' "$1" "$2"; }

# Where the pane's cursor stands (0-based column and row) once the program
# waits for a key.
expect_cursor_at() {
  wait_reading
  expect_pane '#{cursor_x},#{cursor_y}' "$1,$2" "$3"
}

# While the terminal is too small, keys wait in order and the cursor is hidden:
# from the start, in the file list and in the directory editor; Ctrl-C still
# ends the program.
case_too_small() {
  local name
  for name in a b c d; do write_prose "$WORK/$name.txt"; done
  start_shell
  "${TMUX_CMD[@]}" resize-window -t e2e -x 79 -y 24
  run "'$STYLAR'; echo rc=\$?"
  wait_for 'needs a terminal of at least 80 x 25' 0 || fail "no small-terminal message"
  expect_cursor 0 "message at start-up"
  keys Enter
  "${TMUX_CMD[@]}" resize-window -t e2e -x 80 -y 25
  expect_main_screen  # the Enter typed while small, taken afterwards
  keys Enter Down Enter
  expect_at 5 30 " Select Document File "
  "${TMUX_CMD[@]}" resize-window -t e2e -x 80 -y 24
  wait_for 'needs a terminal of at least 80 x 25' 0 || fail "no small-terminal message"
  expect_cursor 0 "message over the file list"
  keys Right Right
  sleep 0.3
  wait_for 'needs a terminal of at least 80 x 25' 0 || fail "a key ended the message"
  "${TMUX_CMD[@]}" resize-window -t e2e -x 80 -y 25
  expect_at 5 30 " Select Document File "
  keys Enter
  expect_at 24 7 "Current File : $WORK/c.txt"
  keys Up Enter
  expect_at 11 23 "Enter directory path and press"
  expect_cursor 1 "directory editor"
  "${TMUX_CMD[@]}" resize-window -t e2e -x 70 -y 30
  wait_for 'needs a terminal of at least 80 x 25' 0 || fail "no small-terminal message"
  expect_cursor 0 "message over the directory editor"
  "${TMUX_CMD[@]}" resize-window -t e2e -x 80 -y 25
  expect_at 11 23 "Enter directory path and press"
  expect_cursor 1 "directory editor again"
  "${TMUX_CMD[@]}" resize-window -t e2e -x 60 -y 20
  wait_for 'needs a terminal of at least 80 x 25' 0 || fail "no small-terminal message"
  keys C-c
  wait_for '^\^C' 0 || fail "Ctrl-C while small: no ^C"
  run 'echo status=$?'
  wait_for '^status=130' 0 || fail "Ctrl-C while small: exit status not 130"
  "${TMUX_CMD[@]}" resize-window -t e2e -x 80 -y 25
  terminal_is_sane
}

# The usage forms of the manual page's SYNOPSIS, one a line, spaces as one.
synopsis_forms() {
  MANWIDTH=200 man -l "$HERE/../../man/stylar.1" 2>/dev/null |
    sed -n '/^SYNOPSIS/,/^DESCRIPTION/p' | sed '1d;$d' | sed 's/^ *//; s/  */ /g; /^$/d'
}

case_options() {
  local out rc usage
  out=$("$STYLAR" --version); rc=$?
  [ "$rc" = 0 ] && [[ "$out" == "stylar $STYLAR_VERSION"$'\n'"Document suite "[0-9]* ]] ||
    fail "--version: '$out' ($rc)"
  out=$("$STYLAR" --help); rc=$?
  [ "$rc" = 0 ] && [[ "$out" == Usage:\ stylar* ]] || fail "--help: '$out' ($rc)"
  # The Usage: lines are the manual page's SYNOPSIS, form for form.
  # A form too long for one line goes on under its options: joined again here.
  usage=$(printf '%s\n' "$out" | sed -n '/^Usage: /,/^[^ U]/p' | sed '$d' |
    sed 's/^Usage: //; s/^ *//; s/  */ /g' |
    awk '/^stylar/ { if (form != "") print form; form = $0; next } { form = form " " $0 }
         END { if (form != "") print form }')
  [ -n "$(synopsis_forms)" ] && [ "$usage" = "$(synopsis_forms)" ] ||
    fail "--help's usage is not the SYNOPSIS: '$usage' / '$(synopsis_forms)'"
  out=$("$STYLAR" --help --version </dev/null 2>&1); rc=$?
  [ "$rc" = 0 ] && [[ "$out" == Usage:\ stylar* ]] || fail "--help --version: exit $rc"
  out=$("$STYLAR" --bogus </dev/null 2>&1); rc=$?
  [ "$rc" = 2 ] && [[ "$out" == "stylar: unknown option '--bogus'"* ]] &&
    [[ "$out" == *"Try 'stylar --help' for more." ]] || fail "--bogus: '$out' ($rc)"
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

# The colours as the pane holds them: the PC's own on 256 colours and direct
# colour, the terminal's 16 named ones otherwise. Row 1 is the title screen's
# frame (bright white on blue), row 14 holds "F1" (bright white on light grey).
case_colours() {
  local term row1 row14
  for term in xterm-16color xterm-256color xterm-direct; do
    E2E_TERM=$term
    start_stylar
    expect_title
    row1=$("${TMUX_CMD[@]}" capture-pane -p -e -t e2e | sed -n 1p)
    row14=$("${TMUX_CMD[@]}" capture-pane -p -e -t e2e | sed -n 14p)
    case $term in
      xterm-16color)
        [[ "$row1" == *$'\e[97m\e[44m'* ]] || fail "$term: frame not bright white on blue"
        [[ "$row14" == *$'\e[97mF1'* ]] || fail "$term: F1 not bright white" ;;
      xterm-256color)
        [[ "$row1" == *$'\e[38;5;231m\e[48;5;19m'* ]] || fail "$term: frame not 231 on 19"
        [[ "$row14" == *$'\e[38;5;248m\e[48;5;248m'* ]] || fail "$term: book not 248"
        [[ "$row14" == *$'\e[38;5;231mF1'* ]] || fail "$term: F1 not 231" ;;
      xterm-direct)
        [[ "$row1" == *$'\e[38;2;255;255;255m\e[48;2;1;0;170m'* ]] ||
          fail "$term: frame not FFFFFFh on 0000AAh"
        [[ "$row14" == *$'\e[38;2;255;255;255mF1'* ]] || fail "$term: F1 not FFFFFFh" ;;
    esac
    keys Escape
    expect_exit_screen
    "${TMUX_CMD[@]}" kill-session -t e2e
  done
}

# Terminals that lack what others have: without a way to hide the cursor
# (vt100 has no civis) it waits on the bottom-right cell after every update,
# not where the last write ended; exported LINES and COLUMNS do not change
# the size the terminal has.
case_terminal_types() {
  E2E_TERM=vt100
  start_stylar
  expect_cursor_at 79 24 "title screen"
  keys Enter
  expect_main_screen
  expect_cursor_at 79 24 "main screen"
  keys Enter
  expect_at 6 7 " SELECT FILE      "
  expect_cursor_at 79 24 "pull-down"
  keys Down
  expect_cursor_at 79 24 "a move in the pull-down"
  keys Escape Escape
  expect_at 10 27 "Do you want to quit Stylar?"
  expect_cursor_at 79 24 "quit question"
  keys y
  expect_exit_screen
  "${TMUX_CMD[@]}" kill-session -t e2e
  E2E_TERM=xterm
  start_shell
  run "export LINES=10 COLUMNS=40; '$STYLAR'; echo rc=\$?"
  expect_title
  keys Escape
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
