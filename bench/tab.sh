#!/usr/bin/env bash
# Tab in a directory of 100,000 names, every one a candidate, against bash
# making the same candidates (compgen -f, what its Tab runs) in the same
# directory. Each run is a process of its own: torvel headless typing
# "echo n" and Tab at a prompt in the directory, bash -c running compgen
# there; a torvel run without the Tab gives what the start costs. Runs
# alternate, each timed with bash's clock, peak memory from /usr/bin/time;
# medians and ranges.
set -eu
build=${1:-build}
torvel=$(cd "$build" && pwd)/torvel
[ -x /usr/bin/time ] || { echo "tab: /usr/bin/time is missing (package time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/windows" "$work/d"
python3 - "$work/d" <<'PY'
import sys
for i in range(100000):
    open(f"{sys.argv[1]}/n{i:06d}.txt", "w").close()
PY
cd "$work"
printf 'cd d\necho n{tab}\nexit\n' > tab.keys
printf 'cd d\necho n\nexit\n' > plain.keys
common=(--driver=headless --windir="$work/windows" --drive=C:"$work")
runs=${RUNS:-9}
median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }
span() { printf '%s\n' "$@" | sort -g | sed -n '1p;$p' | paste -sd- | xargs printf '%s'; }
timed() {  # name command...: appends seconds to ${name}_t, peak KiB to ${name}_kb
  local name=$1; shift
  local t0=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$work/kb.txt" "$@" > "$work/out.txt"
  local t1=$EPOCHREALTIME
  eval "${name}_t+=(\"$(echo "$t1 - $t0" | bc -l)\") ${name}_kb+=($(cat "$work/kb.txt"))"
}
tab_t=() tab_kb=() plain_t=() plain_kb=() bash_t=() bash_kb=()
"$torvel" "${common[@]}" --keys=tab.keys > /dev/null  # the kept names made once
for turn in $(seq "$runs"); do
  if (( turn % 2 )); then
    timed tab "$torvel" "${common[@]}" --keys=tab.keys
    grep -q 'echo n[0-9]\{6\}\.txt' "$work/out.txt" || { echo "tab: no candidate offered" >&2; exit 1; }
    timed bash bash -c 'cd d && compgen -f n'
    [ "$(wc -l < "$work/out.txt")" = 100000 ] || { echo "tab: compgen made no 100,000 candidates" >&2; exit 1; }
  else
    timed bash bash -c 'cd d && compgen -f n'
    timed tab "$torvel" "${common[@]}" --keys=tab.keys
  fi
  timed plain "$torvel" "${common[@]}" --keys=plain.keys
done
tv=$(median "${tab_t[@]}"); bh=$(median "${bash_t[@]}"); pl=$(median "${plain_t[@]}")
printf 'tab          100,000 names: torvel %.3f s (%s), %d KiB peak (%d KiB without the Tab, start %.3f s)   bash compgen %.3f s (%s), %d KiB peak   torvel/bash %.2f   (medians and ranges of %d alternated runs)\n' \
  "$tv" "$(span "${tab_t[@]}")" "$(median "${tab_kb[@]}")" "$(median "${plain_kb[@]}")" "$pl" \
  "$bh" "$(span "${bash_t[@]}")" "$(median "${bash_kb[@]}")" "$(echo "$tv / $bh" | bc -l)" "$runs"
