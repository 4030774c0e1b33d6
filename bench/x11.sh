#!/usr/bin/env bash
# The X bridge on an Xvfb display of its own: 20 MiB through the X clipboard
# (vlxclip taking it, xclip reading it back) against xclip taking it, and the
# launch of an X program until its window is named, against xclock started
# and polled for with xwininfo every 10 ms. Skipped without Xvfb.
set -eu
build=$(cd "$1" && pwd)
command -v Xvfb >/dev/null || { echo "x11          skipped: no Xvfb"; exit 0; }
work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
trap 'kill $wm $server 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
wm=
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -1 "$work/display")
until xprop -root >/dev/null 2>&1; do sleep 0.05; done
openbox >/dev/null 2>&1 &
wm=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.05; done

now() { date +%s.%N; }
head -c $((20 * 1024 * 1024)) /dev/zero | tr '\0' 'x' > "$work/big"
t0=$(now); "$build/vlxclip" < "$work/big" >/dev/null; xclip -o -selection clipboard > "$work/back"; t1=$(now)
cmp -s "$work/big" "$work/back" || { echo "x11: the clipboard's text came back changed"; exit 1; }
xclip -i -selection clipboard < "$work/big" 2>/dev/null; xclip -o -selection clipboard > "$work/back"; t2=$(now)
printf 'x11 clipboard  vlxclip+read %.3f s   xclip+read %.3f s   (20 MiB)\n' \
  "$(echo "$t1 - $t0" | bc -l)" "$(echo "$t2 - $t1" | bc -l)"

mkdir -p "$work/windows"
t0=$(now)
printf 'runmin xclock -title Bench\rexit\r' | "$build/torvel" --driver=headless --keys=- --windir="$work/windows" \
  | grep -q 'Launch Successful - Bench'
t1=$(now)
xclock -title Polled >/dev/null 2>&1 &
clock=$!
until xwininfo -name Polled 2>/dev/null | grep -q IsViewable; do sleep 0.01; done
t2=$(now)
kill $clock
printf 'x11 launch     torvel to the named window and exit %.3f s   xclock polled %.3f s\n' \
  "$(echo "$t1 - $t0" | bc -l)" "$(echo "$t2 - $t1" | bc -l)"
