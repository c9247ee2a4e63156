#pragma once
// Explanatory messages of the start-up, shown in a box titled "ご説明".

namespace zelto::editor {

// Shown when the editor starts without a file name.
inline constexpr const char* FIRST_EXPLANATION =
    "MS Word形式（拡張子docx）の\n"
    "ファイルを、この画面に\n"
    "ドラッグ＆ドロップしてみてください．\n"
    "Markdown形式に変換されて、\n"
    "画面に表示されます．\n"
    "\n"
    "その内容を編集して保存することで、\n"
    "MS Word形式（拡張子docx）の\n"
    "ファイルを編集できます．\n"
    "\n"
    "編集方法が分からない場合は、\n"
    "MS Wordで必要な編集したものを\n"
    "このアプリで開いてみて、\n"
    "編集前と見比べてください．\n"
    "\n"
    "ただし、\n"
    "Macをお使いの方は\n"
    "ドラッグ＆ドロップが使えませんので、\n"
    "「ファイル」から「ファイルを開く」で、\n"
    "ファイルを開いてください．";

// Shown when no gothic font of the preferred family is installed.
inline constexpr const char* FONT_EXPLANATION =
    "Markdownで書かれた原稿は、\n"
    "文字幅が均一なフォントで表示すると、\n"
    "位置が揃って、読みやすくなります．\n"
    "また、\n"
    "ウェイトが複数用意されていると、\n"
    "ボールド（太字）にしたときも、\n"
    "文字幅が広がったりせず、\n"
    "位置が揃います．\n"
    "\n"
    "すなわち、\n"
    "ウェイトが複数ある等幅フォントが、\n"
    "最適です．\n"
    "\n"
    "この条件を満たすフォントの中で、\n"
    "①字体の読みやすさと、\n"
    "②無料で使えること（感謝！）から、\n"
    "\"BIZ UDゴシック\"をおすすめしています．\n"
    "\n"
    "https://fonts.google.com/specimen/BIZ+UDGothic";

} // namespace zelto::editor
