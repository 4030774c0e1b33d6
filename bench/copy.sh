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

# One large file.
head -c $(( mib * 1048576 )) /dev/urandom > big.dat
cat big.dat > /dev/null
t0=$(now); run 'copy big.dat big.cpy' 'exit'; sync; t1=$(now)
grep -q "1 file(s) copied" out.txt || { echo "copy of big.dat failed"; exit 1; }
cmp -s big.dat big.cpy || { echo "big.cpy differs from big.dat"; exit 1; }
rm -f big.cpy; sync
cat big.dat > /dev/null
t2=$(now); cp big.dat big.cpy; sync; t3=$(now)
rm -f big.dat big.cpy
tv=$(elapsed $t0 $t1); hc=$(elapsed $t2 $t3)
printf 'copy-large   torvel %.0f MiB/s   cp %.0f MiB/s   ratio %.2f   (%d MiB, with sync)\n' \
  "$(echo "$mib / $tv" | bc -l)" "$(echo "$mib / $hc" | bc -l)" "$(echo "$hc / $tv" | bc -l)" "$mib"

# Many small files.
mkdir src out
(cd src && seq "$files" | awk '{ printf "%d\n", $1 > sprintf("f%05d.txt", $1) }')
cat src/* > /dev/null
t0=$(now); run 'copy src\*.* out' 'exit'; sync; t1=$(now)
[ "$(ls out | wc -l)" = "$files" ] || { echo "copy of the small files failed"; exit 1; }
rm -rf out; sync
cat src/* > /dev/null
t2=$(now); cp -r src out; sync; t3=$(now)
tv=$(elapsed $t0 $t1); hc=$(elapsed $t2 $t3)
printf 'copy-small   torvel %.0f files/s   cp -r %.0f files/s   ratio %.2f   (%d files, with sync)\n' \
  "$(echo "$files / $tv" | bc -l)" "$(echo "$files / $hc" | bc -l)" "$(echo "$hc / $tv" | bc -l)" "$files"
