#!/usr/bin/env bash
# Builds the fuzz targets (clang, in build-fuzz) and runs each for a fixed
# time: fuzz/run.sh SECONDS [TARGET ...] (all targets when none is named).
# Each target starts from its seeds (fuzz/corpus/TARGET) and what earlier
# runs found (build-fuzz/corpus/TARGET); a crash, a failed check, a hang
# past the target's timeout or a blow-up past the memory limit is a
# finding, saved under build-fuzz/findings/TARGET/, and fails the run.
# A saved input runs again with: build-fuzz/fuzz/fuzz_TARGET FILE.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-60}
shift || true
build=${FUZZ_BUILD:-build-fuzz}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# target dictionary longest-input timeout-seconds
table="splitargs commands 512 5
parmsub markers 1024 5
wildcards wildcards 512 5
menufile menu 4096 5
profile profile 4096 5
keyscript commands 4096 5
helpfile help 40000 10
pif pif 4096 5
dosnames wildcards 4096 10
ttykeys escapes 1024 5
emulator escapes 8192 10
session commands 2000 30"

CC=${FUZZ_CC:-clang-14} CXX=${FUZZ_CXX:-clang++-14} cmake -S . -B "$build" -DVL_FUZZ=ON -DVL_TESTS=OFF >/dev/null || exit 1
cmake --build "$build" -j "$jobs" --target fuzz_all >/dev/null || { cmake --build "$build" -j 1 --target fuzz_all; exit 1; }

failed=()
while read -r target dict length timeout; do
    if [ $# -gt 0 ] && [[ " $* " != *" $target "* ]]; then continue; fi
    work="$root/$build/corpus/$target"
    findings="$root/$build/findings/$target"
    mkdir -p "$work" "$findings"
    log="$root/$build/findings/$target.log"
    "$root/$build/fuzz/fuzz_$target" "$work" "$root/fuzz/corpus/$target" \
        -dict="$root/fuzz/dict/$dict.dict" -max_len="$length" -timeout="$timeout" -rss_limit_mb=2048 \
        -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    last=$(grep -E '^#[0-9]+' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+')
    if [ $status -ne 0 ]; then
        failed+=("$target")
        echo "fuzz $target: FINDING after ${runs:-?} runs (${last:-no coverage}); input in $findings/, log $log"
        grep -E 'fuzz check failed|ERROR: |SUMMARY|Test unit written' "$log" | head -5
    else
        echo "fuzz $target: ${runs:-?} runs, ${last:-no coverage}"
    fi
done <<<"$table"
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: findings in ${failed[*]}"
    exit 1
fi
