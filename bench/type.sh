#!/usr/bin/env bash
# type of a 100 MiB text file redirected to nul and to a file, against cat of
# the same file to /dev/null and to a file.
set -eu
build=${1:-build}
torvel=$(cd "$build" && pwd)/torvel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/windows"
cd "$work"

# Lines of 20 to 140 characters, CR LF, 100 MiB in all.
python3 - <<'PY'
import random
random.seed(7)
words = b"the quick brown fox jumps over a lazy dog while seven zebras quietly vex".split()
target, size = 100 * 1024 * 1024, 0
with open("big.txt", "wb") as f:
    while size < target:
        line = b" ".join(random.choice(words) for _ in range(random.randint(4, 28)))[:140] + b"\r\n"
        f.write(line)
        size += len(line)
PY
bytes=$(stat -c %s big.txt)
lines=$(wc -l < big.txt)
mib=$(echo "$bytes / 1048576" | bc -l)

now() { date +%s.%N; }

# One case: torvel typing into `target`, then cat into `host`.
run() {
  local label=$1 target=$2 host=$3
  printf 'type big.txt > %s\n' "$target" > keys
  rm -f out.txt cat.txt
  cat big.txt > /dev/null  # both runs start from a warm cache
  local t0 t1 t2
  t0=$(now)
  "$torvel" --driver=headless --windir="$work/windows" --drive=C:"$work" --keys=keys > screen.txt
  t1=$(now)
  cat big.txt > "$host"
  t2=$(now)
  # The prompt after the command shows that type ran to the end.
  grep -q "^c:\\\\>type big.txt > $target" screen.txt && [ "$(grep -c '^c:\\>' screen.txt)" -ge 2 ] ||
    { echo "type: the run ended before the file did" >&2; exit 1; }
  if [ "$target" != nul ]; then
    cmp -s out.txt cat.txt || { echo "type: the file typed into differs from the one typed" >&2; exit 1; }
  fi
  printf 'type > %-4s  torvel %.0f MiB/s (%.2f s)   cat %.0f MiB/s (%.3f s)   torvel/cat %.2f   (%.0f MiB, %d lines)\n' \
    "$label" "$(echo "$mib / ($t1 - $t0)" | bc -l)" "$(echo "$t1 - $t0" | bc -l)" \
    "$(echo "$mib / ($t2 - $t1)" | bc -l)" "$(echo "$t2 - $t1" | bc -l)" "$(echo "($t1 - $t0) / ($t2 - $t1)" | bc -l)" "$mib" "$lines"
}

run nul nul /dev/null
run file out.txt cat.txt
