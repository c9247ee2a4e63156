#!/bin/sh
# Times the editor's painting, offscreen, on the benchmark generator's
# document of about 1 MB: the painter alone, opening and painting the whole
# text, a keystroke in the middle, and a comment opened in the middle whose
# repaint of the lines below must never hold the event loop for long.
# Targets: whole text <= 500 ms, keystroke <= 16 ms, longest gap <= 50 ms.
# Run by hand: the figures depend on the machine and on its load.
#
# usage: bench/editor/run_bench.sh [BUILD_DIR]   (default: build/release)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
cmake --build "$build" --target bench_editor_painting
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$root/bench/md2docx/generate_document.py" "$work/doc.md"
QT_QPA_PLATFORM=offscreen "$build/bench/editor/bench_editor_painting" "$work/doc.md"
