#!/usr/bin/env bash
# Runs a terminal test, and once more when it fails: a real terminal's timing
# varies with the machine's load. A pass at the second try still shows: the
# first try's output and a line saying so go to the output and to the log
# (tty-retries.log in the build directory), which `make test` prints.
# usage: retry.bash LOG TEST TORVEL
log=$1 test=$2 torvel=$3
first=$(bash "$test" "$torvel" 2>&1) && { printf '%s\n' "$first"; exit 0; }
name=$(basename "$test" .sh)
notice="-- tty.$name failed at its first try; trying once more. The first try said:"
printf '%s\n%s\n-- second try:\n' "$notice" "$first"
bash "$test" "$torvel" 2>&1
status=$?
{
    printf '%s\n%s\n' "$notice" "$first"
    if [ $status = 0 ]; then echo "-- tty.$name passed at its second try"; else echo "-- tty.$name failed at its second try too"; fi
} >> "$log"
exit $status
