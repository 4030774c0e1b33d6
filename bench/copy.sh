#!/usr/bin/env bash
# copy against cp: one large file (1 GiB unless COPY_BENCH_MIB says otherwise)
# and 10,000 small files (copy dir\*.* other against cp -r). Prints one line
# per case. Sources are read once before each timed run, so both tools start
# from a warm page cache.
set -eu
build=${1:-build}
torvel=$(cd "$build" && pwd)/torvel
mib=${COPY_BENCH_MIB:-1024}
files=${COPY_BENCH_FILES:-10000}
work=$(mktemp -d "${COPY_BENCH_DIR:-${TMPDIR:-/tmp}}/vlcopy.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/windows"
cd "$work"

now() { date +%s.%N; }
elapsed() { echo "$2 - $1" | bc -l; }
# Runs a key script (the lines given) headless in the scratch drive.
run() {
    printf '%s\n' "$@" > keys
    "$torvel" --driver=headless --windir="$work/windows" --drive=C:"$work" --keys=keys > out.txt
}

median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }

# Runs a case's two timings (functions that add to tvs and hcs) in `turns`
# pairs, the tool that goes first alternating so that each goes first as
# often: the first copy of a pair is the slower one more often than not. tv
# and hc get each tool's median.
pairs() {
  local turns=$1 ours=$2 theirs=$3 turn
  tvs=() hcs=()
  for turn in $(seq "$turns"); do
    if (( turn % 2 )); then "$ours"; "$theirs"; else "$theirs"; "$ours"; fi
  done
  tv=$(median "${tvs[@]}"); hc=$(median "${hcs[@]}")
}

# One large file, six pairs. The source is synced first, so that neither run
# pays for writing it.
head -c $(( mib * 1048576 )) /dev/urandom > big.dat
sync
torvel_copy() {
  cat big.dat > /dev/null
  local t0; t0=$(now); run 'copy big.dat big.cpy' 'exit'; sync; local t1; t1=$(now); tvs+=("$(elapsed "$t0" "$t1")")
  grep -q "1 file(s) copied" out.txt || { echo "copy of big.dat failed"; exit 1; }
  cmp -s big.dat big.cpy || { echo "big.cpy differs from big.dat"; exit 1; }
  rm -f big.cpy; sync
}
host_copy() {
  cat big.dat > /dev/null
  local t0; t0=$(now); cp big.dat big.cpy; sync; local t1; t1=$(now); hcs+=("$(elapsed "$t0" "$t1")")
  rm -f big.cpy; sync
}
pairs 6 torvel_copy host_copy
rm -f big.dat
printf 'copy-large   torvel %.0f MiB/s   cp %.0f MiB/s   torvel/cp %.2f   (%d MiB, with sync)\n' \
  "$(echo "$mib / $tv" | bc -l)" "$(echo "$mib / $hc" | bc -l)" "$(echo "$tv / $hc" | bc -l)" "$mib"

# A sparse file of 5 GiB with 1 MiB of data: copy keeps the holes.
head -c 1048576 /dev/urandom > sparse.dat
truncate -s 5G sparse.dat
t0=$(now); run 'copy sparse.dat sparse.cpy' 'exit'; t1=$(now)
cmp -s sparse.dat sparse.cpy || { echo "sparse.cpy differs from sparse.dat"; exit 1; }
used=$(du -k sparse.cpy | cut -f1); rm -f sparse.cpy
t2=$(now); cp sparse.dat sparse.cpy; t3=$(now)
rm -f sparse.dat sparse.cpy
printf 'copy-sparse  torvel %.3f s   cp %.3f s   (5 GiB with 1 MiB of data; the copy takes %d KiB)\n' \
  "$(elapsed $t0 $t1)" "$(elapsed $t2 $t3)" "$used"

# A tree's copy into a new directory, by each tool: the source, the directory
# and the count of files are set before the pairs run.
torvel_tree() {
  mkdir "$tree_out"; sync; cat "$tree_src"/* > /dev/null
  local t0; t0=$(now); run "copy $tree_src\\*.* $tree_out" 'exit'; sync; local t1; t1=$(now); tvs+=("$(elapsed "$t0" "$t1")")
  [ "$(ls "$tree_out" | wc -l)" = "$tree_count" ] || { echo "copy of $tree_src failed"; exit 1; }
  rm -rf "$tree_out"; sync
}
host_tree() {
  sync; cat "$tree_src"/* > /dev/null
  local t0; t0=$(now); cp -r "$tree_src" "$tree_out"; sync; local t1; t1=$(now); hcs+=("$(elapsed "$t0" "$t1")")
  rm -rf "$tree_out"; sync
}

# 1,000 files of 1 MiB, four pairs.
mkdir mid
for i in $(seq 1000); do head -c 1048576 /dev/urandom > "mid/m$i.dat"; done
sync
tree_src=mid tree_out=midout tree_count=1000
pairs 4 torvel_tree host_tree
rm -rf mid; sync
printf 'copy-1mib    torvel %.2f s   cp -r %.2f s   torvel/cp %.2f   (1,000 files of 1 MiB, with sync)\n' \
  "$tv" "$hc" "$(echo "$tv / $hc" | bc -l)"

# Many small files, four pairs: one run of either swings by a tenth or more.
mkdir src
(cd src && seq "$files" | awk '{ printf "%d\n", $1 > sprintf("f%05d.txt", $1) }')
sync
tree_src=src tree_out=out tree_count=$files
pairs 4 torvel_tree host_tree
printf 'copy-small   torvel %.0f files/s   cp -r %.0f files/s   torvel/cp %.2f   (%d files, with sync)\n' \
  "$(echo "$files / $tv" | bc -l)" "$(echo "$files / $hc" | bc -l)" "$(echo "$tv / $hc" | bc -l)" "$files"
