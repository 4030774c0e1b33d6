#!/usr/bin/env bash
# Starts with no kept-names file (each start in a Windows directory whose
# names file was removed, as the first start of an installation), with the
# default PATH and with 50 more PATH directories under one parent, against
# bash -c exit under the same PATH. The starts alternate, each timed on its
# own with bash's clock; medians and ranges. A trace of one start of each
# (strace, when it is there) counts the directories listed more than once:
# its output goes beside the tree, as a directory changed within the last
# tick of the file clock is listed anew at each look.
set -eu
build=${1:-build}
torvel=$(cd "$build" && pwd)/torvel
work=$(mktemp -d) traces=$(mktemp -d)
trap 'rm -rf "$work" "$traces"' EXIT
mkdir -p "$work/windows" "$work/paths"
extra=
for i in $(seq -w 1 50); do
  mkdir -p "$work/paths/bin$i"
  : > "$work/paths/bin$i/tool$i"
  extra+="$work/paths/bin$i:"
done
# The tree made above must be older than that tick.
sleep 0.1
runs=${RUNS:-40}
median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }
span() { printf '%s\n' "$@" | sort -g | sed -n '1p;$p' | paste -sd- | xargs printf '%s'; }
start_torvel() {
  rm -f "$work/windows/.velbrin-names"
  printf 'exit\n' | PATH=$1 "$torvel" --driver=headless --windir="$work/windows" >/dev/null
}
measure() {  # label PATH
  local path=$2 tvs=() bhs=() t0 t1
  start_torvel "$path"; PATH=$path bash -c exit
  for turn in $(seq "$runs"); do
    if (( turn % 2 )); then
      t0=$EPOCHREALTIME; start_torvel "$path"; t1=$EPOCHREALTIME; tvs+=("$(echo "$t1 - $t0" | bc -l)")
      t0=$EPOCHREALTIME; PATH=$path bash -c exit; t1=$EPOCHREALTIME; bhs+=("$(echo "$t1 - $t0" | bc -l)")
    else
      t0=$EPOCHREALTIME; PATH=$path bash -c exit; t1=$EPOCHREALTIME; bhs+=("$(echo "$t1 - $t0" | bc -l)")
      t0=$EPOCHREALTIME; start_torvel "$path"; t1=$EPOCHREALTIME; tvs+=("$(echo "$t1 - $t0" | bc -l)")
    fi
  done
  local tv bh
  tv=$(median "${tvs[@]}"); bh=$(median "${bhs[@]}")
  local repeated=""
  if command -v strace >/dev/null; then
    rm -f "$work/windows/.velbrin-names"
    printf 'exit\n' | PATH=$path strace -f -e trace=openat -o "$traces/trace.txt" "$torvel" --driver=headless --windir="$work/windows" >/dev/null
    repeated=$(grep O_DIRECTORY "$traces/trace.txt" | sed -E 's/.*openat\([^"]*"([^"]*)".*/\1/' | sort | uniq -d | wc -l)
    repeated="   directories listed twice or more: $repeated of $(grep O_DIRECTORY "$traces/trace.txt" | wc -l) listings"
  fi
  printf 'start %-16s torvel %.2f ms (%s)   bash %.2f ms (%s)   torvel/bash %.2f   (medians and ranges of %d alternated starts)%s\n' \
    "$1" "$(echo "$tv * 1000" | bc -l)" "$(span "${tvs[@]}")" "$(echo "$bh * 1000" | bc -l)" "$(span "${bhs[@]}")" \
    "$(echo "$tv / $bh" | bc -l)" "$runs" "$repeated"
}
measure "default PATH" "$PATH"
measure "50 more PATH" "$extra$PATH"
