#!/usr/bin/env bash
# The window and task commands in a real terminal: a program started with
# runmin is listed by task, restore, maximize and close act on it (close ends
# the program), send types a line into a program window whose shell writes it
# to a file, and clipload reaches the terminal's clipboard.
set -u
torvel=$(realpath "$1")
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 0; }
session=vltask$$
scratch=$(mktemp -d)
# A tmux server of its own, so that its clipboard setting and buffers are this test's.
tmux_socket="vltask$$"
source "$(dirname "$0")/tmux.bash"
trap 'tm kill-server 2>/dev/null; rm -rf "$scratch"' EXIT
printf '#!/bin/sh\nread line\necho "got:$line" > sent.txt\n' > "$scratch/wl"
chmod +x "$scratch/wl"
printf 'from clipload\r\n' > "$scratch/clip.txt"
# An unusual duration names this test's sleep among the host's processes.
nap=$(( 4000 + $$ % 1000 ))
tm -f /dev/null new-session -d -s $session -x 100 -y 34 \
  "cd '$scratch' && TERM=xterm-256color '$torvel' --windir='$scratch'; echo TORVEL-ENDED \$?; sleep 30"
tm set-option -s set-clipboard on

keys() { tm send-keys -t $session "$@"; }
wait_top() {  # text, seconds: the top row (a maximised window's caption) shows it
  for _ in $(seq 1 $(( $2 * 10 ))); do
    screen | head -1 | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "FAIL: '$1' did not appear on the top row"; screen; exit 1
}

wait_for "Press F1" 10
keys "runmin sleep $nap" Enter
wait_for "Launch Successful - sleep $nap" 5
keys "task" Enter
wait_for "  sleep $nap" 5
# Restored and maximised, the program's window covers the console until
# Alt+Tab goes back to it.
keys "restore sleep" Enter
wait_for "[-]                                   sleep $nap" 5
keys M-Tab
wait_for "\"sleep $nap\" Restored." 5
keys "maximize sleep" Enter
wait_top "sleep $nap" 5
keys M-Tab
wait_for "\"sleep $nap\" Maximized." 5
pgrep -f "sleep $nap\$" >/dev/null || { echo "FAIL: sleep $nap is not running"; exit 1; }
keys "close sleep" Enter
wait_for "\"sleep $nap\" Closed." 5
for _ in $(seq 1 30); do pgrep -f "sleep $nap\$" >/dev/null || break; sleep 0.1; done
pgrep -f "sleep $nap\$" >/dev/null && { echo "FAIL: close left sleep $nap running"; exit 1; }

keys "runmin wl" Enter
wait_for "Launch Successful - wl" 5
keys "send wl hello from send" Enter
# send leaves the program's window active, an icon still: Enter restores it,
# and Enter in the window then ends the line.
sleep 0.3
keys Enter
for _ in $(seq 1 50); do screen | grep -qE '\[-\] +wl +▼▲' && break; sleep 0.1; done
keys Enter
for _ in $(seq 1 50); do [ -s "$scratch/sent.txt" ] && break; sleep 0.1; done
grep -qx "got:hello from send" "$scratch/sent.txt" || { echo "FAIL: sent.txt"; cat "$scratch/sent.txt"; screen; exit 1; }
# The ended program's icon is still active: a key closes it.
sleep 0.3
keys Escape
sleep 0.3

keys "clipload clip.txt" Enter
wait_for "File copied to Clipboard" 5
for _ in $(seq 1 30); do tm show-buffer 2>/dev/null | grep -q "from clipload" && break; sleep 0.1; done
tm show-buffer 2>/dev/null | grep -q "from clipload" || { echo "FAIL: the terminal's clipboard did not get the file"; exit 1; }

keys "exit" Enter
wait_for "TORVEL-ENDED 0" 5
echo "PASS"
