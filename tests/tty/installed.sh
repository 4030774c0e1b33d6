#!/usr/bin/env bash
# The installed program in a real terminal: it starts from its prefix without
# LD_LIBRARY_PATH, and a signal that ends it at once puts the terminal back
# (normal screen, cursor shown, cursor and keypad keys in normal mode).
set -u
torvel=$1
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 0; }
session=vlinst$$
scratch=$(mktemp -d)
trap 'tmux kill-session -t $session 2>/dev/null; rm -rf "$scratch"' EXIT
cmake --install "$(dirname "$torvel")" --prefix "$scratch/prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
tmux new-session -d -s $session -x 90 -y 30 "sleep 600"

source "$(dirname "$0")/tmux.bash"
flags() { tmux display -p -t $session '#{alternate_on} #{cursor_flag} #{keypad_cursor_flag} #{keypad_flag}'; }

# signal, exit status the shell reports ("any" for a crash, which a
# sanitizer build reports and ends in its own way)
for case in "USR1 138" "QUIT 131" "SEGV any"; do
  set -- $case
  tmux respawn-pane -k -t $session \
    "cd '$scratch' && sh -c 'echo \$\$ >pid; exec env -u LD_LIBRARY_PATH TERM=xterm-256color prefix/bin/torvel --windir=. --drive=C:.'; echo ENDED-$1 \$?; sleep 600"
  wait_for "Velbrin Version 1.10" 10
  wait_for 'c:\>' 5
  [ "$(flags | cut -d' ' -f1)" = 1 ] || { echo "FAIL: torvel did not take the alternate screen ($(flags))"; exit 1; }
  kill -"$1" "$(cat "$scratch/pid")"
  if [ "$2" = any ]; then wait_for "ENDED-$1 " 10; else wait_for "ENDED-$1 $2" 10; fi
  got=$(flags)
  [ "$got" = "0 1 0 0" ] || { echo "FAIL: after SIG$1 the terminal is left as alternate/cursor/keypad = $got"; exit 1; }
done
echo "ok: the installed program starts; SIGUSR1, SIGQUIT and SIGSEGV restore the terminal"
