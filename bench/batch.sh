#!/usr/bin/env bash
# A batch file of 100,000 lines against a sh script of as many lines: time and
# peak memory (maximum resident set, from /usr/bin/time) side by side. A batch
# file of 10 lines gives the memory that a small file costs: a long file read
# as it runs should cost about the same.
set -eu
build=${1:-build}
torvel=$(cd "$build" && pwd)/torvel
[ -x /usr/bin/time ] || { echo "batch: /usr/bin/time is missing (package time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/windows"
cd "$work"

# Each pair of lines: a remark and an assignment from a parameter; the last
# line shows the value, which proves that the run reached the end.
make_files() {
  python3 - "$1" <<'PY'
import sys
n = int(sys.argv[1])
with open(f"b{n}.vlb", "w", newline="") as vlb, open(f"s{n}.sh", "w") as sh:
    for i in range(n // 2 - 1):
        vlb.write(f"rem line {i} of the batch file, a remark of some length\r\n")
        vlb.write(f"set count %1%-{i}\r\n")
        sh.write(f"# line {i} of the shell script, a remark of some length\n")
        sh.write(f"count=\"$1-{i}\"\n")
    vlb.write("rem the end\r\necho done %count%\r\n")
    sh.write("# the end\necho done $count\n")
PY
}

# Runs "$@" under /usr/bin/time, the output into out.txt; time.txt gets
# "seconds peak-KiB". The last line shown must be the one of a finished run.
measure() {
  /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" > "$work/out.txt"
  grep -qE "^done run-$(( lines / 2 - 2 ))( |\$)" "$work/out.txt" ||
    { echo "batch: the run of $lines lines did not reach its end" >&2; exit 1; }
}

make_files 10
make_files 100000
lines=10
printf 'b10 run\n' > keys
measure "$torvel" --driver=headless --windir="$work/windows" --drive=C:"$work" --keys=keys
read -r small_t small_kb < time.txt
lines=100000
printf 'b100000 run\n' > keys
measure "$torvel" --driver=headless --windir="$work/windows" --drive=C:"$work" --keys=keys
read -r big_t big_kb < time.txt
measure sh s100000.sh run
read -r sh_t sh_kb < time.txt
printf 'batch file   100,000 lines: torvel %.2f s, %d KiB peak (10 lines: %d KiB)   sh %.2f s, %d KiB peak\n' \
  "$big_t" "$big_kb" "$small_kb" "$sh_t" "$sh_kb"

# A loop of goto, if and set, 100,000 turns (five nested counters of ten),
# against the same loop in dash: long enough that dash's time is well above
# the timer's resolution.
python3 - <<'PY'
lines = ["@echo off", "set a .", ":la", "set b .", ":lb", "set c .", ":lc", "set d .", ":ld", "set e .", ":le",
         "set n %a%%b%%c%%d%%e%", "set e %e%x", "if not %e% == .xxxxxxxxxx goto le",
         "set d %d%x", "if not %d% == .xxxxxxxxxx goto ld",
         "set c %c%x", "if not %c% == .xxxxxxxxxx goto lc",
         "set b %b%x", "if not %b% == .xxxxxxxxxx goto lb",
         "set a %a%x", "if not %a% == .xxxxxxxxxx goto la", "echo done %n%"]
open("loop.vlb", "w", newline="").write("\r\n".join(lines) + "\r\n")
# The same loop after 100 KiB of remarks: its labels lie past the first block read.
remarks = ["rem a remark of some length that keeps the loop's labels far from the start"] * 1300
open("far.vlb", "w", newline="").write("\r\n".join(lines[:1] + remarks + lines[1:]) + "\r\n")
open("far.sh", "w").write("".join("# a remark of some length that keeps the loop far from the start of the file\n" for _ in remarks))
PY
cat > loop.sh <<'SH'
a=.
while :; do b=.
  while :; do c=.
    while :; do d=.
      while :; do e=.
        while :; do n="$a$b$c$d$e"; e="${e}x"; [ "$e" = .xxxxxxxxxx ] && break; done
        d="${d}x"; [ "$d" = .xxxxxxxxxx ] && break; done
      c="${c}x"; [ "$c" = .xxxxxxxxxx ] && break; done
    b="${b}x"; [ "$b" = .xxxxxxxxxx ] && break; done
  a="${a}x"; [ "$a" = .xxxxxxxxxx ] && break; done
echo done $n
SH
cat loop.sh >> far.sh
printf 'loop\n' > keys
# Ten runs of each, alternating which goes first, each timed on its own with
# bash's clock; each tool's median: one run is a fifth of a second, and the
# machine's pace swings more than that between two runs.
median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }
loops=() dashes=()
script=loop
torvel_loop() {
  local t0=$EPOCHREALTIME
  "$torvel" --driver=headless --windir="$work/windows" --drive=C:"$work" --keys=keys > out.txt
  local t1=$EPOCHREALTIME
  grep -q 'done .xxxxxxxxx.xxxxxxxxx.xxxxxxxxx.xxxxxxxxx.xxxxxxxxx' out.txt || { echo "batch loop: no end" >&2; exit 1; }
  loops+=("$(echo "$t1 - $t0" | bc -l)")
}
dash_loop() {
  local t0=$EPOCHREALTIME
  dash $script.sh > out.txt
  local t1=$EPOCHREALTIME
  dashes+=("$(echo "$t1 - $t0" | bc -l)")
}
for turn in $(seq 10); do
  if (( turn % 2 )); then torvel_loop; dash_loop; else dash_loop; torvel_loop; fi
done
loop_t=$(median "${loops[@]}"); dash_t=$(median "${dashes[@]}")
span() { printf '%s\n' "$@" | sort -g | sed -n '1p;$p' | paste -sd- | xargs printf '%s'; }
printf 'batch loop   100,000 turns of goto, if and set: torvel %.3f s (%s)   dash %.3f s (%s)   torvel/dash %.2f   (medians and ranges of 10 alternated runs)\n' \
  "$loop_t" "$(span "${loops[@]}")" "$dash_t" "$(span "${dashes[@]}")" "$(echo "$loop_t / $dash_t" | bc -l)"

# The loop again, its labels past the first block.
script=far loops=() dashes=()
printf 'far\n' > keys
for turn in $(seq 10); do
  if (( turn % 2 )); then torvel_loop; dash_loop; else dash_loop; torvel_loop; fi
done
loop_t=$(median "${loops[@]}"); dash_t=$(median "${dashes[@]}")
printf 'batch loop   the same after 100 KiB of remarks: torvel %.3f s (%s)   dash %.3f s (%s)   torvel/dash %.2f   (medians and ranges of 10 alternated runs)\n' \
  "$loop_t" "$(span "${loops[@]}")" "$dash_t" "$(span "${dashes[@]}")" "$(echo "$loop_t / $dash_t" | bc -l)"
