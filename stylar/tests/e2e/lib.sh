# Helpers of the end-to-end tests: the tmux pane, keys typed when the
# program waits for one, and the screen read back. Sourced by ../e2e.sh,
# which sets STYLAR, WORK, TMUX_CMD, STEPS and FAILS.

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
  expect_at 18 22 "Version $STYLAR_VERSION"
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
  expect_at 10 34 "Version $STYLAR_VERSION"
  expect_at 11 31 "Tarnfield Software"
  wait_for '^rc=0' 21 || fail "no rc=0 on row 21"
  wait_for '^PROMPT\$' 22 || fail "no prompt on row 22"
  # What the exit screen leaves blank is in the terminal's own colours.
  "${TMUX_CMD[@]}" capture-pane -p -e -t e2e | sed -n 1,3p | grep -q $'\e' &&
    fail "the exit screen's blank rows are not in the terminal's own colours"
  "${TMUX_CMD[@]}" capture-pane -p -e -t e2e | sed -n 8p | grep -q $'\e\\[' ||
    fail "the exit screen's version box has no colours of its own"
  terminal_is_sane
}

# The terminal is back in its normal modes: canonical input with echo.
terminal_is_sane() {
  run "stty -a | tr ' ;' '\n\n' | grep -xE -- '-?(icanon|echo|icrnl|isig)' | tr '\n' ' '; echo MODES"
  wait_for '^icrnl isig icanon echo *MODES' 0 || fail "terminal not restored"
}
