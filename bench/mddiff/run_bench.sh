#!/bin/sh
# Times zelto_mddiff on two generated drafts of about 5,000 paragraphs each
# (the second with about 1% of its paragraphs edited, inserted or deleted)
# and reports the elapsed time and peak memory of each run. With --check it
# also compares the pruned cost table with the plain full table on a smaller
# pair of drafts (the plain table takes some seconds on 1,000 paragraphs).
#
# usage: bench/mddiff/run_bench.sh [--check] [BUILD_DIR]   (default BUILD_DIR: build/release, made by `make release`)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
check=no
if [ "${1:-}" = "--check" ]; then
    check=yes
    shift
fi
build=$(cd "${1:-$root/build/release}" && pwd)
tool="$build/zelto_mddiff/zelto_mddiff"
[ -x "$tool" ] || { echo "no $tool: build the target zelto_mddiff first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$here/generate_drafts.py" "$work" 5000
# shellcheck source=../machine_load.sh
. "$here/../machine_load.sh"
ticks_before=$(processor_ticks)
echo "drafts: $(grep -c '' "$work/draft1.md") and $(grep -c '' "$work/draft2.md") lines"

for run in 1 2 3 4 5; do
    # Status 1 means "differences found".
    /usr/bin/time -v "$tool" "$work/draft1.md" "$work/draft2.md" > "$work/report.txt" 2> "$work/time.txt" || true
    elapsed=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
    user=$(sed -n 's/.*User time (seconds): //p' "$work/time.txt")
    system=$(sed -n 's/.*System time (seconds): //p' "$work/time.txt")
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
    echo "run $run: elapsed $elapsed, user $user s, system $system s, peak $((peak / 1024)) MB"
done
echo "differences reported: $(grep -c '^【' "$work/report.txt")"
# shellcheck disable=SC2086
report_steal $ticks_before

if [ "$check" = yes ]; then
    python3 "$here/generate_drafts.py" "$work/small" 1000 7
    c++ -std=c++20 -O2 -pthread -I"$root" "$here/full_table_check.cpp" \
        "$build/zelto_mddiff/libzelto_mddiff_lib.a" "$build/common/libzelto_common.a" \
        $(pkg-config --libs icu-uc icu-i18n libpcre2-32 uchardet libcrypto) -o "$work/full_table_check"
    "$work/full_table_check" "$work/small/draft1.md" "$work/small/draft2.md"
fi
