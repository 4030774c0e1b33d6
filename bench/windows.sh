#!/usr/bin/env bash
# A program printing into its terminal window against the same output into a
# tmux pane, in the same run: plain text, text with many colour changes and
# wide characters. Then the console's key latency while a program window
# prints, against a shell's in a tmux pane while another pane prints.
# WINDOWS_MIB sets the size of each output (default 100).
set -eu
build=${1:-build}
torvel=$(cd "$build" && pwd)/torvel
mib=${WINDOWS_MIB:-100}
command -v tmux >/dev/null || { echo "windows: tmux is missing (make deps)" >&2; exit 1; }
work=$(mktemp -d)
sock="vlbench$$"
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/windows"
cd "$work"

python3 - "$mib" <<'PY'
import random, sys
random.seed(11)
target = int(sys.argv[1]) * 1024 * 1024
words = "the quick brown fox jumps over a lazy dog while seven zebras quietly vex".split()
wide = [chr(c) for c in range(0x4E00, 0x4E00 + 400)]
def write(name, line):
    size = 0
    with open(name, "wb") as f:
        while size < target:
            data = line().encode() + b"\r\n"
            f.write(data)
            size += len(data)
write("plain.txt", lambda: " ".join(random.choice(words) for _ in range(random.randint(4, 12)))[:78])
# a colour change every word: foreground and background, 256-colour form
write("colour.txt", lambda: " ".join("\x1b[38;5;%d;48;5;%dm%s" % (random.randrange(256), random.randrange(256), random.choice(words))
                                      for _ in range(random.randint(4, 10))) + "\x1b[0m")
write("wide.txt", lambda: "".join(random.choice(wide) for _ in range(random.randint(10, 39))))
PY

now() { date +%s.%N; }
# The default drives (C: is the host root), so cat is found along PATH; the
# window is closed and the console exits once cat has ended.
in_window() {
    printf 'cat %s\n{wait}{esc}exit\n' "$1" > keys
    "$torvel" --driver=headless --windir="$work/windows" --screen=82x30 --keys=keys > screen.txt
    grep -aq "Launch Successful - cat $1" screen.txt || { echo "windows: cat $1 did not start" >&2; exit 1; }
}
# tmux's pane of the same inner size as the window (71x22 in an 82x30 screen
# is close; 80x24 is the usual terminal) parses the same bytes.
in_tmux() {
    tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 24 "cat $1; tmux -L $sock wait-for -S done-$1; sleep 600"
    tmux -L "$sock" wait-for "done-$1"
    tmux -L "$sock" kill-server
}
for f in plain colour wide; do
    cat "$f.txt" > /dev/null
    t0=$(now); in_window "$f.txt"; t1=$(now); in_tmux "$f.txt"; t2=$(now)
    printf 'window %-7s torvel %.1f MiB/s (%.2f s)   tmux %.1f MiB/s (%.2f s)   torvel/tmux %.2f   (%d MiB)\n' "$f" \
      "$(echo "$mib / ($t1 - $t0)" | bc -l)" "$(echo "$t1 - $t0" | bc -l)" \
      "$(echo "$mib / ($t2 - $t1)" | bc -l)" "$(echo "$t2 - $t1" | bc -l)" "$(echo "($t1 - $t0) / ($t2 - $t1)" | bc -l)" "$mib"
done

# Key latency: a key sent to the console (torvel on the terminal driver in a
# tmux pane) until its echo shows, while a minimised program window prints
# without end; against bash in a pane while another pane prints. The time of
# one capture-pane poll is in both.
samples=30
latency() {  # target, marker prefix: prints the mean milliseconds
    local total=0 i t0 t1
    for i in $(seq $samples); do
        t0=$(now)
        tmux -L "$sock" send-keys -t "$1" -l "$2${i}x"
        until tmux -L "$sock" capture-pane -p -t "$1" | grep -q "$2${i}x"; do :; done
        t1=$(now)
        total=$(echo "$total + $t1 - $t0" | bc -l)
        # rubbed out again, untimed, so the line never wraps
        tmux -L "$sock" send-keys -t "$1" $(for _ in $(seq $(( ${#2} + ${#i} + 1 ))); do printf 'BSpace '; done)
        while tmux -L "$sock" capture-pane -p -t "$1" | grep -q "$2${i}x"; do :; done
    done
    echo "$total * 1000 / $samples" | bc -l
}
wait_for() { until tmux -L "$sock" capture-pane -p -t "$1" | grep -q "$2"; do sleep 0.05; done; }
tmux -L "$sock" -f /dev/null new-session -d -s vl -x 100 -y 40 "$torvel --windir=$work/windows"
wait_for vl 'c:'
tmux -L "$sock" send-keys -t vl 'runmin yes printing printing printing printing' Enter
wait_for vl 'Launch Successful'
tv=$(latency vl q)
tmux -L "$sock" kill-server
sock="${sock}b"  # a fresh server: the last one may still be going
tmux -L "$sock" -f /dev/null new-session -d -s sh -x 100 -y 40 "bash --norc --noprofile"
tmux -L "$sock" split-window -t sh "yes printing printing printing printing"
tmux -L "$sock" select-pane -t sh.0
sleep 0.2
sv=$(latency sh:0.0 q)
tmux -L "$sock" kill-server
printf 'key latency  torvel console %.2f ms   bash in tmux %.2f ms   torvel/bash %.2f   (mean of %d, a program printing meanwhile)\n' \
  "$tv" "$sv" "$(echo "$tv / $sv" | bc -l)" $samples
