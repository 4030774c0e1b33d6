#!/usr/bin/env bash
# At 80 columns the console's 80th column stays drawn after every way the
# screen is drawn again: a resize to 100 columns and back, Ctrl+L, Ctrl+Z and
# fg. Under a locale that is not UTF-8 the frame is drawn in ASCII.
set -u
torvel=$(realpath "$1")
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 0; }
session=vlcolumns$$
scratch=$(mktemp -d)
trap 'tmux kill-session -t $session 2>/dev/null; rm -rf "$scratch"' EXIT
tmux new-session -d -s $session -x 80 -y 24 "cd '$scratch' && PS1='shell> ' bash --norc --noprofile -i"

source "$(dirname "$0")/tmux.bash"
# Column 80 of the row that holds the line's start, after the screen settles.
column80() {  # what happened
  local got=""
  for _ in $(seq 1 30); do
    got=$(screen | grep '^1234567890' | tail -1 | cut -c80)
    [ "$got" = X ] && return 0
    sleep 0.1
  done
  echo "FAIL: column 80 is '$got' after $1"; screen; exit 1
}

wait_for 'shell>' 5
tmux send-keys -t $session "TERM=xterm-256color '$torvel' --windir='$scratch' --drive=C:'$scratch'" Enter
wait_for 'c:\>' 10
line=$(printf '%s' 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 123456789X)
tmux send-keys -t $session "echo $line" Enter
column80 "the first draw"

tmux resize-window -t $session -x 100 -y 24
for _ in $(seq 1 30); do screen | head -1 | grep -q '▲' && break; sleep 0.1; done
tmux resize-window -t $session -x 80 -y 24
sleep 0.3
column80 "a resize to 100 columns and back"

tmux send-keys -t $session C-l
sleep 0.3
column80 "Ctrl+L"

tmux send-keys -t $session C-z
wait_for 'shell>' 5
tmux send-keys -t $session "clear; fg" Enter
wait_for 'Velbrin' 5
column80 "Ctrl+Z and fg"

tmux send-keys -t $session M-F4
wait_for 'shell>' 10

# LC_ALL=C: the caption's buttons and the scroll bar in ASCII, no UTF-8 sent.
tmux send-keys -t $session "clear; LC_ALL=C TERM=xterm-256color '$torvel' --windir='$scratch' --drive=C:'$scratch'" Enter
wait_for 'c:\>' 10
for _ in $(seq 1 30); do screen | head -1 | grep -q 'v=$' && break; sleep 0.1; done
screen | head -1 | grep -q '^\[-\] .* v=$' || { echo "FAIL: no ASCII caption under LC_ALL=C"; screen; exit 1; }
screen | tail -1 | grep -q '^<#\.\.\.' || { echo "FAIL: no ASCII scroll bar under LC_ALL=C"; screen; exit 1; }
screen | LC_ALL=C grep -q '[^ -~]' && { echo "FAIL: a character outside ASCII under LC_ALL=C"; screen; exit 1; }
tmux send-keys -t $session M-F4
wait_for 'shell>' 10
echo "ok: column 80 after resize, Ctrl+L, Ctrl+Z and fg; ASCII glyphs under LC_ALL=C"
