#!/bin/sh
# Peak resident memory of the autoplay bot over 10 and over 50 level attempts: each must stay
# under the budget, and the longer session must not grow with the number of levels.
#
# usage: memory_growth.sh PATH_TO_SLAPSTREET [PATH_TO_LEVEL_BENCH]
#
# When the bot does not (yet) play the levels it was asked for, and the level benchmark program
# is given, the same comparison is made on BM_LevelReloadMemory, which reloads the main scene
# 10 and 50 times in one process and reports its peak.
#
# Exit status: 0 within limits, 1 over a limit, 2 nothing could be measured.

set -u

BUDGET_KB=$((300 * 1024))
# Slack for the longer session: allocator pools, caches filled once, the report file.
GROWTH_MARGIN_KB=$((16 * 1024))
# A level lasts well under a minute of game time, which headless runs far faster than real time.
SECONDS_PER_LEVEL=20

if [ $# -lt 1 ] || [ ! -x "$1" ]; then
    echo "usage: $0 PATH_TO_SLAPSTREET [PATH_TO_LEVEL_BENCH]" >&2
    exit 2
fi
program=$1
bench=${2:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/slapstreet-memory.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
trap 'exit 2' INT TERM

export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"

# Peak resident set size in kB of the command after "--", from GNU time, or 0 when unknown.
peak_kb() {
    timings=$1
    shift
    shift
    if [ -x /usr/bin/time ]; then
        /usr/bin/time -v -o "$timings" "$@" >/dev/null 2>&1
        status=$?
        kb=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): *\([0-9][0-9]*\).*/\1/p' "$timings")
        echo "${kb:-0}"
        return $status
    fi
    echo "no /usr/bin/time: install the 'time' package" >&2
    echo 0
    return 1
}

# Lines in a report file (one per level attempt), 0 when there is none.
attempts_in() {
    if [ -f "$1" ]; then
        wc -l <"$1" | tr -d ' '
    else
        echo 0
    fi
}

# Runs the bot over $1 levels in a fresh data folder; prints "peak attempts".
autoplay_levels() {
    levels=$1
    data="$work/data-$levels"
    report="$work/report-$levels.jsonl"
    mkdir -p "$data"
    limit=$((levels * SECONDS_PER_LEVEL + 30))
    peak=$(peak_kb "$work/time-$levels" -- timeout "$limit" "$program" --headless --autoplay \
        --levels "$levels" --seed 1 --data-dir "$data" --report "$report")
    echo "$peak $(attempts_in "$report")"
}

# Runs the reload benchmark over $1 reloads; prints its peak in kB (0 when it did not run).
bench_reloads() {
    reloads=$1
    out="$work/bench-$reloads.txt"
    "$bench" --benchmark_filter="^BM_LevelReloadMemory/$reloads/" \
        --benchmark_format=csv >"$out" 2>/dev/null
    # The peakRssMB column of the benchmark's CSV row.
    mb=$(awk -F, '
        /^name,/ { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); if ($i == "peakRssMB") column = i }; next }
        column && /BM_LevelReloadMemory/ { value = $column }
        END { print value }' "$out")
    if [ -z "$mb" ]; then
        echo 0
        return
    fi
    awk -v mb="$mb" 'BEGIN { printf "%d\n", mb * 1024 }'
}

# Compares the two peaks (kB) against the budget and each other; $3 says what was measured.
judge() {
    short=$1
    long=$2
    what=$3
    echo "$what: peak resident memory $((short / 1024)) MB over 10, $((long / 1024)) MB over 50" \
        "(budget $((BUDGET_KB / 1024)) MB, growth allowed $((GROWTH_MARGIN_KB / 1024)) MB)"
    failed=0
    for peak in "$short" "$long"; do
        if [ "$peak" -gt "$BUDGET_KB" ]; then
            echo "FAIL: $((peak / 1024)) MB is over the budget"
            failed=1
        fi
    done
    if [ "$long" -gt $((short + GROWTH_MARGIN_KB)) ]; then
        echo "FAIL: memory grows with the number of levels ($(((long - short) / 1024)) MB more)"
        failed=1
    fi
    if [ "$failed" -eq 0 ]; then
        echo "OK"
    fi
    return $failed
}

read -r short_peak short_attempts <<EOF
$(autoplay_levels 10)
EOF
read -r long_peak long_attempts <<EOF
$(autoplay_levels 50)
EOF

if [ "$short_attempts" -ge 10 ] && [ "$long_attempts" -ge 50 ] && [ "$short_peak" -gt 0 ] &&
    [ "$long_peak" -gt 0 ]; then
    judge "$short_peak" "$long_peak" "autoplay"
    exit $?
fi

echo "the bot reported $short_attempts of 10 and $long_attempts of 50 level attempts;" \
    "the autoplay figures do not count"
if [ -z "$bench" ] || [ ! -x "$bench" ]; then
    echo "no level benchmark program given for the reload measurement" >&2
    exit 2
fi
short_peak=$(bench_reloads 10)
long_peak=$(bench_reloads 50)
if [ "$short_peak" -le 0 ] || [ "$long_peak" -le 0 ]; then
    echo "the reload benchmark did not report its peak" >&2
    exit 2
fi
judge "$short_peak" "$long_peak" "main scene reloads (benchmark)"
exit $?
