#!/usr/bin/env python3
"""Writes a long Japanese statute-like document in the Markdown dialect for
timing zelto_md2docx against pandoc.

The document has chapters ("$", "$$", "$$$"), articles ("##") with branch
articles ("##-#"), numbered paragraphs ("###") and items ("####"), bulleted
and numbered lists, pipe tables, bold, italic, struck, underlined and small
text, and footnotes with their texts. It keeps to constructs that pandoc's
commonmark_x reads as well: no line of a paragraph begins with a list, table
or heading marker unless it is one, and no line ends in blanks.
About 5,000 paragraphs make 1 MB.

usage: generate_document.py OUT_FILE [PARAGRAPHS] [SEED]
"""

import random
import sys

SUBJECTS = ["甲", "乙", "委託者", "受託者", "売主", "買主", "貸主", "借主", "当事者", "相手方", "管理者", "行政庁"]
OBJECTS = ["本件物件", "本件土地", "本件建物", "本件業務", "代金", "賃料", "損害", "秘密情報", "成果物",
           "個人情報", "知的財産権", "保証金", "必要書類", "報告書", "請求書", "届出", "許可証", "記録"]
VERBS = ["引き渡す", "支払う", "返還する", "通知する", "提出する", "保管する", "開示しない", "賠償する",
         "履行する", "確認する", "協議する", "承諾する", "解除することができる", "負担する"]
ADVERBIALS = ["直ちに", "遅滞なく", "速やかに", "書面により", "誠実に", "あらかじめ", "相当の期間を定めて",
              "この規則の定めに従い", "別途協議の上", "令和６年３月31日までに", "前項の規定にかかわらず"]
CONDITIONS = ["ただし、", "なお、", "この場合において、", "前条の場合において、", "正当な理由がある場合を除き、",
              "相手方の事前の承諾を得た場合に限り、", ""]
CAPTIONS = ["目的", "定義", "適用範囲", "届出", "許可の基準", "報告", "立入検査", "秘密保持", "損害賠償",
            "契約の解除", "期間", "費用の負担", "権限の委任", "経過措置", "罰則"]
PARTS = ["総則", "手続", "雑則", "罰則", "補則"]
CHAPTERS = ["通則", "申請", "審査", "監督", "不服申立て", "情報の管理"]
SECTIONS = ["一般規定", "特則", "細則"]
# (marker, closing marker) pairs that both the dialect and pandoc read.
DECORATIONS = [("**", "**"), ("*", "*"), ("~~", "~~"), ("__", "__"), ("--", "--")]


class Writer:
    def __init__(self, rng):
        self.rng = rng
        self.footnotes = 0
        self.paragraphs = []

    def sentence(self, notes=True):
        rng = self.rng
        thing = rng.choice(OBJECTS)
        if rng.random() < 0.25:
            opening, closing = rng.choice(DECORATIONS)
            thing = opening + thing + closing
        text = (rng.choice(CONDITIONS) + rng.choice(SUBJECTS) + "は、" + rng.choice(SUBJECTS) + "に対し、" +
                rng.choice(ADVERBIALS) + "、" + thing + "を" + rng.choice(VERBS) + "ものとする。")
        if notes and rng.random() < 0.04:
            self.footnotes += 1
            text += "[^" + str(self.footnotes) + "]"
        return text

    def lines(self, text, width=34):
        """Breaks after a comma or a full stop once a line is long enough, so
        that no line begins with a marker."""
        lines, line = [], ""
        for char in text:
            line += char
            if char in "、。" and len(line) >= width:
                lines.append(line)
                line = ""
        if line:
            lines.append(line)
        return "\n".join(lines)

    def body(self, sentences):
        return self.lines("".join(self.sentence() for _ in range(sentences)))

    def add(self, text):
        self.paragraphs.append(text)
        # Footnote texts follow the paragraph that refers to them.
        while self.footnotes > self.written_notes:
            self.written_notes += 1
            self.paragraphs.append("[^" + str(self.written_notes) + "]: " +
                                   self.lines("出典は、" + self.sentence(notes=False)))

    def table(self):
        rng = self.rng
        rows = ["|項目|金額|期限|備考|", "|:---|---:|:---:|:---|"]
        for _ in range(rng.randint(3, 8)):
            rows.append("|" + rng.choice(OBJECTS) + "|" + str(rng.randint(1, 999) * 1000) + "円|" +
                        "令和" + str(rng.randint(1, 9)) + "年" + str(rng.randint(1, 12)) + "月末日|" +
                        rng.choice(ADVERBIALS) + "|")
        return "\n".join(rows)

    def bullets(self):
        rng = self.rng
        items = []
        for _ in range(rng.randint(2, 4)):
            items.append("- " + rng.choice(OBJECTS) + "に関する" + rng.choice(CAPTIONS) + "として、" + self.lines(self.sentence()))
            if rng.random() < 0.3:
                items.append("  - " + rng.choice(OBJECTS) + "の" + rng.choice(VERBS) + "方法")
        return items

    def numbered(self):
        rng = self.rng
        return ["1. " + self.lines(self.sentence()) for _ in range(rng.randint(2, 4))]

    def article(self, branch):
        rng = self.rng
        marker = "##-#" if branch else "##"
        self.add(marker + " （" + rng.choice(CAPTIONS) + "）\n" + self.body(rng.choice([1, 2, 3, 3])))
        for _ in range(rng.choice([0, 1, 1, 2, 2, 3])):
            self.add("### " + self.body(rng.choice([1, 1, 2, 2])))
            roll = rng.random()
            if roll < 0.15:
                for _ in range(rng.randint(2, 3)):
                    self.add("#### " + self.lines(self.sentence()))
            elif roll < 0.25:
                for item in self.bullets():
                    self.add(item)
            elif roll < 0.32:
                for item in self.numbered():
                    self.add(item)
            elif roll < 0.36:
                self.add(self.table())
                self.add("前項の表に定める" + rng.choice(OBJECTS) + "は、" + rng.choice(ADVERBIALS) +
                         "、" + rng.choice(VERBS) + "ものとする。")

    def document(self, count):
        rng = self.rng
        self.written_notes = 0
        self.add("# 事務処理規則")
        self.add("この規則は、" + rng.choice(OBJECTS) + "の取扱いに関し必要な事項を定めるものとする。")
        while len(self.paragraphs) < count:
            self.add("$ " + rng.choice(PARTS))
            for _ in range(rng.randint(2, 4)):
                if len(self.paragraphs) >= count:
                    break
                self.add("$$ " + rng.choice(CHAPTERS))
                for _ in range(rng.randint(1, 3)):
                    if rng.random() < 0.5:
                        self.add("$$$ " + rng.choice(SECTIONS))
                    for _ in range(rng.randint(3, 8)):
                        self.article(False)
                        if rng.random() < 0.08:
                            self.article(True)
        self.add("以上")
        return self.paragraphs


HEADER = """<!--------------------------【設定】-----------------------------

書題名: 事務処理規則

文書式: 条文

用紙サ: A4縦

文字サ: 12 pt

行間隔: 2.14 倍

---------------------------------------------------------------->"""


def main():
    out_file = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 5000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 2024
    paragraphs = Writer(random.Random(seed)).document(count)
    with open(out_file, "w", encoding="utf-8") as out:
        out.write(HEADER + "\n\n" + "\n\n".join(paragraphs) + "\n")


if __name__ == "__main__":
    main()
