#!/usr/bin/env bash
# copy, md and del on a file system mounted read-only: each says the disk is
# write-protected, names what it could not write, and changes nothing. Drive
# D: is a read-only tmpfs, so this needs root.
set -u
torvel=$(realpath "$1")
[ "$(id -u)" = 0 ] || { echo "SKIP: mounting a tmpfs needs root"; exit 0; }
scratch=$(mktemp -d)
disk=$scratch/disk
mkdir -p "$disk" "$scratch/windows"
if ! mount -t tmpfs -o size=1m tmpfs "$disk" 2>/dev/null; then
    rmdir "$disk"; rm -rf "$scratch"
    echo "SKIP: cannot mount a tmpfs here"
    exit 0
fi
trap 'umount "$disk"; rm -rf "$scratch"' EXIT
printf 'the old file' > "$disk/old.txt"
printf 'new' > "$scratch/a.txt"
mount -o remount,ro "$disk" || { echo "SKIP: cannot remount read-only"; exit 0; }

keys=$scratch/keys
cat > "$keys" <<'EOF'
copy a.txt d:\
copy a.txt d:\old.txt
del d:\old.txt
EOF
out=$(cd "$scratch" && "$torvel" --driver=headless --screen=82x40 --clock=1992-03-07T14:05:00 \
      --drive=C:"$scratch" --drive=D:"$disk" --windir="$scratch/windows" --keys="$keys" 2>&1)
screen=$(printf '%s\n' "$out" | cut -c1-80 | sed 's/ *$//')

fail=0
expect() {  # a line the screen must show
    printf '%s\n' "$screen" | grep -qxF -- "$1" || { echo "FAIL: missing line: $1"; fail=1; }
}
expect "Write-protected disk for 'd:\\a.txt'"
# Once for the copy over the old file, once for its delete.
[ "$(printf '%s\n' "$screen" | grep -cxF "Write-protected disk for 'd:\\old.txt'")" = 2 ] ||
    { echo "FAIL: the copy over d:\\old.txt and its delete are not both reported"; fail=1; }
[ "$(cat "$disk/old.txt")" = "the old file" ] || { echo "FAIL: d:\\old.txt changed"; fail=1; }
[ ! -e "$disk/a.txt" ] || { echo "FAIL: d:\\a.txt was made"; fail=1; }
if [ $fail != 0 ]; then printf '%s\n' "$screen"; exit 1; fi
echo "ok: a read-only file system is reported as write-protected"
