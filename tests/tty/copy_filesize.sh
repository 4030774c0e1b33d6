#!/usr/bin/env bash
# copy past the file-size limit (ulimit -f): "Invalid File Size", not a path
# or access error, and the destination as it was before: a new one gone, an
# existing one whole, in binary and in text mode.
set -u
torvel=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/windows"
head -c 3000000 /dev/urandom > "$scratch/big.dat"
yes 'a line of text for the copy in text mode' | head -n 70000 > "$scratch/big.txt"
printf 'the old file' > "$scratch/old.dat"
cat > "$scratch/keys" <<'KEYS'
copy big.dat new.dat
copy big.dat old.dat
copy /a big.txt old.dat
KEYS
# A limit of 1 MiB for what the program writes.
out=$(cd "$scratch" && ulimit -f 1024 && "$torvel" --driver=headless --screen=82x40 --clock=1992-03-07T14:05:00 \
      --drive=C:"$scratch" --windir="$scratch/windows" --keys="$scratch/keys" 2>&1)
screen=$(printf '%s\n' "$out" | cut -c1-80 | sed 's/ *$//')

fail=0
count=$(printf '%s\n' "$screen" | grep -cxF 'Invalid File Size')
[ "$count" = 3 ] || { echo "FAIL: 'Invalid File Size' shown $count times, not 3"; fail=1; }
[ ! -e "$scratch/new.dat" ] || { echo "FAIL: a partial new.dat remains"; fail=1; }
[ "$(cat "$scratch/old.dat")" = "the old file" ] || { echo "FAIL: old.dat was not kept as it was"; fail=1; }
left=$(ls -A "$scratch" | grep -v -e '^big.dat$' -e '^big.txt$' -e '^old.dat$' -e '^keys$' -e '^windows$')
[ -z "$left" ] || { echo "FAIL: files left: $left"; fail=1; }
if [ $fail = 0 ]; then
    echo "ok: the file-size limit is named and leaves every destination as it was"
else
    printf '%s\n' "$screen" | grep -v '^$'
fi
exit $fail
