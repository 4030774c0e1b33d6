#!/usr/bin/env bash
# Work that must stay linear in its input: assoc list over a WIN.INI of
# 100,000 [Extensions] keys, and F1 (twenty times) on a help file of 100,000
# topics, each against the same work done by a small awk script in the same
# run (the key list deduplicated without regard to case and its first 150
# bytes of names, as the list is cut, looked up; the help file's topics indexed and every link checked).
set -eu
build=${1:-build}
build=$(cd "$build" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/windows" "$work/bin"
cd "$work"
now() { date +%s.%N; }
elapsed() { echo "$2 - $1" | bc -l; }
keys=100000

awk -v n=$keys 'BEGIN { print "[Extensions]"; for (i = 0; i < n; i++) printf "x%05d=prog ^.x\n", i }' > windows/WIN.INI
printf 'assoc list > list.txt\nexit\n' > assoc.keys
t0=$(now)
"$build/torvel" --driver=headless --windir="$work/windows" --drive=C:"$work" --keys=assoc.keys > /dev/null
t1=$(now)
awk '
  /^\[/ { inside = tolower($0) == "[extensions]"; next }
  inside && /=/ { k = substr($0, 1, index($0, "=") - 1); v = substr($0, index($0, "=") + 1)
                  if (!(tolower(k) in seen)) { seen[tolower(k)] = 1; order[++count] = k; value[k] = v } }
  END { used = 0; for (i = 1; i <= count && used + length(order[i]) + 1 <= 148; i++) { used += length(order[i]) + 1; print order[i] "=" value[order[i]] } }
' windows/WIN.INI > awk-list.txt
t2=$(now)
[ "$(tr -d '\r' < list.txt | grep -E '^x[0-9]{5}=')" = "$(cat awk-list.txt)" ] || { echo "lists: assoc list and awk differ" >&2; exit 1; }
printf 'assoc list   torvel %.3f s   awk %.3f s   torvel/awk %.2f   (%d keys)\n' \
  "$(elapsed "$t0" "$t1")" "$(elapsed "$t1" "$t2")" "$(echo "($t1 - $t0) / ($t2 - $t1)" | bc -l)" $keys

# The program with a help file of its own beside it, as F1 finds TORVEL.HLP.
cp "$build/torvel" "$build"/*.so bin/
topics=100000
awk -v n=$topics 'BEGIN {
  print ".title Bench"; print ".contents t000000"
  for (i = 0; i < n; i++) {
    printf ".topic t%06d Topic %d\n.keys k%06d\nText of topic %d, see [[t%06d]] and [[t%06d|the next one]].\n\n", i, i, i, i, (i * 7919) % n, (i + 1) % n
  }
}' > bin/torvel.hlp
presses=20
# The last F1 is shown, so that the run can be checked.
{ for _ in $(seq $((presses - 1))); do printf '{f1}{esc}'; done; printf '{f1}{snap}{esc}exit\n'; } > help.keys
t0=$(now)
bin/torvel --driver=headless --windir="$work/windows" --drive=C:"$work" --keys=help.keys > help-screen.txt
t1=$(now)
awk '
  /^\.topic / { id[tolower($2)] = 1; next }
  { line = $0; while (match(line, /\[\[[^]|]*/)) { links[tolower(substr(line, RSTART + 2, RLENGTH - 2))]++; line = substr(line, RSTART + RLENGTH) } }
  END { bad = 0; for (l in links) if (!(l in id)) bad++; print bad }
' bin/torvel.hlp > awk-help.txt
t2=$(now)
grep -q 'Bench' help-screen.txt || { echo "lists: F1 did not show the help file" >&2; exit 1; }
[ "$(cat awk-help.txt)" = 0 ] || { echo "lists: the help file has links to no topic" >&2; exit 1; }
printf 'help F1 x%d  torvel %.3f s   awk %.3f s   torvel/awk %.2f   (%d topics, %.1f MiB)\n' $presses \
  "$(elapsed "$t0" "$t1")" "$(elapsed "$t1" "$t2")" "$(echo "($t1 - $t0) / ($t2 - $t1)" | bc -l)" $topics \
  "$(echo "$(stat -c %s bin/torvel.hlp) / 1048576" | bc -l)"
