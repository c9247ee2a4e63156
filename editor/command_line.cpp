/*
 * Builds the editor's argument parser and turns a parsed command line into ArgsSettings, the
 * parser's option names serving as the keys read_arguments looks up.
 */
#include "editor/command_line.hpp"

#include "common/utf.hpp"

namespace zelto::editor {

namespace {

// An option type that takes a value only when common::decode_utf8 accepts its bytes; built once on
// first use.
const common::ValueType& utf8_text()
{
    static const common::ValueType type{"UTF-8 text",
                                        [](const std::string& value) { return common::decode_utf8(value).has_value(); }};
    return type;
}

} // namespace

common::ArgumentParser make_argument_parser()
{
    common::ArgumentParser parser(PROGRAM_NAME, "Markdownファイルを編集します");
    parser.add_version("-v", "--version", "バージョン番号を表示します", std::string(PROGRAM_NAME) + " " + ZELTO_VERSION);
    parser.add_flag("-H", "--dont-show-help", "ヘルプを表示しません");
    parser.add_option("-c", "--background-color", "", "背景の色（白、黒、緑）を設定します", {"W", "B", "G"});
    parser.add_option("-s", "--font-size", "", "文字の大きさをピクセル単位で設定します",
                      {"12", "15", "18", "21", "24", "27", "30", "33", "36", "42", "48"});
    parser.add_flag("-R", "--use-regexps", "検索・置換に正規表現を使う");
    parser.add_flag("-p", "--paint-keywords", "キーワードに色を付けます");
    // The keywords get the UTF-8 check because read_arguments converts them with common::to_u32.
    parser.add_option("-k", "--keywords-to-paint", "KEYWORDS_TO_PAINT", "色付けするキーワードを設定します", {},
                      utf8_text());
    parser.add_option("-d", "--digit-separator", "", "計算結果の区切りを設定します", {"3", "4"});
    parser.add_flag("-r", "--read-only", "読み取り専用で開きます");
    parser.add_flag("-b", "--make-backup-file", "バックアップファイルを残します");
    parser.add_positional("input_file", "Markdownファイル or MS Wordファイル", true);
    return parser;
}

ArgsSettings read_arguments(const common::ParsedArguments& parsed)
{
    ArgsSettings args;
    // A switch gives true when present and nothing when absent, never false, so a missing switch
    // leaves the setting unset.
    auto flag = [&](const char* dest) { return parsed.has(dest) ? std::optional<bool>(true) : std::nullopt; };
    // An absent option gives nullopt rather than an empty string.
    auto text = [&](const char* dest) { return parsed.has(dest) ? std::optional(parsed.value(dest)) : std::nullopt; };
    args.dont_show_help = flag("dont_show_help");
    args.background_color = text("background_color");
    if (auto size = text("font_size"))
        args.font_size = std::stoi(*size);
    args.paint_keywords = flag("paint_keywords");
    if (auto keywords = text("keywords_to_paint"))
        args.keywords_to_paint = common::to_u32(*keywords);
    args.use_regexps = flag("use_regexps");
    args.digit_separator = text("digit_separator");
    args.make_backup_file = flag("make_backup_file");
    args.read_only = flag("read_only");
    args.input_file = text("input_file");
    return args;
}

} // namespace zelto::editor
