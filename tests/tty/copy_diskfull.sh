#!/usr/bin/env bash
# copy and move onto a disk that fills: "Insufficient disk space for '" names
# the destination, and no partial destination remains (an appended one keeps
# what it held before, a replaced one stays as it was). Drive D: is a small tmpfs, so this needs root.
set -u
torvel=$(realpath "$1")
[ "$(id -u)" = 0 ] || { echo "SKIP: mounting a small tmpfs needs root"; exit 0; }
scratch=$(mktemp -d)
disk=$scratch/disk
mkdir -p "$disk" "$scratch/windows"
if ! mount -t tmpfs -o size=1m tmpfs "$disk" 2>/dev/null; then
    rmdir "$disk"; rm -rf "$scratch"
    echo "SKIP: cannot mount a tmpfs here"
    exit 0
fi
trap 'umount "$disk"; rm -rf "$scratch"' EXIT

head -c 3000000 /dev/urandom > "$scratch/big.dat"
# Text lines for the text-mode copy, about 3 MB of them.
yes 'a line of text for the copy in text mode' | head -n 70000 > "$scratch/big.txt"
sum=$(cksum < "$scratch/big.dat")
printf 'a' > "$scratch/a.txt"
printf 'old' > "$disk/c.txt"
printf 'the old file' > "$disk/old.dat"

keys=$scratch/keys
cat > "$keys" <<'EOF'
copy big.dat d:\
copy big.dat d:\old.dat
copy big.txt+big.txt d:\text.txt
copy /b a.txt+big.dat d:\c.txt
move big.dat d:\
EOF
out=$(cd "$scratch" && "$torvel" --driver=headless --screen=82x40 --clock=1992-03-07T14:05:00 \
      --drive=C:"$scratch" --drive=D:"$disk" --windir="$scratch/windows" --keys="$keys" 2>&1)
screen=$(printf '%s\n' "$out" | cut -c1-80 | sed 's/ *$//')

fail=0
expect() {  # a line the screen must show
    printf '%s\n' "$screen" | grep -qxF -- "$1" || { echo "FAIL: missing line: $1"; fail=1; }
}
check() {  # condition, what it means
    if eval "$1"; then :; else echo "FAIL: $2"; fail=1; fi
}

expect "Copying c:\\big.dat => d:\\big.dat"
expect "Insufficient disk space for 'd:\\big.dat'"
expect "Insufficient disk space for 'd:\\old.dat'"
expect "Insufficient disk space for 'd:\\text.txt'"
expect "Copying c:\\big.dat => d:\\c.txt"
expect "Insufficient disk space for 'd:\\c.txt'"
expect "Moving c:\\big.dat => d:\\big.dat"
expect "Error moving file 'c:\\big.dat'"
check '[ ! -e "$disk/big.dat" ]' "a partial d:\\big.dat remains"
check '[ ! -e "$disk/text.txt" ]' "a partial d:\\text.txt remains"
check '[ "$(cat "$disk/c.txt")" = "olda" ]' "d:\\c.txt holds '$(head -c 40 "$disk/c.txt")', not its contents before the failed part"
check '[ -e "$scratch/big.dat" ] && [ "$(cksum < "$scratch/big.dat")" = "$sum" ]' "the source of the failed move is gone or changed"
check '[ "$(cat "$disk/old.dat")" = "the old file" ]' "d:\\old.dat was not kept as it was"
check '[ -z "$(ls -A "$disk" | grep -v "^c.txt$" | grep -v "^old.dat$")" ]' "files left on the full disk: $(ls -A "$disk")"

if [ $fail = 0 ]; then
    echo "ok: a full disk leaves no partial destination"
else
    printf '%s\n' "$screen" | grep -v '^$'
fi
exit $fail
