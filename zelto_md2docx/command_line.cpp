/*
 * Builds the command-line parser for the Markdown-to-Word converter. It sets the program name, a
 * one-line Japanese description and a long Japanese help epilogue that lists the markup the
 * converter accepts. The parser gets a version flag, the form options for the md2docx direction,
 * and two positional arguments: the Markdown input and the Word output.
 */
#include "zelto_md2docx/command_line.hpp"

#include "dialect/form_options.hpp"

namespace zelto::md2docx {

namespace {

// A raw string handed to the parser as its epilogue. It groups the syntax into paragraph
// directives, line-start directives, inline directives, character decoration and escapes, and
// marks the converter's own extensions with 独自. The indented lists under some entries give the
// names accepted inside those markers: underline styles, colors with their short forms, and font
// names.
const char* const epilogue = R"epilogue(Markdownの記法:
  段落指示
    [<pgbr>]で改ページされます（独自）
    [-----]（ハイフン5個以上）で水平線が挿入されます（独自）
  行頭指示
    [$+=(数字) ]でチャプター番号を変えることができます（独自）
    [$+ (タイトル)]でチャプターが挿入されます（独自）
    [#+=(数字) ]でセクション番号を変えることができます（独自）
    [#+ (タイトル)]でセクションが挿入されます
    [v=(数字) ]で段落の上の余白を行数だけ増減します（独自）
    [V=(数字) ]で段落の下の余白を行数だけ増減します（独自）
    [X=(数字) ]で段落の行間隔を行数だけ増減します（独自）
    [x=(数字) ]で段落の文字の間の間隔を文字数だけ増減します（独自）
    [<<=(数字) ]で段落1行目の左の余白を文字数だけ増減します（独自）
    [<=(数字) ]で段落の左の余白を文字数だけ増減します（独自）
    [>=(数字) ]で段落の右の余白を文字数だけ増減します（独自）
    ["" ]で段落の備考を付記することができます（独自）
  行中指示
    [->]から[<-]まで変更履歴の削除文字列になります（独自）
    [+>]から[<+]まで変更履歴の加筆文字列になります（独自）
    [<>]は何もせず表示もされません（独自）
    [<br>]で改行されます
  文字装飾
    [*]で挟まれた文字列は斜体になります
    [**]で挟まれた文字列は太字になります
    [***]で挟まれた文字列は斜体かつ太字になります
    [~~]で挟まれた文字列は打消線が引かれます
    [[|]と[|]]で囲まれた文字列は文字が枠で囲まれます（独自）
    [`]で挟まれた文字列はゴシック体になります
    [//]で挟まれた文字列は斜体になります（独自）
    [__]で挟まれた文字列は下線が引かれます（独自）
    [_foo_]で挟まれた文字列は特殊な下線が引かれます（独自）
      $(単語だけ) =(二重線) .(点線) #(太線) -(破線) .-(点破線) ..-(点々破線)
      ~(波線) .#(点太線) -#(破太線) .-#(点破太線) ..-#(点々破太線) ~#(波太線)
      -+(破長線) ~=(波二重線) -+#(破長太線)
    [---]で挟まれた文字列は文字がとても小さくなります（独自）
    [--]で挟まれた文字列は文字が小さくなります（独自）
    [++]で挟まれた文字列は文字が大きくなります（独自）
    [+++]で挟まれた文字列は文字がとても大きくなります（独自）
    [@N@]で囲まれた文字列は文字がNポイントの大きさになります（独自）
    [<<<]と[>>>]に挟まれた文字列は文字幅がとても広がります（独自）
    [<<]と[>>]に挟まれた文字列は文字幅が広がります（独自）
    [>>]と[<<]に挟まれた文字列は文字幅が狭まります（独自）
    [>>>]と[<<<]に挟まれた文字列は文字幅がとても狭まります（独自）
    [^^]で挟まれた文字列は白色になって見えなくなります（独自）
    [^XXYYZZ^]で挟まれた文字列はRGB(XX,YY,ZZ)色になります（独自）
    [^foo^]で挟まれた文字列はfoo色になります（独自）
      red(R) darkRed(DR) yellow(Y) darkYellow(DY) green(G) darkGreen(DG)
      cyan(C) darkCyan(DC) blue(B) darkBlue(DB) magenta(M) darkMagenta(DM)
      lightGray(G1) darkGray(G2) black(BK)
    [_foo_]で挟まれた文字列の背景はfoo色になります（独自）
      red(R) darkRed(DR) yellow(Y) darkYellow(DY) green(G) darkGreen(DG)
      cyan(C) darkCyan(DC) blue(B) darkBlue(DB) magenta(M) darkMagenta(DM)
      lightGray(G1) darkGray(G2) black(BK)
    [@foo@]で囲まれた文字列のフォントはfooになります（独自）
      "ＭＳ 明朝" "ＭＳ Ｐ明朝" "ＭＳ ゴシック" "ＭＳ Ｐゴシック"
      "游明朝" "游明朝 Light" "游明朝 Demibold"
      "游ゴシック" "游ゴシック Light" "游ゴシック Medium"
      "ヒラギノ明朝 Pro" "ヒラギノ明朝 ProN"
      "ヒラギノ丸ゴ Pro" "ヒラギノ丸ゴ ProN"
      "ヒラギノ角ゴ Pro" "ヒラギノ角ゴ ProN"
      "ヒラギノ角ゴ Std" "ヒラギノ角ゴ StdN"
      "IPA明朝" "IPA P明朝" "IPAex明朝"
      "IPAゴシック" "IPA Pゴシック" "IPAexゴシック"
      "Noto Serif JP" "Noto Serif JP Light" "Noto Serif JP Medium"
      "Noto Sans JP" "Noto Sans JP Light" "Noto Sans JP Medium"
    [字N;]（N=0-239）で"字"の異字体（IVS）が使えます（独自）
      ただし、"IPAmj明朝"フォント等がインストールされている必要があります
      参考：https://moji.or.jp/mojikibansearch/
      参考：https://www.unicode.org/ivd/
    [^{foo}]でfooが上付文字（累乗等）になります（独自）
    [_{foo}]でfooが下付文字（添字等）になります（独自）
    [<foo/bar>]でfooの上にbarというルビ（ふりがな）が振られます（独自）
    [<N>]（Nは数字）で漢字N文字幅の空白が入ります（独自）
    [\[]と[\]]でLaTeX形式の文字列を挟むと数式が書けます（独自）
    [{{]と[}}]でスクリプトを挟むと簡単な計算ができます（独自）
      変数の利用: "x=1" "x=2.3" "x=4+5" "x=6-y" "x=y*z"
      二項演算:   "x^y" "x+y" "x-y" "x*y" "x/y" "x//y" "x%y"
      複合計算:   "1+(2-3)" "4+(5-(6*7))" "x+(8.9-y)" "x*(y/z)"
      本文に印字: "print(1)" "print(2+3)" "print(x)" "print(x-y)"
    [{N{]と[}N}]（Nは1-9）でスクリプトを挟むと後の結果を利用できます（独自）
      "{{ print(x) }}{{ x=1 }}"はエラーになりますが、
      "{2{ print(x) }2}{{ x=1 }}"では"1"が印字されます
  エスケープ記号
    [\]をコマンドの前に書くとコマンドが通常の文字列になります
    [\\]で"\"が表示されます)epilogue";

} // namespace

common::ArgumentParser make_argument_parser()
{
    common::ArgumentParser parser("zelto_md2docx", "MarkdownファイルからMS Wordファイルを作ります", epilogue);
    // The version text joins the program name with the ZELTO_VERSION macro, which must be defined
    // when this file is compiled.
    parser.add_version("-v", "--version", "バージョン番号を表示します",
                       std::string("zelto_md2docx ") + ZELTO_VERSION);
    // The form options come from the dialect module, chosen for the md2docx direction.
    dialect::add_form_options(parser, dialect::Converter::md2docx);
    parser.add_positional("md_file", "Markdownファイル");
    parser.add_positional("docx_file", "MS Wordファイル", true);
    return parser;
}

} // namespace zelto::md2docx
