#!/usr/bin/env bash
# End-to-end tests of the built stylar in a real terminal: tmux at 80 x 25
# runs a shell, the shell runs stylar, and the screen is read back.
#   e2e.sh STYLAR CASE     (cases: the case_ functions of e2e/*_cases.sh)
# STYLAR_VERSION, from the build, is the version the screens must show.
set -u
# ctest ends a case that outlives its time with SIGKILL, which would leave its
# tmux server running and its folders behind: a case ends itself first, on
# SIGTERM from timeout, through the cleanup below.
if [ -z "${E2E_DEADLINE_SET:-}" ]; then
  E2E_DEADLINE_SET=1 exec timeout 100 bash "$0" "$@"
fi
trap 'exit 124' TERM
STYLAR=$(readlink -f "$1")
: "${STYLAR_VERSION:?the build passes the version the screens show}"
CASE=$2
export LC_ALL=C.UTF-8 LANG=C.UTF-8

# Under /tmp whatever TMPDIR says: the screens show this folder's path, and
# the status line and the directory dialog have room for a short one only.
WORK=$(mktemp -d /tmp/stylar-e2e-XXXXXX) || exit 1
# tmux keeps its socket after kill-server: it goes with the folder.
export TMUX_TMPDIR="$WORK/.tmux"
mkdir "$TMUX_TMPDIR"
TMUX_CMD=(tmux -u -L e2e -f /dev/null)
FAILS=0
# How long a wait lasts before it fails, in steps of 0.05 s: generous, since
# the tests also run beside builds and sanitized programs start slowly.
STEPS=400

cleanup() {
  "${TMUX_CMD[@]}" kill-server 2>/dev/null
  rm -rf "$WORK" 2>/dev/null || { sleep 0.5; rm -rf "$WORK"; }
}
trap cleanup EXIT

HERE=$(dirname "$(readlink -f "$0")")
. "$HERE/e2e/lib.sh"
. "$HERE/e2e/terminal_cases.sh"
. "$HERE/e2e/document_cases.sh"

"case_$CASE"
[ "$FAILS" = 0 ] && echo "PASS: $CASE"
[ "$FAILS" = 0 ]
