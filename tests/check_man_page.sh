#!/usr/bin/env bash
# A manual page passes when groff, with every warning on, has nothing to say about it.
set -u
groff=$1 page=$2
out=$("$groff" -man -ww -z "$page" 2>&1)
if [ -n "$out" ]; then
  printf '%s\n' "$out"
  exit 1
fi
