#!/usr/bin/env python3
"""Writes one paragraph of about 10 MB and a copy with one character changed.

The paragraph is a Japanese sentence turned round by one character on each of
100,000 repeats, written once as one long line (line1.md, line2.md) and once
as 100,000 short lines (lines1.md, lines2.md); the character in the middle of
the second file of each pair differs.

usage: generate_long_paragraph.py OUT_DIR
"""

import os
import sys

# 33 characters, 99 bytes in UTF-8: 100 bytes a line with its line feed.
SENTENCE = "甲は、乙に対し、本件物件を引き渡し、乙は、甲に対し、代金を支払う。"
REPEATS = 100_000


def main():
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    pieces = [SENTENCE[k % len(SENTENCE):] + SENTENCE[:k % len(SENTENCE)] for k in range(REPEATS)]
    for name, separator in (("line", ""), ("lines", "\n")):
        text = separator.join(pieces) + "\n"
        middle = len(text) // 2
        if text[middle] == "\n":
            middle += 1
        changed = text[:middle] + ("＊" if text[middle] != "＊" else "＃") + text[middle + 1:]
        for number, content in ((1, text), (2, changed)):
            with open(os.path.join(out_dir, f"{name}{number}.md"), "w", encoding="utf-8") as file:
                file.write(content)


if __name__ == "__main__":
    main()
