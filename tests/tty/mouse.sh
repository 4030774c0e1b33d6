#!/usr/bin/env bash
# The mouse in a real terminal: the driver asks for the SGR encoding (tmux
# says whether it did), a click past column 223 reaches its cell, and a
# terminal type whose entry names the X10 encoding is understood too.
set -u
torvel=$(realpath "$1")
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 0; }
session=vlmouse$$
scratch=$(mktemp -d)
trap 'tmux kill-session -t $session 2>/dev/null; rm -rf "$scratch"' EXIT
source "$(dirname "$0")/tmux.bash"

for T in xterm-256color tmux-256color; do
  tmux new-session -d -s $session -x 250 -y 40 "cd '$scratch' && TERM=$T '$torvel' --windir='$scratch' --drive=C:'$scratch'; sleep 30"
  wait_for 'c:\>' 10
  for _ in $(seq 1 30); do [ "$(tmux display -p -t $session '#{mouse_sgr_flag}#{mouse_button_flag}')" = 11 ] && break; sleep 0.1; done
  [ "$(tmux display -p -t $session '#{mouse_sgr_flag}#{mouse_button_flag}')" = 11 ] ||
    { echo "FAIL: TERM=$T: no SGR button-event mouse mode"; exit 1; }
  # The restored console is dragged to the right until its minimise box lies
  # past column 223, and the box is clicked there.
  tmux send-keys -t $session M-Space r
  for _ in $(seq 1 30); do screen | sed -n 2p | grep -q '▼▲' && break; sleep 0.1; done
  box() { screen | sed -n 2p | python3 -c 'import sys; t = sys.stdin.read(); print(t.index("▼") + 1 if "▼" in t else 0)'; }
  before=$(box)
  [ "$before" -gt 0 ] || { echo "FAIL: TERM=$T: no restored console"; screen | head -3; exit 1; }
  to=$(( 10 + 235 - before ))
  tmux send-keys -t $session -l $'\e[<0;10;2M'
  tmux send-keys -t $session -l $'\e[<32;'"$to"$';2M'
  tmux send-keys -t $session -l $'\e[<0;'"$to"$';2m'
  for _ in $(seq 1 30); do [ "$(box)" = 235 ] && break; sleep 0.1; done
  col=$(box)
  [ "$col" = 235 ] || { echo "FAIL: TERM=$T: the drag left the minimise box at column $col, not 235"; screen | head -3; exit 1; }
  tmux send-keys -t $session -l $'\e[<0;'"$col"$';2M\e[<0;'"$col"$';2m'
  wait_for '■ Velbrin' 5
  # X10 reports are decoded as well (a terminal that lacks SGR sends them).
  tmux send-keys -t $session -l $'\e[M'"$(printf '\x20\x23\x48')"$'\e[M'"$(printf '\x20\x23\x48')"
  for _ in $(seq 1 30); do screen | grep -q '■ Velbrin' || break; sleep 0.1; done
  screen | grep -q '■ Velbrin' && { echo "FAIL: TERM=$T: an X10 double click did not restore the icon"; screen | tail -3; exit 1; }
  tmux kill-session -t $session
done
echo "ok: SGR mode, a click past column 223, X10 reports"
