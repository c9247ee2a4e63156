/*
 * Builds the argument parser and lets it end the run itself when it sets an exit status. Otherwise
 * it runs exactly one action on the comparison of the two files. Read errors, data errors and lack
 * of memory each become exit status 1.
 */
#include "zelto_mddiff/command_line.hpp"

#include "zelto_mddiff/compare_files.hpp"

#include "common/messages.hpp"
#include "common/options.hpp"

#include <new>
#include <utility>

namespace zelto::mddiff {

namespace {

common::ArgumentParser make_parser()
{
    common::ArgumentParser parser("zelto_mddiff", "Markdownファイルを比べたり、違いを適用したりします");
    parser.add_version("-v", "--version", "バージョン番号を表示します", std::string("zelto_mddiff ") + ZELTO_VERSION);
    parser.add_option("-a", "--apply-difference", "DEFFERENCE_ID", "違いを適用します");
    parser.add_option("-r", "--print-reverse-id", "DEFFERENCE_ID", "逆の違いIDを表示します");
    parser.add_flag("-H", "--html", "違いをHTMLで表示します");
    parser.add_flag("-V", "--verbose", "違いがない段落も表示します");
    parser.add_positional("main_md_file", "主Markdownファイル");
    parser.add_positional("sub_md_file", "副Markdownファイル");
    return parser;
}

int act(const common::ParsedArguments& arguments, std::ostream& out)
{
    File main(arguments.value("main_md_file"));
    File sub(arguments.value("sub_md_file"));
    Comparison comparison = compare_files(std::move(main), std::move(sub));
    // When several actions are given, the first in this order wins: apply, reverse ID, HTML, all
    // paragraphs as text, differences as text.
    if (arguments.has("apply_difference")) {
        // An unknown ID gives status 1, but the text is still written, with no record marked as
        // applied.
        const int status = comparison.apply_difference(arguments.value("apply_difference"));
        comparison.print_current_paragraphs(out);
        return status;
    }
    if (arguments.has("print_reverse_id"))
        return comparison.print_reverse_id(arguments.value("print_reverse_id"), out);
    if (arguments.has("html"))
        return comparison.print_diff_html(out);
    if (arguments.has("verbose"))
        return comparison.print_all_diff_text(out);
    // Each report action returns 1 when the files differ and 0 when they do not.
    return comparison.print_diff_text(out);
}

} // namespace

int run_command_line(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const common::ParseOutcome outcome = make_parser().parse(args, out, err);
    // A set status ends the run with the parser's outcome before any file is read.
    if (outcome.exit_status)
        return *outcome.exit_status;
    try {
        return act(outcome.arguments, out);
    } catch (const ReadError& error) {
        // The read error's own text becomes the message, ended by a newline.
        common::write_message_text(std::string(error.what()) + "\n");
        return 1;
    } catch (const DataError&) {
        // The message stream has the reason already.
        return 1;
    } catch (const std::bad_alloc&) {
        // The table grows with the product of the paragraph counts.
        common::print_message("※ エラー: メモリが足りないため比較できません");
        return 1;
    }
}

} // namespace zelto::mddiff
