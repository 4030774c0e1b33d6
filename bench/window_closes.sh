#!/usr/bin/env bash
# The long run of program windows: 5,000 programs started in windows and
# their windows closed by a key after the end line, with the process's
# descriptor count and /dev/ptmx descriptors checked to stay as they were
# (the unit test's case with a long count). WINDOW_RUNS sets the count.
set -eu
build=${1:-build}
runs=${WINDOW_RUNS:-5000}
start=$(date +%s.%N)
VL_WINDOW_RUNS=$runs "$build/unit_tests" --gtest_filter='TerminalWindowTest.StartsAndClosesLeaveNoDescriptor' --gtest_brief=1
end=$(date +%s.%N)
echo "window_closes: $runs starts and closes in $(echo "$end - $start" | bc) s, no descriptor left"
