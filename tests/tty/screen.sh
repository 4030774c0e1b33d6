#!/usr/bin/env bash
# The screen in a real terminal: all 80 columns at 80x24 and at 200x60 beside
# the scroll bar, the prompt in view
# after the terminal shrinks, a mouse click on a menu item, and TERM=dumb's
# message instead of a blank screen.
set -u
torvel=$(realpath "$1")
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 0; }
session=vlscreen$$
scratch=$(mktemp -d)
trap 'tmux kill-session -t $session 2>/dev/null; rm -rf "$scratch"' EXIT
run="cd '$scratch' && TERM=\$T '$torvel' --windir='$scratch' --drive=C:'$scratch'; echo TORVEL-ENDED \$?; sleep 30"

source "$(dirname "$0")/tmux.bash"
# A click of the left button at a 1-based column and row, as an xterm reports it.
click() {
  tmux send-keys -t $session -l $'\e[<0;'"$1;$2M"
  tmux send-keys -t $session -l $'\e[<0;'"$1;$2m"
}

tmux new-session -d -s $session -x 80 -y 24 "T=xterm-256color; $run"
wait_for 'c:\>' 10
line=$(printf '%s' 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 123456789X)
tmux send-keys -t $session "echo $line" Enter
wait_for "$line" 5

# Wide, the console keeps its frame and a visible bar beside column 80.
tmux resize-window -t $session -x 200 -y 60
for _ in $(seq 1 30); do screen | grep -q '▲' && break; sleep 0.1; done
screen | python3 -c '
import sys
rows = sys.stdin.read().split("\n")
assert any(r[79:81] == "X░" or r[79:81] == "X█" for r in rows), "no X in column 80 beside the bar"
assert rows[2][80] == "▲", "no bar beside column 80"
' || { echo "FAIL: at 200x60 the bar is not beside column 80"; screen | head -12; exit 1; }
tmux resize-window -t $session -x 80 -y 24
sleep 0.3

# Shrunk, the terminal still shows the line being typed.
for i in 1 2 3 4 5 6 7 8; do tmux send-keys -t $session "echo line $i" Enter; done
wait_for 'line 8' 5
tmux resize-window -t $session -x 60 -y 12
for _ in $(seq 1 30); do screen | sed 's/ *$//' | grep -qx 'c:\\>' && break; sleep 0.1; done
screen | sed 's/ *$//' | grep -qx 'c:\\>' || { echo "FAIL: the prompt is out of view after a shrink"; screen; exit 1; }
tmux resize-window -t $session -x 80 -y 24

# The menu bar's Help, then its About item: the about box opens.
for _ in $(seq 1 50); do screen | head -1 | grep -q '▼↕$' && [ "$(screen | head -1 | wc -m)" -gt 75 ] && break; sleep 0.1; done
sleep 0.3
click 77 2
wait_for 'Velbrin Basics' 5
row=$(screen | grep -n 'About Velbrin' | head -1 | cut -d: -f1)
[ -n "$row" ] || { echo "FAIL: no About item"; screen; exit 1; }
click 64 "$row"
wait_for 'Version 1.10' 5
tmux send-keys -t $session Enter
tmux send-keys -t $session M-F4
wait_for 'TORVEL-ENDED 0' 10
tmux kill-session -t $session

tmux new-session -d -s $session -x 80 -y 24 "T=dumb; $run"
wait_for 'TORVEL-ENDED 1' 10
screen | tr -d '\n' | grep -q 'TERM=dumb cannot move the cursor.*Set TERM' ||
  { echo "FAIL: TERM=dumb gave no message naming TERM"; screen; exit 1; }
echo "ok: 80 columns, the prompt after a resize, a mouse click on a menu item, TERM=dumb"
