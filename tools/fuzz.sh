#!/bin/sh
# Fuzzes the readers for a while, two targets at a time (one per core). Each
# target grows a corpus of its own in build/fuzz-corpus/<target>/new/ beside
# the committed seeds in fuzz/corpus/<target>/, which stay as they are; its
# log and any crashing input are left in build/fuzz-corpus/<target>/.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]    default: 3600 seconds, all four targets
set -e
cd "$(dirname "$0")/.."
secs=${1:-3600}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- saved_game_fuzz top_ten_fuzz last_game_fuzz headless_fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

run() {
    out=build/fuzz-corpus/$1
    mkdir -p "$out/new"
    dict=
    [ -f "fuzz/$1.dict" ] && dict="-dict=fuzz/$1.dict"
    build/fuzz/fuzz/$1 -max_total_time="$secs" -max_len=4096 -timeout=30 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$out/" $dict "$out/new" "fuzz/corpus/$1" \
        >"$out/log.txt" 2>&1 || true
    echo "$1: $(grep -E '^(Done|#[0-9]+ +DONE)' "$out/log.txt" | tr '\n' ' ')"
}

while [ $# -gt 0 ]; do
    run "$1" &
    if [ $# -gt 1 ]; then
        run "$2" &
        shift
    fi
    shift
    wait
done

found=$(find build/fuzz-corpus -maxdepth 2 -type f \( -name 'crash-*' -o -name 'leak-*' \
    -o -name 'timeout-*' -o -name 'oom-*' \) | sort)
if [ -n "$found" ]; then
    echo "Inputs that failed:"
    echo "$found"
    exit 1
fi
echo "No failing input."
