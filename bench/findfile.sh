#!/usr/bin/env bash
# findfile of a name that is nowhere, over trees of 100,000 and 1,000,000
# files (100 files a directory, 1,011 and 10,011 directories), against
# find -name over the same tree. Runs alternate, each timed on its own with
# bash's clock (torvel's start included); medians and ranges. The two sizes
# show whether the walk's cost grows with the tree and no faster.
# SIZES="100000" bench/findfile.sh keeps to the smaller tree.
set -eu
build=${1:-build}
torvel=$(cd "$build" && pwd)/torvel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/windows"
common=(--driver=headless --windir="$work/windows" --drive=C:"$work")
runs=${RUNS:-5}
median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }
span() { printf '%s\n' "$@" | sort -g | sed -n '1p;$p' | paste -sd- | xargs printf '%s'; }
cd "$work"
for size in ${SIZES:-100000 1000000}; do
  python3 - "$work/t$size" "$size" <<'PY'
import os, sys
root, files = sys.argv[1], int(sys.argv[2])
for a in range(10):
    for b in range(files // 100 // 10):
        d = f"{root}/a{a:02d}/b{b:04d}"
        os.makedirs(d)
        for i in range(100):
            open(f"{d}/f{i:03d}.txt", "w").close()
PY
  printf 'findfile \\t%s\\nomatch.x\nexit\n' "$size" > keys
  # Warm the caches once, as a user's second look would find them.
  find "t$size" -name nomatch.x > /dev/null
  "$torvel" "${common[@]}" --keys=keys > /dev/null
  tvs=() fds=()
  for turn in $(seq "$runs"); do
    for who in $(if (( turn % 2 )); then echo torvel find; else echo find torvel; fi); do
      t0=$EPOCHREALTIME
      if [ "$who" = torvel ]; then "$torvel" "${common[@]}" --keys=keys > out.txt; else find "t$size" -name nomatch.x > out.txt; fi
      t1=$EPOCHREALTIME
      ! grep -qi 'not found\|invalid' out.txt || { echo "findfile: $(grep -i 'not found\|invalid' out.txt)" >&2; exit 1; }
      [ "$who" = torvel ] && tvs+=("$(echo "$t1 - $t0" | bc -l)") || fds+=("$(echo "$t1 - $t0" | bc -l)")
    done
  done
  tv=$(median "${tvs[@]}"); fd=$(median "${fds[@]}")
  printf 'findfile     %d files: torvel %.3f s (%s)   find -name %.3f s (%s)   torvel/find %.2f   (medians and ranges of %d alternated runs)\n' \
    "$size" "$tv" "$(span "${tvs[@]}")" "$fd" "$(span "${fds[@]}")" "$(echo "$tv / $fd" | bc -l)" "$runs"
  rm -rf "t$size"
done
