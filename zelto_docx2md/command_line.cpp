/*
 * Builds the argument parser of zelto_docx2md: a version option, the dialect's form options for
 * the docx2md direction, then the Word file and Markdown file positionals.
 */
#include "zelto_docx2md/command_line.hpp"

#include "dialect/form_options.hpp"

#include <string>

namespace zelto::docx2md {

common::ArgumentParser make_argument_parser()
{
    common::ArgumentParser parser("zelto_docx2md", "MS WordファイルからMarkdownファイルを作ります");
    parser.add_version("-v", "--version", "バージョン番号を表示します",
                       std::string("zelto_docx2md ") + ZELTO_VERSION);
    dialect::add_form_options(parser, dialect::Converter::docx2md);
    parser.add_positional("docx_file", "MS Wordファイル");
    parser.add_positional("md_file", "Markdownファイル（\"-\"は標準出力）", true);
    return parser;
}

} // namespace zelto::docx2md
