#!/usr/bin/env python3
"""Checks that zelto_md2docx takes time in proportion to its input, for every
construct of the dialect.

For each construct the script writes an input that repeats it n times and
one that repeats it 4n times, converts both and prints the ratio of the
processor times spent on the construct (the time of an empty document taken
off). A linear reading gives about 4; a ratio above 6 is a fault. Most
constructs are tried twice: as n paragraphs, and n times inside one
paragraph (or one table, one marker, one block). n starts at --start and is
doubled until the smaller input takes at least --least seconds, so that the
ratio is not drowned by the start-up of the program.

usage: scaling_check.py [--start N] [--least SECONDS] [--only WORD] [BUILD_DIR]
  BUILD_DIR  a Release build (default: build/release)
Exits with 1 when a construct is above the limit or fails to convert.
"""

import argparse
import os
import resource
import subprocess
import sys
import tempfile
import time

LIMIT = 6.0
TIMEOUT = 120  # seconds for one conversion: a slower one counts as a fault

# A PNG of 4 x 2 red pixels, for the picture constructs.
RED_PNG = bytes.fromhex(
    "89504e470d0a1a0a0000000d49484452000000040000000208020000"
    "00f0caea340000001049444154789c63f8cfc000470cc81c006faa07"
    "f980dc00280000000049454e44ae426082")


def paragraphs(unit):
    """n paragraphs of the unit, `{i}` numbered."""
    return lambda n: "\n\n".join(unit.format(i=i) for i in range(n)) + "\n"


def in_one_line(unit, before="", after=""):
    """One paragraph of one line holding the unit n times."""
    return lambda n: before + "".join(unit.format(i=i) for i in range(n)) + after + "\n"


def lines(unit, before="", after=""):
    """One block of n lines of the unit."""
    return lambda n: before + "".join(unit.format(i=i) + "\n" for i in range(n)) + after


def folded(n):
    heads = "".join(f"## 見出し{i}...[{i}]\n\n" for i in range(n))
    bodies = "".join(f"...[{i}]## 見出し{i}\n本文{i}です。\n\n" for i in range(n))
    return heads + bodies


# (name, generator of the input with n repetitions)
CONSTRUCTS = [
    # Line-head markers and paragraph kinds.
    ("chapter $", paragraphs("$ 総則{i}")),
    ("chapter $$-$", paragraphs("$$-$ 補則{i}")),
    ("section ##", paragraphs("## 見出し{i}\n甲は乙に対し、代金を支払う。")),
    ("section # title", paragraphs("# 表題{i}")),
    ("section ## ### on one line", paragraphs("## ### 細目{i}")),
    ("section reviser ##=", paragraphs("##={i}\n\n## 条{i}")),
    ("list -", paragraphs("- 項目{i}")),
    ("list 1.", lines("1. 項目{i}")),
    ("list nested", lines("    1) 項目{i}")),
    ("list reviser 1.=", paragraphs("1.={i}\n\n1. 項目")),
    ("length revisers v= V= X= <=", paragraphs("v=0.5 V=0.5 X=1 <=1\n本文{i}")),
    ("sentence", paragraphs("甲は乙に対し、代金{i}円を支払うものとする。")),
    ("sentence of n lines", lines("甲は乙に対し、代金{i}円を支払う。")),
    ("breakdown", paragraphs("Wow{i}! Great!")),
    ("alignment left", paragraphs(": 令和６年４月{i}日")),
    ("alignment right", lines("甲{i} :")),
    ("alignment centre", paragraphs(": 記{i} :")),
    ("preformatted", paragraphs("```\ncode {i}\n```")),
    ("preformatted of n lines", lines("code {i} = 1", "``` 設定例\n", "```\n")),
    ("column marker", paragraphs("|-|-|\n\n本文{i}")),
    ("column marker of n groups", in_one_line("-|", "前\n\n|", "\n\n後")),
    ("pagebreak <pgbr>", paragraphs("本文{i}\n\n<pgbr>")),
    ("pagebreak <Pgbr>", paragraphs("本文{i}\n\n<Pgbr>")),
    ("horizontal line", paragraphs("----")),
    ("remarks", paragraphs("\"\" 備考{i}")),
    ("remarks of n lines", lines("\"\" 備考{i}")),
    ("footnote texts", paragraphs("[^{i}]: 注{i}の本文")),
    ("picture paragraphs", paragraphs("![図{i}:2](red.png)")),
    ("pictures in one paragraph", in_one_line("![図:1](red.png) ")),
    ("missing pictures in one paragraph", in_one_line("![無](none.png) ")),
    ("math paragraphs", paragraphs("\\[x^{{2}}+\\frac{{1}}{{{i}}}\\]")),
    ("math of n terms", in_one_line("+x_{{{i}}}^{{2}}", "\\[", "\\]")),
    ("math of n fractions and roots", in_one_line("+\\frac{{a_{{{i}}}}}{{\\sqrt[3]{{b}}}}", "\\[", "\\]")),
    ("math of n sums and functions", in_one_line("+\\sum_{{k=1}}^{{n}}{{\\sin^2{{x_k}}}}", "\\[", "\\]")),
    ("math of n delimiters", in_one_line("(a+[b-\\{{c\\}}])", "\\[", "\\]")),
    ("math matrix of n rows", in_one_line("a&b\\\\", "\\[\\begin{pmatrix}", "\\end{pmatrix}\\]")),
    ("math of n unpaired brackets", in_one_line("(]{{", "\\[", "\\]")),
    ("math of n decorations", in_one_line("\\mathbf{{\\textcolor{{red}}{{x}}}}->y<-", "\\[", "\\]")),
    ("math paragraph of n lines", lines("+x_{{{i}}} % 注", "\\[\n", "\\]\n")),
    ("comments", paragraphs("本文{i}<!-- 注記 -->")),
    ("comment over n lines", lines("注記{i}", "前<!--\n", "-->後\n")),
    ("folded sections", folded),
    # Tables.
    ("tables", paragraphs("|a{i}|b|\n|c|d|")),
    ("table of n rows", lines("|a{i}|b|c|")),
    ("table of n columns", lambda n: "|" + "a|" * n + "\n|" + "b|" * n + "\n"),
    ("configuration row of n cells", lambda n: "|" + "-|" * n + "\n|" + "a|" * n + "\n"),
    ("configuration row over n lines", lines("|-|", "", "|a|\n")),
    ("configuration rows", paragraphs("|:-|--:|\n|a{i}|b|")),
    ("row continued over n lines", lambda n: "|a" + "".join(f"\\\nb{i}" for i in range(n)) + "|\n"),
    ("row then n format lines", lines("-", "|a|b|\n")),
    ("row specifications", lines("|a{i}|b|:--^")),
    ("aligned tables", paragraphs(": |a{i}|b| :")),
    # Inline markers, n times in one paragraph.
    ("bold **", in_one_line("**太{i}**")),
    ("bold italic ***", in_one_line("***強{i}***")),
    ("italic *", in_one_line("*斜{i}*")),
    ("italic //", in_one_line("//斜{i}//")),
    ("web addresses", in_one_line("https://example.jp/{i} ")),
    ("strike ~~", in_one_line("~~消{i}~~")),
    ("frame [| |]", in_one_line("[|枠{i}|]")),
    ("gothic `", in_one_line("`コード{i}`")),
    ("small --", in_one_line("--小{i}--")),
    ("large ++", in_one_line("++大{i}++")),
    ("small --- ", in_one_line("---極小{i}---")),
    ("wide >>", in_one_line(">>広{i}>>")),
    ("narrow <<", in_one_line("<<狭{i}<<")),
    ("relax <>", in_one_line("*<>*{i}")),
    ("colour ^R^", in_one_line("^R^赤{i}^R^")),
    ("colour ^a120^", in_one_line("^a120^色{i}^a120^")),
    ("highlight _Y_", in_one_line("_Y_黄{i}_Y_")),
    ("underline _=_", in_one_line("_=_線{i}_=_")),
    ("size @9@", in_one_line("@9@字{i}@12@")),
    ("font @NAME@", in_one_line("@ＭＳ ゴシック@字{i}@ＭＳ ゴシック@")),
    ("variation sequence", in_one_line("葛1;字{i}")),
    ("deletion -> <-", in_one_line("->削{i}<-")),
    ("insertion +> <+", in_one_line("+>挿{i}<+")),
    ("deletion across paragraphs", paragraphs("->一{i}\n\n二<-")),
    ("ruby", in_one_line("<東京/とうきょう>{i}")),
    ("sized space <2>", in_one_line("<2>字{i}")),
    ("subscript _{ }", in_one_line("x_{{{i}}}")),
    ("superscript ^{ }", in_one_line("x^{{{i}}}")),
    ("nested scripts", lambda n: "x" + "^{" * min(n, 30) + "y" + "}" * min(n, 30) + "字" * n + "\n"),
    ("inline math", in_one_line("\\[x_{{{i}}}\\]")),
    ("inline pictures", in_one_line("文![図](red.png)")),
    ("footnote references", in_one_line("字[^{i}]")),
    ("line breaks <br>", in_one_line("字{i}<br>")),
    ("forced full width", in_one_line("①字{i}")),
    ("escapes", in_one_line("\\*\\*字{i}\\\\")),
    ("unclosed markers", in_one_line("** ^R ->{i}")),
    # Scripts.
    ("script paragraphs", paragraphs("{{{{ x{i} = {i} }}}}金{{{{ print(x{i} * 12, '3') }}}}円")),
    ("scripts in one line", in_one_line("{{{{ print({i} * 2) }}}}")),
    ("script levels", paragraphs("{{2{{ print(y) }}2}}{{{{ y = {i} }}}}")),
    ("script of n statements", in_one_line("x = x + {i}; ", "{{ x = 0; ", "print(x) }}")),
]


def cpu_seconds_of(command):
    """Runs the command; returns its processor time, or None when it failed
    or ran out of time."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    try:
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return None
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.stderr.write(done.stderr.decode(errors="replace"))
        return None
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def converted_in(tool, work, text, repeat=3):
    """The least processor time of `repeat` conversions of the text."""
    source = os.path.join(work, "in.md")
    target = os.path.join(work, "out.docx")
    with open(source, "w", encoding="utf-8") as out:
        out.write(text)
    best = None
    for _ in range(repeat):
        for stale in (target, target + "~"):
            if os.path.exists(stale):
                os.remove(stale)
        seconds = cpu_seconds_of([tool, source, target])
        if seconds is None:
            return None
        best = seconds if best is None else min(best, seconds)
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default=None)
    parser.add_argument("--start", type=int, default=500)
    parser.add_argument("--least", type=float, default=0.15)
    parser.add_argument("--largest", type=int, default=64000)
    parser.add_argument("--only", default="")
    args = parser.parse_args()

    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    build = args.build or os.path.join(root, "build", "release")
    tool = os.path.join(os.path.abspath(build), "zelto_md2docx", "zelto_md2docx")
    if not os.access(tool, os.X_OK):
        sys.exit(f"no {tool}: build the target zelto_md2docx in a Release build first")

    faults = 0
    with tempfile.TemporaryDirectory() as work:
        os.chdir(work)  # the pictures are named relative to it
        with open("red.png", "wb") as out:
            out.write(RED_PNG)
        start_up = converted_in(tool, work, "\n", repeat=5)
        print(f"zelto_md2docx: {tool}")
        print(f"an empty document takes {start_up:.3f} s; it is taken off every time below")
        print(f"{'construct':<36} {'n':>7} {'time n':>9} {'time 4n':>9} {'ratio':>6}")
        started = time.monotonic()
        for name, make in CONSTRUCTS:
            if args.only not in name:
                continue
            n = args.start
            small = converted_in(tool, work, make(n))
            while small is not None and small - start_up < args.least and n * 2 <= args.largest:
                n *= 2
                small = converted_in(tool, work, make(n))
            large = converted_in(tool, work, make(4 * n)) if small is not None else None
            if small is None or large is None:
                print(f"{name:<36} {n:>7} {'failed or over ' + str(TIMEOUT) + ' s':>26}  FAULT")
                faults += 1
                continue
            ratio = max(large - start_up, 0.0) / max(small - start_up, 1e-3)
            verdict = "  FAULT" if ratio > LIMIT else ""
            faults += ratio > LIMIT
            print(f"{name:<36} {n:>7} {small:>8.3f}s {large:>8.3f}s {ratio:>6.2f}{verdict}", flush=True)
        print(f"{faults} construct(s) above {LIMIT:.0f}x; {time.monotonic() - started:.0f} s in all")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
