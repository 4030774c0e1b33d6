#!/usr/bin/env bash
# Benchmarks of the hot paths, each against the obvious host tool in the same run.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
torvel=$(cd "$build" && pwd)/torvel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/windows"
common=(--driver=headless --windir="$work/windows" --drive=C:"$work")

now() { date +%s.%N; }
elapsed() { echo "$2 - $1" | bc -l; }

# Start to exit, headless, against bash -c exit. The drives are the default
# ones (C: is the host root), so the start-up searches autoexec.vlb along PATH.
# Two starts of each go first, untimed: the first starts in a new Windows
# directory list the PATH directories to fill its kept answers, as the first
# starts of an installation do once. Then the two alternate start by start,
# each going first as often, each start timed on its own (bash's clock, no process for it), and each
# tool's median is taken: the machine's pace drifts over a run of starts, and
# a stray slow start moves a mean.
runs=100
for _ in 1 2; do printf 'exit\n' | "$torvel" --driver=headless --windir="$work/windows" >/dev/null; bash -c exit; done
tvs=() bhs=()
torvel_start() {
  local t0=$EPOCHREALTIME; printf 'exit\n' | "$torvel" --driver=headless --windir="$work/windows" >/dev/null
  local t1=$EPOCHREALTIME; tvs+=("$(elapsed "$t0" "$t1")")
}
bash_start() {
  local t0=$EPOCHREALTIME; printf 'exit\n' | bash -c exit
  local t1=$EPOCHREALTIME; bhs+=("$(elapsed "$t0" "$t1")")
}
for turn in $(seq $runs); do
  if [ $(( turn % 2 )) = 1 ]; then torvel_start; bash_start; else bash_start; torvel_start; fi
done
median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }
tv=$(median "${tvs[@]}"); bh=$(median "${bhs[@]}")
printf 'start-exit   torvel %.2f ms   bash %.2f ms   torvel/bash %.2f   (medians of %d alternated starts)\n' \
  "$(echo "$tv * 1000" | bc -l)" "$(echo "$bh * 1000" | bc -l)" "$(echo "$tv / $bh" | bc -l)" $runs

# The console write path: 1 MiB of text lines typed to the console, through
# the OutputDevice into the ScreenBuffer, against cat of the same bytes to
# /dev/null. A batch file of echo lines adds the interpreter's work per line.
cd "$work"
line=$(printf '%0.s-' $(seq 78))
for _ in $(seq 13107); do printf '%s\r\n' "$line"; done > lines.txt
for _ in $(seq 13107); do echo "@echo ${line:0:73}"; done > lines.vlb
mib=$(echo "$(stat -c %s lines.txt) / 1048576" | bc -l)
t0=$(now); printf 'type lines.txt\nexit\n' | "$torvel" "${common[@]}" >/dev/null; t1=$(now)
cat lines.txt > /dev/null; t2=$(now)
printf 'lines.vlb\nexit\n' | "$torvel" "${common[@]}" >/dev/null; t3=$(now)
printf 'console      type %.1f MiB/s   echo lines %.1f MiB/s   cat %.1f MiB/s   (%.2f MiB of lines)\n' \
  "$(echo "$mib / ($(elapsed $t0 $t1))" | bc -l)" "$(echo "$mib / ($(elapsed $t2 $t3))" | bc -l)" \
  "$(echo "$mib / ($(elapsed $t1 $t2))" | bc -l)" "$mib"
bash "$here/type.sh" "$(dirname "$torvel")"
bash "$here/dir.sh" "$(dirname "$torvel")"
bash "$here/copy.sh" "$(dirname "$torvel")"
bash "$here/batch.sh" "$(dirname "$torvel")"
bash "$here/bulk.sh" "$(dirname "$torvel")"
bash "$here/windows.sh" "$(dirname "$torvel")"
bash "$here/print.sh" "$(dirname "$torvel")"
bash "$here/lists.sh" "$(dirname "$torvel")"
bash "$here/start.sh" "$(dirname "$torvel")"
bash "$here/tab.sh" "$(dirname "$torvel")"
bash "$here/findfile.sh" "$(dirname "$torvel")"
bash "$here/x11.sh" "$(dirname "$torvel")"
