#!/usr/bin/env python3
"""Guards zelto_docx2md's output while its speed is worked on: converts a
fixed set of Word documents and compares the Markdown, the saved images, the
messages and the exit status with fingerprints recorded before the change.

The inputs are the .docx files that zelto_md2docx makes of the bundled
example, the samples, the benchmark's generated 1 MB document and every file
of the md2docx fuzz corpus, and the packages of the docx2md fuzz corpus. The
made .docx files are kept in WORK_DIR and reused, so that a later change of
zelto_md2docx cannot disturb the comparison.

usage: check_outputs.py --program ZELTO_DOCX2MD --maker ZELTO_MD2DOCX
                        --work WORK_DIR [--record]
  --record writes the fingerprints to WORK_DIR/outputs.txt; without it they
  are compared with that file.
"""

import argparse
import glob
import hashlib
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
# A document without a title gets one made of the time of the conversion.
TIME_TITLE = re.compile("^書題名: 0x[0-9a-f]+$".encode(), re.MULTILINE)


def digest(data):
    return hashlib.sha256(data).hexdigest()[:32]


def markdown_sources(work):
    generated = os.path.join(work, "generated_1mb.md")
    if not os.path.exists(generated):
        subprocess.run([sys.executable, os.path.join(SOURCE, "bench/md2docx/generate_document.py"), generated],
                       check=True)
    yield "examples/contract.md", os.path.join(SOURCE, "examples/contract.md")
    for path in sorted(glob.glob(os.path.join(SOURCE, "tests/samples/*.md"))):
        yield os.path.relpath(path, SOURCE), path
    yield "bench:generated_1mb.md", generated
    corpus = os.path.join(SOURCE, "tests/fuzz/corpus_md2docx")
    for name in sorted(os.listdir(corpus)):
        yield "tests/fuzz/corpus_md2docx/" + name, os.path.join(corpus, name)


def inputs(maker, work):
    made = os.path.join(work, "docx")
    os.makedirs(made, exist_ok=True)
    for name, path in markdown_sources(work):
        docx = os.path.join(made, name.replace("/", "_").replace(":", "_") + ".docx")
        if not os.path.exists(docx):
            # Some fuzz inputs make no package at all; an empty marker keeps
            # them from being made again by a later zelto_md2docx.
            subprocess.run([maker, path, docx], capture_output=True, cwd=os.path.dirname(path))
            if not os.path.exists(docx):
                open(docx + ".none", "w").close()
        if os.path.exists(docx):
            yield name, docx
    for path in sorted(glob.glob(os.path.join(SOURCE, "tests/fuzz/corpus_docx2md/*.docx"))):
        yield os.path.relpath(path, SOURCE), path


def fingerprints(program, name, path, scratch):
    output = os.path.join(scratch, "out.md")
    media = os.path.join(scratch, "out")
    subprocess.run(["rm", "-rf", output, output + "~", media], check=True)
    run = subprocess.run([program, path, output], capture_output=True, cwd=scratch)
    messages = run.stderr.replace(output.encode(), b"OUTPUT")
    lines = [f"{name}\tstatus\t{run.returncode}", f"{name}\tmessages\t{digest(messages)}"]
    if os.path.exists(output):
        with open(output, "rb") as markdown:
            text = TIME_TITLE.sub("書題名: UNTITLED".encode(), markdown.read())
            lines.append(f"{name}\tmarkdown\t{digest(text)}")
    if os.path.isdir(media):
        for image in sorted(os.listdir(media)):
            with open(os.path.join(media, image), "rb") as data:
                lines.append(f"{name}\t{image}\t{digest(data.read())}")
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--maker", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--record", action="store_true")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    maker = os.path.abspath(args.maker)
    work = os.path.abspath(args.work)
    os.makedirs(work, exist_ok=True)
    record = os.path.join(work, "outputs.txt")
    lines = []
    with tempfile.TemporaryDirectory() as scratch:
        for name, path in inputs(maker, work):
            lines.extend(fingerprints(program, name, path, scratch))
    if args.record:
        with open(record, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        print(f"recorded {len(lines)} fingerprints in {record}")
        return 0
    with open(record, encoding="utf-8") as recorded:
        expected = recorded.read().splitlines()
    if lines == expected:
        print(f"{len(lines)} fingerprints unchanged")
        return 0
    for line in expected:
        if line not in lines:
            print("expected: " + line)
    for line in lines:
        if line not in expected:
            print("got:      " + line)
    print("zelto_docx2md's output changed")
    return 1


if __name__ == "__main__":
    sys.exit(main())
