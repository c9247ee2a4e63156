#!/bin/sh
# Times zelto_md2docx against pandoc (-f commonmark_x -t docx) on generated
# Japanese statute-like documents of about 1 MB (5,000 paragraphs) and 10 MB
# (50,000 paragraphs), and prints the median elapsed time and the peak memory
# of each, the speed ratio and the 10 MB / 1 MB ratio. Run by hand: the
# figures depend on the machine and on its load.
#
# usage: bench/md2docx/run_bench.sh [--full] [BUILD_DIR]
#   BUILD_DIR  a Release build (default: build/release, made by `make release`)
#   --full     also time pandoc on the 10 MB document (some minutes)
# REPEAT (default 5) and PANDOC_REPEAT (default 3) set the repetitions.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
full=no
if [ "${1:-}" = "--full" ]; then
    full=yes
    shift
fi
build=$(cd "${1:-$root/build/release}" && pwd)
tool="$build/zelto_md2docx/zelto_md2docx"
[ -x "$tool" ] || { echo "no $tool: run 'make release' (or build the target zelto_md2docx) first" >&2; exit 1; }
repeat=${REPEAT:-5}
pandoc_repeat=${PANDOC_REPEAT:-3}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=../timing.sh
. "$here/../timing.sh"
install_missing

python3 "$here/generate_document.py" "$work/doc1.md" 5000
python3 "$here/generate_document.py" "$work/doc10.md" 50000
# shellcheck source=../machine_load.sh
. "$here/../machine_load.sh"
ticks_before=$(processor_ticks)
size1=$(wc -c < "$work/doc1.md")
size10=$(wc -c < "$work/doc10.md")

echo "zelto_md2docx: $tool"
echo "pandoc: $(pandoc --version | head -n 1)"
echo
echo "1 MB document ($size1 bytes, 5,000 paragraphs)"
set -- $(time_runs "$repeat" "$work/doc1.docx" "$tool" "$work/doc1.md" "$work/doc1.docx")
zelto1=$1
zelto1_cpu=$2
zelto1_peak=$3
report zelto_md2docx "$@"
set -- $(time_runs "$pandoc_repeat" "$work/pandoc1.docx" pandoc -f commonmark_x -t docx -o "$work/pandoc1.docx" "$work/doc1.md")
pandoc1=$1
pandoc1_cpu=$2
report pandoc "$@"

echo
echo "10 MB document ($size10 bytes, 50,000 paragraphs)"
set -- $(time_runs "$repeat" "$work/doc10.docx" "$tool" "$work/doc10.md" "$work/doc10.docx")
zelto10=$1
zelto10_cpu=$2
zelto10_peak=$3
report zelto_md2docx "$@"
if [ "$full" = yes ]; then
    set -- $(time_runs 1 "$work/pandoc10.docx" pandoc -f commonmark_x -t docx -o "$work/pandoc10.docx" "$work/doc10.md")
    report pandoc "$@"
fi

echo
awk -v z1="$zelto1" -v c1="$zelto1_cpu" -v p1="$pandoc1" -v pc1="$pandoc1_cpu" -v z10="$zelto10" -v c10="$zelto10_cpu" \
    -v m1="$zelto1_peak" -v m10="$zelto10_peak" 'BEGIN {
    printf "1 MB time:               %.3f s (processor %.3f s)   target <= 0.10 s: %s\n", z1, c1, (z1 <= 0.10 ? "met" : "missed")
    printf "pandoc / zelto_md2docx:  %.1f x (processor %.1f x)        target >= 10 x: %s\n", p1 / z1, pc1 / c1, (p1 / z1 >= 10 ? "met" : "missed")
    printf "1 MB peak memory:        %d MB                         target <= 50 MB: %s\n", m1 / 1024, (m1 <= 50 * 1024 ? "met" : "missed")
    printf "10 MB / 1 MB time:       %.1f x (processor %.1f x)        target <= 10.5 x: %s\n", z10 / z1, c10 / c1, (z10 / z1 <= 10.5 ? "met" : "missed")
    printf "10 MB peak memory:       %d MB                        target <= 250 MB: %s\n", m10 / 1024, (m10 <= 250 * 1024 ? "met" : "missed")
}'
warn_if_busy "$zelto1" "$zelto1_cpu"
# shellcheck disable=SC2086
report_steal $ticks_before
