#!/bin/sh
# Times zelto_docx2md against pandoc's Word reader (-f docx -t markdown) on
# the Word documents that zelto_md2docx makes of the generated statute-like
# documents of about 1 MB (5,000 paragraphs) and 10 MB (50,000 paragraphs),
# and prints the median elapsed time and the peak memory of each, the speed
# ratio and the 10 MB / 1 MB ratio. Run by hand: the figures depend on the
# machine and on its load.
#
# usage: bench/docx2md/run_bench.sh [--full] [BUILD_DIR]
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
tool="$build/zelto_docx2md/zelto_docx2md"
maker="$build/zelto_md2docx/zelto_md2docx"
for program in "$tool" "$maker"; do
    [ -x "$program" ] || { echo "no $program: run 'make release' first" >&2; exit 1; }
done
repeat=${REPEAT:-5}
pandoc_repeat=${PANDOC_REPEAT:-3}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=../timing.sh
. "$here/../timing.sh"
install_missing

for n in 1 10; do
    python3 "$here/../md2docx/generate_document.py" "$work/source$n.md" $((n * 5000))
    "$maker" "$work/source$n.md" "$work/doc$n.docx" > /dev/null
done
# shellcheck source=../machine_load.sh
. "$here/../machine_load.sh"
ticks_before=$(processor_ticks)
size1=$(wc -c < "$work/doc1.docx")
size10=$(wc -c < "$work/doc10.docx")

echo "zelto_docx2md: $tool"
echo "pandoc: $(pandoc --version | head -n 1)"
echo
echo "from the 1 MB document ($size1 bytes of .docx, 5,000 paragraphs)"
set -- $(time_runs "$repeat" "$work/doc1.md" "$tool" "$work/doc1.docx" "$work/doc1.md")
zelto1=$1
zelto1_cpu=$2
zelto1_peak=$3
report zelto_docx2md "$@"
set -- $(time_runs "$pandoc_repeat" "$work/pandoc1.md" pandoc -f docx -t markdown -o "$work/pandoc1.md" "$work/doc1.docx")
pandoc1=$1
pandoc1_cpu=$2
report pandoc "$@"

echo
echo "from the 10 MB document ($size10 bytes of .docx, 50,000 paragraphs)"
set -- $(time_runs "$repeat" "$work/doc10.md" "$tool" "$work/doc10.docx" "$work/doc10.md")
zelto10=$1
zelto10_cpu=$2
zelto10_peak=$3
report zelto_docx2md "$@"
if [ "$full" = yes ]; then
    set -- $(time_runs 1 "$work/pandoc10.md" pandoc -f docx -t markdown -o "$work/pandoc10.md" "$work/doc10.docx")
    report pandoc "$@"
fi

echo
awk -v z1="$zelto1" -v c1="$zelto1_cpu" -v p1="$pandoc1" -v pc1="$pandoc1_cpu" -v z10="$zelto10" -v c10="$zelto10_cpu" \
    -v m1="$zelto1_peak" -v m10="$zelto10_peak" 'BEGIN {
    printf "1 MB time:               %.3f s (processor %.3f s)   target <= 0.15 s: %s\n", z1, c1, (z1 <= 0.15 ? "met" : "missed")
    printf "pandoc / zelto_docx2md:  %.1f x (processor %.1f x)        target >= 10 x: %s\n", p1 / z1, pc1 / c1, (p1 / z1 >= 10 ? "met" : "missed")
    printf "1 MB peak memory:        %d MB                         target <= 100 MB: %s\n", m1 / 1024, (m1 <= 100 * 1024 ? "met" : "missed")
    printf "10 MB / 1 MB time:       %.1f x (processor %.1f x)        target <= 10.5 x: %s\n", z10 / z1, c10 / c1, (z10 / z1 <= 10.5 ? "met" : "missed")
    printf "10 MB peak memory:       %d MB                        target <= 250 MB: %s\n", m10 / 1024, (m10 <= 250 * 1024 ? "met" : "missed")
}'
warn_if_busy "$zelto1" "$zelto1_cpu"
# shellcheck disable=SC2086
report_steal $ticks_before
