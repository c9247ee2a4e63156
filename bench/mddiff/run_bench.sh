#!/bin/sh
# Times zelto_mddiff on two generated drafts of about 5,000 paragraphs each
# (the second with about 1% of its paragraphs edited, inserted or deleted),
# and on a 10 MB paragraph against itself with one character changed, once
# as one long line and once as 100,000 short lines; reports the elapsed time
# and peak memory of each run. Given a second build folder (say of the commit
# before), it times that build's tool on the drafts in turn with the first,
# in the same run. With --check it also compares the pruned cost table with
# the plain full table on a smaller pair of drafts (the plain table takes
# some seconds on 1,000 paragraphs).
#
# usage: bench/mddiff/run_bench.sh [--check] [BUILD_DIR [BASELINE_BUILD_DIR]]
#        (default BUILD_DIR: build/release, made by `make release`)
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
tools="$tool"
if [ -n "${2:-}" ]; then
    baseline="$(cd "$2" && pwd)/zelto_mddiff/zelto_mddiff"
    [ -x "$baseline" ] || { echo "no $baseline: build the target zelto_mddiff first" >&2; exit 1; }
    tools="$tool $baseline"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$here/generate_drafts.py" "$work" 5000
python3 "$here/generate_long_paragraph.py" "$work"
# shellcheck source=../machine_load.sh
. "$here/../machine_load.sh"
ticks_before=$(processor_ticks)
echo "drafts: $(grep -c '' "$work/draft1.md") and $(grep -c '' "$work/draft2.md") lines"

# TOOL MAIN SUB: one timed run, its figures on one line.
time_run() {
    # Status 1 means "differences found".
    /usr/bin/time -v "$1" "$2" "$3" > "$work/report.txt" 2> "$work/time.txt" || true
    elapsed=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
    user=$(sed -n 's/.*User time (seconds): //p' "$work/time.txt")
    system=$(sed -n 's/.*System time (seconds): //p' "$work/time.txt")
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
    echo "elapsed $elapsed, user $user s, system $system s, peak $((peak / 1024)) MB ($1)"
}

for run in 1 2 3 4 5; do
    for each in $tools; do
        echo "run $run: $(time_run "$each" "$work/draft1.md" "$work/draft2.md")"
    done
done
echo "differences reported: $(grep -c '^【' "$work/report.txt")"
for name in line lines; do
    echo "10 MB paragraph as $(grep -c '' "$work/${name}1.md") line(s), one character changed:"
    for run in 1 2 3; do
        echo "run $run: $(time_run "$tool" "$work/${name}1.md" "$work/${name}2.md")"
    done
    echo "differences reported: $(grep -c '^【' "$work/report.txt")"
done
# shellcheck disable=SC2086
report_steal $ticks_before

if [ "$check" = yes ]; then
    python3 "$here/generate_drafts.py" "$work/small" 1000 7
    c++ -std=c++20 -O2 -pthread -I"$root" "$here/full_table_check.cpp" \
        "$build/zelto_mddiff/libzelto_mddiff_lib.a" "$build/common/libzelto_common.a" \
        $(pkg-config --libs icu-uc icu-i18n libpcre2-32 uchardet libcrypto) -o "$work/full_table_check"
    "$work/full_table_check" "$work/small/draft1.md" "$work/small/draft2.md"
fi
