#!/usr/bin/env python3
"""Writes two drafts of a long Japanese legal document for timing zelto_mddiff.

The first draft has about 5,000 paragraphs: headings numbered in the legal
style, body paragraphs of legal sentences wrapped at 34 full-width characters,
list items, small tables and recurring boilerplate. The second draft is the
first with about 1% of its paragraphs edited, inserted or deleted, and a new
version number and modified time in its header.

usage: generate_drafts.py OUT_DIR [PARAGRAPHS] [SEED]
"""

import os
import random
import sys

SUBJECTS = ["甲", "乙", "丙", "原告", "被告", "委託者", "受託者", "売主", "買主", "貸主", "借主", "当事者双方"]
OBJECTS = ["本件物件", "本件土地", "本件建物", "本件業務", "代金", "賃料", "損害", "秘密情報", "成果物",
           "個人情報", "知的財産権", "保証金", "必要書類", "報告書", "請求書"]
VERBS = ["引き渡す", "支払う", "返還する", "通知する", "提出する", "保管する", "開示しない", "賠償する",
         "履行する", "確認する", "協議する", "承諾する", "解除することができる", "負担する"]
ADVERBIALS = ["直ちに", "遅滞なく", "速やかに", "書面により", "誠実に", "あらかじめ", "相当の期間を定めて",
              "本契約の定めに従い", "別途協議の上", "令和６年３月31日までに", "前項の規定にかかわらず"]
CONDITIONS = ["ただし、", "なお、", "この場合において、", "前条の場合において、", "正当な理由がある場合を除き、",
              "相手方の事前の承諾を得た場合に限り、", ""]
FACTS = ["原告は、平成30年４月１日、被告との間で、本件土地を代金3000万円で売り渡す旨の契約を締結した。",
         "被告は、原告に対し、同日、手付金として300万円を支払った。",
         "原告は、被告に対し、令和元年５月10日到達の書面により、残代金の支払を催告した。",
         "被告は、上記期間内に残代金を支払わなかった。",
         "よって、原告は、被告に対し、売買契約に基づき、残代金2700万円の支払を求める。"]
BOILERPLATE = ["以上", "（以下余白）", "記", "別紙のとおり", "本契約の成立を証するため、本書２通を作成し、各自１通を保有する。"]
ARAB = "０１２３４５６７８９"
KATA = "アイウエオカキクケコサシスセソタチツテト"


def full_width(number):
    return "".join(ARAB[int(d)] for d in str(number))


def sentence(rng):
    if rng.random() < 0.15:
        return rng.choice(FACTS)
    return (rng.choice(CONDITIONS) + rng.choice(SUBJECTS) + "は、" + rng.choice(SUBJECTS) + "に対し、" +
            rng.choice(ADVERBIALS) + "、" + rng.choice(OBJECTS) + "を" + rng.choice(VERBS) + "ものとする。")


def wrap(text, width=34):
    return "\n".join(text[i:i + width] for i in range(0, len(text), width))


def body(rng):
    return wrap("".join(sentence(rng) for _ in range(rng.choice([1, 1, 2, 2, 3, 4]))))


def table(rng):
    rows = ["|項目|金額|備考|", "|:---|---:|:---|"]
    for _ in range(rng.randint(2, 5)):
        rows.append("|" + rng.choice(OBJECTS) + "|" + str(rng.randint(1, 999) * 1000) + "円|" +
                    rng.choice(ADVERBIALS) + "|")
    return "\n".join(rows)


def first_draft(rng, count):
    paragraphs = []
    chapter = section = item = 0
    while len(paragraphs) < count:
        roll = rng.random()
        if roll < 0.02:
            chapter += 1
            section = 0
            paragraphs.append("# 第" + full_width(chapter) + "　" + rng.choice(OBJECTS) + "に関する事項")
        elif roll < 0.10:
            section += 1
            item = 0
            paragraphs.append("## " + full_width(section) + "　" + rng.choice(OBJECTS) + "の" + rng.choice(VERBS))
        elif roll < 0.18:
            item += 1
            paragraphs.append("### (" + str(item) + ") " + wrap(sentence(rng)))
        elif roll < 0.22:
            paragraphs.append("\n".join("- " + rng.choice(KATA) + "　" + sentence(rng) for _ in range(rng.randint(2, 4))))
        elif roll < 0.24:
            paragraphs.append(table(rng))
        elif roll < 0.27:
            paragraphs.append(rng.choice(BOILERPLATE))
        else:
            paragraphs.append(body(rng))
    return paragraphs


def edit(rng, text):
    """A small revision: a word replaced, a clause added or a clause removed."""
    choice = rng.random()
    if choice < 0.4:
        for old in rng.sample(OBJECTS + VERBS + ADVERBIALS, len(OBJECTS + VERBS + ADVERBIALS)):
            if old in text:
                return text.replace(old, rng.choice(OBJECTS + VERBS + ADVERBIALS), 1)
    if choice < 0.8:
        cut = rng.randint(0, len(text))
        return text[:cut] + rng.choice(ADVERBIALS) + "、" + text[cut:]
    cut = rng.randint(0, max(0, len(text) - 6))
    return text[:cut] + text[cut + rng.randint(1, 6):]


def second_draft(rng, paragraphs, share=0.01):
    result = []
    for text in paragraphs:
        roll = rng.random()
        if roll < share / 3:
            continue
        if roll < 2 * share / 3:
            result.append(edit(rng, text))
        elif roll < share:
            result.append(text)
            result.append(body(rng))
        else:
            result.append(text)
    return result


def header(version, time):
    return ("<!--------------------------【設定】-----------------------------\n"
            "# 文書のタイトルです。\n書題名: 準備書面\n"
            "# 版番号です。\n版番号: " + version + "\n"
            "# 更新日時です。\n更新時: " + time + "\n"
            "---------------------------------------------------------------->")


def write(path, head, paragraphs):
    with open(path, "w", encoding="utf-8") as out:
        out.write(head + "\n\n" + "\n\n".join(paragraphs) + "\n")


def main():
    out_dir = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 5000
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 2024)
    os.makedirs(out_dir, exist_ok=True)
    first = first_draft(rng, count)
    second = second_draft(rng, first)
    write(os.path.join(out_dir, "draft1.md"), header("3", "2024-05-01T10:00:00+09:00"), first)
    write(os.path.join(out_dir, "draft2.md"), header("4", "2024-05-08T18:30:00+09:00"), second)


if __name__ == "__main__":
    main()
