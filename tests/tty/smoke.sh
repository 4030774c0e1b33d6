#!/usr/bin/env bash
# The console in a real terminal: banner, prompt, typing, and Alt+F4 restoring the terminal.
set -u
torvel=$1
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 0; }
session=vlsmoke$$
scratch=$(mktemp -d)
trap 'tmux kill-session -t $session 2>/dev/null; rm -rf "$scratch"' EXIT
tmux new-session -d -s $session -x 90 -y 30 \
  "cd '$scratch' && TERM=xterm-256color '$torvel' --windir='$scratch' --drive=C:'$scratch'; echo TORVEL-ENDED \$?; sleep 30"

source "$(dirname "$0")/tmux.bash"

wait_for "Velbrin Version 1.10" 10
wait_for 'c:\>' 5
tmux send-keys -t $session "echo smoke test" Enter
wait_for "smoke test" 5
tmux send-keys -t $session "verx" Left Left BSpace Enter
wait_for "Unknown Command 'vrx'" 5
tmux send-keys -t $session M-F4
wait_for "TORVEL-ENDED 0" 10
echo "ok: banner, prompt, typing, editing and Alt+F4"
