#!/usr/bin/env bash
# Programs in windows of their own, in a real terminal: ls -l shows its output
# and a key returns to the console, wide characters show whole, typed and pasted
# characters beyond cp1252 reach a program, vi edits a file, runmin runs in the
# background, Alt+Tab goes between a program and the console, and exit asks
# while programs run.
set -u
torvel=$(realpath "$1")
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 0; }
command -v vi >/dev/null || { echo "SKIP: vi is not installed"; exit 0; }
session=vlprog$$
scratch=$(mktemp -d)
trap 'tmux kill-session -t $session 2>/dev/null; rm -rf "$scratch"' EXIT
touch "$scratch/marker-file.txt"
# Two-column characters between narrow ones: each is drawn once, whole, and
# what follows stays in its place.
printf '#!/bin/sh\nprintf "wide:\\346\\227\\245\\346\\234\\254\\350\\252\\236:end\\n"\n' >"$scratch/widetext"
chmod +x "$scratch/widetext"
# Says what it read from its terminal, every character escaped.
cat >"$scratch/typed" <<'PY'
#!/usr/bin/env python3
print("GOT:" + ascii(input("TYPE>")))
PY
chmod +x "$scratch/typed"
# The default drives (C: is the host root), so that ls, vi and sleep are
# found along the PATH.
tmux new-session -d -s $session -x 100 -y 34 \
  "cd '$scratch' && TERM=xterm-256color '$torvel' --windir='$scratch'; echo TORVEL-ENDED \$?; sleep 30"

source "$(dirname "$0")/tmux.bash"
wait_gone() {  # text, seconds
  for _ in $(seq 1 $(( $2 * 10 ))); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  echo "FAIL: '$1' did not go"; screen; exit 1
}

wait_for "Press F1" 10
tmux send-keys -t $session "ls -l" Enter
wait_for "marker-file.txt" 10
wait_for "The program ended with status 0" 10
tmux send-keys -t $session Escape
wait_gone "The program ended" 5
tmux send-keys -t $session "echo back-at-console" Enter
wait_for "back-at-console" 5

tmux send-keys -t $session "widetext" Enter
wait_for "The program ended with status 0" 10
wait_for "wide:日本語:end" 2
tmux send-keys -t $session Escape
wait_gone "The program ended" 5

# Typed characters reach the program as UTF-8, those cp1252 lacks too.
tmux send-keys -t $session "typed" Enter
wait_for "TYPE>" 10
tmux send-keys -t $session "✓中文é" Enter
wait_for "GOT:'\u2713\u4e2d\u6587\xe9'" 5
wait_for "The program ended with status 0" 10
tmux send-keys -t $session Escape
wait_gone "The program ended" 5

# A paste goes in as pasted: the tab kept, nothing dropped.
tmux send-keys -t $session "typed" Enter
wait_for "TYPE>" 10
tmux set-buffer -b vlpaste$$ "$(printf 'a\tb\342\234\223\344\270\255')"
tmux paste-buffer -p -d -b vlpaste$$ -t $session
tmux send-keys -t $session Enter
wait_for "GOT:'a\tb\u2713\u4e2d'" 5
wait_for "The program ended with status 0" 10
tmux send-keys -t $session Escape
wait_gone "The program ended" 5

tmux send-keys -t $session "vi a.txt" Enter
wait_for "a.txt" 10
sleep 0.5  # vi may still be setting up its screen; keys before that are kept anyway
tmux send-keys -t $session "ihello from vi" Escape ":wq" Enter
wait_for "The program ended with status 0" 10
grep -qx "hello from vi" "$scratch/a.txt" || { echo "FAIL: vi did not write a.txt"; cat "$scratch/a.txt"; exit 1; }
tmux send-keys -t $session Escape
wait_gone "The program ended" 5

tmux send-keys -t $session "runmin sleep 100" Enter
wait_for "Launch Successful - sleep 100" 5
tmux send-keys -t $session "echo still-here" Enter
wait_for "still-here" 5

# cat echoes what it reads: typed lines show which window has the keys.
tmux send-keys -t $session "cat" Enter
tmux send-keys -t $session "first-in-cat" Enter
wait_for "first-in-cat" 5
tmux send-keys -t $session M-Tab
sleep 0.3
tmux send-keys -t $session "echo typed-at-console" Enter
wait_for "typed-at-console" 5
tmux send-keys -t $session M-Tab
sleep 0.3
tmux send-keys -t $session "second-in-cat" Enter
wait_for "second-in-cat" 5
screen | grep -q "c:.*>second-in-cat" && { echo "FAIL: the second Alt+Tab left the keys at the console"; screen; exit 1; }
tmux send-keys -t $session M-Tab
sleep 0.3

tmux send-keys -t $session "exit" Enter
wait_for "still running" 5
tmux send-keys -t $session "n"
tmux send-keys -t $session "echo not-ended" Enter
wait_for "not-ended" 5
tmux send-keys -t $session "exit" Enter
wait_for "still running" 5
tmux send-keys -t $session "y"
wait_for "TORVEL-ENDED 0" 10
echo "ok: ls -l in a window, wide characters, vi, runmin, Alt+Tab, exit asking"
