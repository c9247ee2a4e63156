#!/bin/sh
# Builds the libFuzzer programs with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs one of them on a working copy of its
# seed corpus. Besides the whole tools, the stages of the Markdown-to-Word
# conversion (lines, paragraphs, inline, tables, formulas, scripts) have programs of
# their own that run thousands of inputs a second. Run by hand; the normal test suite only replays the seeds.
# The log (fuzz-0.log) and any input that fails (crash-*, leak-*, timeout-*,
# oom-*) go to BUILD_DIR/fuzzing_<tool>: fix the fault and add the input to
# tests/fuzz/corpus_<tool>. The fuzzers may run at the same time.
#
# usage: tests/fuzz/run_fuzzers.sh TOOL [SECONDS] [BUILD_DIR]
#   TOOL       md2docx, docx2md, mddiff, lines, paragraphs, inline, tables, formulas or scripts
#   SECONDS    how long to run (default 1800)
#   BUILD_DIR  default: build-fuzz
# Further libFuzzer options may be given in FUZZ_OPTIONS.
set -eu

tool=${1:?usage: run_fuzzers.sh md2docx|docx2md|mddiff|lines|paragraphs|inline|tables|formulas|scripts [SECONDS] [BUILD_DIR]}
seconds=${2:-1800}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${3:-$root/build-fuzz}
# Absolute, as the fuzzer runs in a folder of its own.
mkdir -p "$build"
build=$(cd "$build" && pwd)

if [ ! -f "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a)" ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi

flags="-g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" -DZELTO_FUZZ=ON >/dev/null
cmake --build "$build" -j 2 --target "fuzz_$tool"

corpus="$build/corpus_$tool"
mkdir -p "$corpus"
cp -n "$here/corpus_$tool"/* "$corpus"/

# Word packages are XML parts of some kilobytes; Markdown seeds are short.
dict="$here/markdown.dict"
max_len=4096
if [ "$tool" = formulas ]; then
    dict="$here/formulas.dict"
elif [ "$tool" = docx2md ]; then
    dict="$here/wordml.dict"
    max_len=16384
fi

mkdir -p "$build/fuzzing_$tool"
cd "$build/fuzzing_$tool"
# One job on one worker: the machine is shared. Inputs that make the
# converter read for seconds count as hangs.
# shellcheck disable=SC2086
exec "$build/tests/fuzz_$tool" -jobs=1 -workers=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$max_len" -print_final_stats=1 -dict="$dict" ${FUZZ_OPTIONS:-} "$corpus"
