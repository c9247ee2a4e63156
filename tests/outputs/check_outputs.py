#!/usr/bin/env python3
"""Guards the converter's output: converts a fixed set of Markdown files and
compares every package part (and the messages and exit status) with the
recorded fingerprints in outputs.txt.

The inputs are the bundled example, the benchmark's generated 1 MB document
and every file of the md2docx fuzz corpus. In docProps/core.xml the times,
the identifier, the user's pseudonyms and a time-derived title are masked,
since they change from run to run or from machine to machine.

usage: check_outputs.py --program ZELTO_MD2DOCX [--record]
  --record rewrites outputs.txt; do that only in a commit that changes the
  output on purpose.
"""

import argparse
import hashlib
import os
import re
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
RECORD = os.path.join(HERE, "outputs.txt")

CORE_MASKS = [
    (re.compile(rb"(<dcterms:(created|modified)[^>]*>)[^<]*"), rb"\1TIME"),
    (re.compile(rb"(<dc:identifier>)[^<]*"), rb"\1IDENTIFIER"),
    # Pseudonyms of the user and the host.
    (re.compile(rb"(<(dc:creator|cp:lastModifiedBy)>)[^<]*"), rb"\1PSEUDONYM"),
    (re.compile(rb"(<dc:title>)0x[0-9a-f]+(?=<)"), rb"\1UNTITLED"),
]


def digest(data):
    return hashlib.sha256(data).hexdigest()[:32]


def inputs(scratch):
    generated = os.path.join(scratch, "generated_1mb.md")
    subprocess.run([sys.executable, os.path.join(SOURCE, "bench/md2docx/generate_document.py"), generated],
                   check=True)
    yield "examples/contract.md", os.path.join(SOURCE, "examples/contract.md")
    yield "bench:generated_1mb.md", generated
    corpus = os.path.join(SOURCE, "tests/fuzz/corpus_md2docx")
    for name in sorted(os.listdir(corpus)):
        yield "tests/fuzz/corpus_md2docx/" + name, os.path.join(corpus, name)


def fingerprints(program, name, path, scratch):
    output = os.path.join(scratch, "out.docx")
    for stale in (output, output + "~"):
        if os.path.exists(stale):
            os.remove(stale)
    run = subprocess.run([program, path, output], capture_output=True, cwd=scratch)
    # The message naming the output file would differ with the scratch folder.
    messages = run.stderr.replace(output.encode(), b"OUTPUT")
    lines = [f"{name}\tstatus\t{run.returncode}", f"{name}\tmessages\t{digest(messages)}"]
    if os.path.exists(output):
        with zipfile.ZipFile(output) as package:
            for part in sorted(package.namelist()):
                data = package.read(part)
                if part == "docProps/core.xml":
                    for pattern, mask in CORE_MASKS:
                        data = pattern.sub(mask, data)
                lines.append(f"{name}\t{part}\t{digest(data)}")
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--record", action="store_true")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    with tempfile.TemporaryDirectory() as scratch:
        lines = []
        for name, path in inputs(scratch):
            lines.extend(fingerprints(program, name, path, scratch))
    text = "\n".join(lines) + "\n"
    if args.record:
        with open(RECORD, "w", encoding="utf-8") as record:
            record.write(text)
        print(f"recorded {len(lines)} fingerprints in {RECORD}")
        return 0
    with open(RECORD, encoding="utf-8") as record:
        expected = record.read().splitlines()
    actual = text.splitlines()
    if actual == expected:
        print(f"{len(actual)} fingerprints unchanged")
        return 0
    missing = [line for line in expected if line not in actual]
    added = [line for line in actual if line not in expected]
    for line in missing:
        print("expected: " + line)
    for line in added:
        print("got:      " + line)
    print("the converter's output changed; if on purpose, re-record with --record in the same commit")
    return 1


if __name__ == "__main__":
    sys.exit(main())
