#!/usr/bin/env bash
# del and ren over one directory of 70,000 files with long names (so every
# file shows by its alias), against the host tools in the same run:
#   del *.txt          vs  find -delete
#   ren *.txt *.bak    vs  rename (util-linux) through xargs
# Each program's time per file should stay flat as the directory grows.
set -eu
build=${1:-build}
torvel=$(cd "$build" && pwd)/torvel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/windows"
common=(--driver=headless --windir="$work/windows" --drive=C:"$work" --clock=1992-03-07T14:05:00)
files=70000

make() {
    python3 - "$work/$1" "$files" <<'PY'
import os, sys
os.makedirs(sys.argv[1])
for i in range(int(sys.argv[2])):
    open(f"{sys.argv[1]}/Quarterly report {i:05d}.txt", "w").close()
PY
}

now() { date +%s%N; }
ms() { echo "scale=1; ($2 - $1) / 1000000" | bc -l; }
ratio() { echo "scale=2; $1 / $2" | bc -l; }
count() { find "$work/$1" -maxdepth 1 -name "$2" | wc -l; }
cd "$work"
echo exit > keys0
printf 'cd dos\ndel *.txt > nul\nexit\n' > keysdel
printf 'cd dos\nren *.txt *.bak > nul\nexit\n' > keysren

t0=$(now); "$torvel" "${common[@]}" --keys=keys0 > /dev/null; t1=$(now)
start=$(ms $t0 $t1)

make dos; make host
t0=$(now); "$torvel" "${common[@]}" --keys=keysren > /dev/null; t1=$(now)
find host -maxdepth 1 -name '*.txt' -print0 | xargs -0 rename.ul .txt .bak; t2=$(now)
[ "$(count dos '*.bak')" = $files ] || { echo "ren left $(count dos '*.txt') files" >&2; exit 1; }
ren=$(echo "$(ms $t0 $t1) - $start" | bc -l); mv=$(ms $t1 $t2)

printf 'cd dos\ndel *.bak > nul\nexit\n' > keysdel
t0=$(now); "$torvel" "${common[@]}" --keys=keysdel > /dev/null; t1=$(now)
find host -maxdepth 1 -name '*.bak' -delete; t2=$(now)
[ "$(count dos '*')" = 1 ] || { echo "del left $(count dos '*.bak') files" >&2; exit 1; }
del=$(echo "$(ms $t0 $t1) - $start" | bc -l); rm=$(ms $t1 $t2)

printf 'bulk         %d files: ren %s ms  rename %s ms  (x%s)   del %s ms  find -delete %s ms  (x%s)   (start-up %s ms apart)\n' \
  $files "$ren" "$mv" "$(ratio "$ren" "$mv")" "$del" "$rm" "$(ratio "$del" "$rm")" "$start"
