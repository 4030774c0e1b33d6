#!/usr/bin/env bash
# The keys a terminal user presses, in a real terminal: the readline keys on a
# typed line, Ctrl+C in the middle of a long type, Ctrl+Z and fg from a shell.
set -u
torvel=$(realpath "$1")
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 0; }
session=vlkeys$$
scratch=$(mktemp -d)
trap 'tmux kill-session -t $session 2>/dev/null; rm -rf "$scratch"' EXIT
yes 'a line of a file too long to wait for' | head -n 400000 > "$scratch/long.txt"
# A shell with job control runs torvel, so that Ctrl+Z has someone to return to.
tmux new-session -d -s $session -x 80 -y 24 "cd '$scratch' && PS1='shell> ' bash --norc --noprofile -i"

source "$(dirname "$0")/tmux.bash"

wait_for 'shell>' 5
tmux send-keys -t $session "TERM=xterm-256color '$torvel' --windir='$scratch' --drive=C:'$scratch'" Enter
wait_for 'c:\>' 10

# "dir" and Ctrl+E is End, not an invisible character in the line.
tmux send-keys -t $session "ech" C-a C-e "o one" Enter
wait_for 'c:\>echo one' 5
tmux send-keys -t $session "xxxx" C-u "echo two" Enter
wait_for 'c:\>echo two' 5
tmux send-keys -t $session "echo keep this part" C-w C-w "three" Enter
wait_for 'c:\>echo keep three' 5
tmux send-keys -t $session "echo four five" C-a C-f C-f C-f C-f C-f C-k "four" Enter
wait_for 'c:\>echo four' 5
screen | grep -q 'four five' && { echo "FAIL: Ctrl+K left the rest of the line"; screen; exit 1; }

tmux send-keys -t $session "type long.txt" Enter
wait_for 'a line of a file' 5
tmux send-keys -t $session C-c
wait_for 'Interrupt key pressed' 10
tmux send-keys -t $session "echo after" Enter
wait_for 'after' 5

tmux send-keys -t $session C-z
wait_for 'Stopped' 5
wait_for 'shell>' 5
tmux send-keys -t $session "clear; fg" Enter
wait_for 'Velbrin' 5
tmux send-keys -t $session "echo back again" Enter
wait_for 'back again' 5
tmux send-keys -t $session M-F4
wait_for 'shell>' 10
tmux send-keys -t $session 'echo "TORVEL-ENDED $?"' Enter
wait_for "TORVEL-ENDED 0" 5
echo "ok: readline keys, Ctrl+C in a long type, Ctrl+Z and fg"
