#!/usr/bin/env bash
# assoc on a full disk: the rewrite of WIN.INI fails, assoc says "Insufficient
# disk space for 'win.ini'", and WIN.INI and its directory stay as they were
# (beside the writers' lock file). The Windows directory is a small tmpfs, so
# this needs root.
set -u
torvel=$(realpath "$1")
[ "$(id -u)" = 0 ] || { echo "SKIP: mounting a small tmpfs needs root"; exit 0; }
scratch=$(mktemp -d)
windir=$scratch/windows
mkdir -p "$windir"
if ! mount -t tmpfs -o size=64k tmpfs "$windir" 2>/dev/null; then
    rm -rf "$scratch"
    echo "SKIP: cannot mount a tmpfs here"
    exit 0
fi
trap 'umount "$windir"; rm -rf "$scratch"' EXIT

printf '[Extensions]\ntxt=notepad ^.txt\n' > "$windir/WIN.INI"
head -c 1000000 /dev/zero > "$windir/fill" 2>/dev/null
before=$(cksum < "$windir/WIN.INI")
printf 'assoc doc write\nassoc txt\ny\n' > "$scratch/keys"
out=$(cd "$scratch" && "$torvel" --driver=headless --screen=82x30 --clock=1992-03-07T14:05:00 \
      --drive=C:"$scratch" --windir="$windir" --keys="$scratch/keys" 2>&1)
screen=$(printf '%s\n' "$out" | cut -c1-80 | sed 's/ *$//')

fail=0
[ "$(printf '%s\n' "$screen" | grep -cxF "Insufficient disk space for 'win.ini'")" = 2 ] ||
    { echo "FAIL: both writes should report Insufficient disk space for 'win.ini'"; fail=1; }
printf '%s\n' "$screen" | grep -qE "^(Added|Deleted) '" && { echo "FAIL: a failed write was reported as done"; fail=1; }
[ "$(cksum < "$windir/WIN.INI")" = "$before" ] || { echo "FAIL: WIN.INI changed: $(cat "$windir/WIN.INI")"; fail=1; }
[ "$(ls -A "$windir" | LC_ALL=C sort | tr '\n' ' ')" = ".WIN.INI.lock WIN.INI fill " ] || { echo "FAIL: files left: $(ls -A "$windir")"; fail=1; }

if [ $fail = 0 ]; then
    echo "ok: a full disk fails the WIN.INI write and leaves it as it was"
else
    printf '%s\n' "$screen" | grep -v '^$'
fi
exit $fail
