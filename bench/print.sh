#!/usr/bin/env bash
# print of a 10,000-line text file to the PDF printer, against enscript's
# PostScript turned into PDF by ghostscript's ps2pdf (enscript -p - file |
# ps2pdf - out.pdf), the host's usual text-to-PDF pipeline, on the same file.
set -eu
build=${1:-build}
torvel=$(cd "$build" && pwd)/torvel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/windows"
cd "$work"
printf '[windows]\r\ndevice=PDF,PDF,c:\\torvel.pdf\r\n' > windows/win.ini

# Lines of 20 to 90 characters: on A4 each fits a line of either tool.
python3 - <<'PY'
import random
random.seed(7)
words = "the quick brown fox jumps over a lazy dog while seven zebras quietly vex".split()
with open("big.txt", "w") as f:
    for i in range(10000):
        f.write(" ".join(random.choice(words) for _ in range(random.randint(4, 16)))[:90] + "\n")
PY
printf 'print big.txt\n' > keys

now() { date +%s.%N; }
t0=$(now)
LC_ALL=C "$torvel" --driver=headless --windir="$work/windows" --drive=C:"$work" --keys=keys > screen.txt
t1=$(now)
grep -q '     1 File(s) Printed' screen.txt || { echo "print: the file was not printed" >&2; exit 1; }
pages=$(pdfinfo torvel.pdf 2>/dev/null | sed -n 's/^Pages: *//p')
line=$(printf 'print        torvel %.2f s (%s pages)' "$(echo "$t1 - $t0" | bc -l)" "${pages:-?}")
if command -v enscript >/dev/null && command -v ps2pdf >/dev/null; then
  t2=$(now)
  enscript -q -B -M A4 -p - big.txt | ps2pdf -sPAPERSIZE=a4 - peer.pdf
  t3=$(now)
  peer=$(pdfinfo peer.pdf 2>/dev/null | sed -n 's/^Pages: *//p')
  printf '%s   enscript|ps2pdf %.2f s (%s pages)   torvel/peer %.2f   (10000 lines)\n' "$line" \
    "$(echo "$t3 - $t2" | bc -l)" "${peer:-?}" "$(echo "($t1 - $t0) / ($t3 - $t2)" | bc -l)"
else
  printf '%s   (enscript or ps2pdf missing: no peer; make bench installs them)\n' "$line"
fi
