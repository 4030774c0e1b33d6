#!/usr/bin/env bash
# dir and findfile against ls and find, on trees made here:
#   a directory of 512 entries:  dir > nul (20 times in one run)  vs  ls -l > /dev/null (20 runs)
#   a tree of 20,000 files:      dir /s > nul                     vs  ls -lR > /dev/null
#   a directory of 100,000 names: findfile of a name that is not there (the names
#   of the directory taken as a file set, looking for subdirectories)  vs  find -maxdepth 1
set -eu
build=${1:-build}
torvel=$(cd "$build" && pwd)/torvel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/windows"
common=(--driver=headless --windir="$work/windows" --drive=C:"$work" --clock=1992-03-07T14:05:00)

python3 - "$work" <<'PY'
import os, sys
root = sys.argv[1]
os.makedirs(f"{root}/d512/s1"); os.makedirs(f"{root}/d512/s2")
for i in range(508):
    with open(f"{root}/d512/f{i:03d}.txt", "w") as f: f.write("x" * (i % 50))
for d in range(100):
    sub = f"{root}/tree/d{d:03d}/e{d % 10}"
    os.makedirs(sub)
    for i in range(100):
        with open(f"{root}/tree/d{d:03d}/f{i:03d}.txt", "w") as f: f.write("x" * i)
        open(f"{sub}/g{i:03d}.dat", "w").close()
os.makedirs(f"{root}/flat")
for i in range(100000):
    open(f"{root}/flat/n{i:06d}.txt", "w").close()
PY

now() { date +%s%N; }
ms() { echo "scale=1; ($2 - $1) / 1000000" | bc -l; }
cd "$work"
# Warm the caches once, as a user's second look would find them.
ls -lR . > /dev/null

runs=20
: > keys512; for _ in $(seq $runs); do echo 'dir d512 > nul' >> keys512; done; echo exit >> keys512
echo exit > keys0
printf 'dir tree /s > nul\nexit\n' > keystree
printf 'findfile flat\\nomatch.x\nexit\n' > keysflat

t0=$(now); "$torvel" "${common[@]}" --keys=keys0 > /dev/null; t1=$(now)
start=$(ms $t0 $t1)
t0=$(now); "$torvel" "${common[@]}" --keys=keys512 > /dev/null; t1=$(now)
for _ in $(seq $runs); do ls -l d512 > /dev/null; done; t2=$(now)
dir512=$(echo "scale=2; ($(ms $t0 $t1) - $start) / $runs" | bc -l); ls512=$(echo "scale=2; $(ms $t1 $t2) / $runs" | bc -l)

t0=$(now); "$torvel" "${common[@]}" --keys=keystree > /dev/null; t1=$(now)
ls -lR tree > /dev/null; t2=$(now)
dirs=$(ms $t0 $t1); lsr=$(ms $t1 $t2)

t0=$(now); "$torvel" "${common[@]}" --keys=keysflat > /dev/null; t1=$(now)
find flat -maxdepth 1 > /dev/null; t2=$(now)
set100k=$(ms $t0 $t1); find100k=$(ms $t1 $t2)

printf 'dir          512 entries: dir %s ms  ls -l %s ms (each, start-up %s ms apart)   20,000-file tree: dir /s %s ms  ls -lR %s ms   100,000 names: findfile %s ms  find %s ms\n' \
  "$dir512" "$ls512" "$start" "$dirs" "$lsr" "$set100k" "$find100k"

# Peak memory of one listing of the 100,000 names, against ls -l.
printf 'dir flat > nul\nexit\n' > keysmem
/usr/bin/time -f '%M' -o mem.txt "$torvel" "${common[@]}" --keys=keysmem > /dev/null; dir_kb=$(cat mem.txt)
/usr/bin/time -f '%M' -o mem.txt ls -l flat > /dev/null; ls_kb=$(cat mem.txt)
printf 'dir memory   100,000 entries: dir %d KiB   ls -l %d KiB peak   torvel/ls %.2f\n' \
  "$dir_kb" "$ls_kb" "$(echo "$dir_kb / $ls_kb" | bc -l)"
