// Whole documents written by the inline writer: every package must pass the
// Open XML SDK validator (installed into the repository by the set-up).

#include "common/utf.hpp"
#include "red_png.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/inline/footnote_numbers.hpp"
#include "zelto_md2docx/inline/inline_reader.hpp"
#include "zelto_md2docx/input/md_line.hpp"
#include "zelto_md2docx/io.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// The environment handed to the spawned validator.
extern char** environ;

namespace {

using namespace zelto;
namespace fs = std::filesystem;

// The validator's JSON report of the package; "[]" when it is valid.
std::string validation_report(const fs::path& docx)
{
    // Without the validator, the returned text is a message that fails the comparison with "[]"
    // and says what to run.
    const std::string validator = std::string(ZELTO_SOURCE_DIR) + "/node_modules/.bin/ooxml-validate";
    if (!fs::exists(validator))
        return "the validator is not installed: run scripts/setup";
    // The report is written beside the package, with .json added to its name.
    const fs::path report = docx.string() + ".json";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output through a pipe is cut short: the report goes to a file.
    posix_spawn_file_actions_addopen(&actions, 1, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args{validator, "--of", "json", docx.string()};
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    // The exit status is not examined; the result is judged only from the report's text.
    if (posix_spawn(&pid, validator.c_str(), &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    // Trailing whitespace is trimmed so a valid report equals "[]", and an empty report stays
    // empty.
    json.erase(json.find_last_not_of(" \n\r\t") + 1);
    return json;
}

// document is null until a test sets it, so it must be set before write_body or save. The packages
// stay in the build folder after the test.
struct Package {
    fs::path folder = fs::path(ZELTO_BINARY_DIR) / "inline_packages";
    md2docx::Form form;
    md2docx::FootnoteNumbers footnotes;
    std::vector<md2docx::MdLine> lines;
    std::unique_ptr<ooxml::Document> document;

    Package()
    {
        fs::create_directories(folder);
        std::ofstream(folder / "red.png", std::ios::binary) << red_png;
        bool comment_open = false;
        // The single source line handed to every InlineReader through lines.
        lines.emplace_back(1, U"本文", comment_open);
    }

    // Each text is one paragraph; the state carries from one to the next.
    void write_body(const std::vector<std::u32string>& texts)
    {
        // One state serves all the texts, so a decoration left open at a paragraph's end continues
        // into the next. An example is the deletion opened with -> and closed with <- in the
        // paragraph after.
        md2docx::CharsState state(form);
        for (const auto& text : texts)
            md2docx::InlineReader({form, footnotes, lines, {}}, document->body().add_paragraph({.style = U"zelto"}), state)
                .read(text);
    }

    fs::path save(const std::string& name)
    {
        fs::path path = folder / name;
        document->save(path);
        return path;
    }
};

// One paragraph per text covers the inline markers, including ruby, fields, footnotes, tracked
// changes across paragraphs, and images both readable and missing. The saved package must give an
// empty report.
TEST(InlinePackage, EveryDecorationValidates)
{
    Package package;
    package.document = md2docx::IO::get_ms_doc(package.form);
    const std::u32string png = common::to_u32((package.folder / "red.png").string());
    package.write_body({
        U"**太字**、*斜体*、***両方***、~~取消線~~、[|囲み|]、`等幅`、//斜体//、https://example.jp/",
        U"---極小---、--小--、++大++、+++極大+++、@20@二十ポ@20@、<<<極広>>>、<<広>>、>>狭<<、>>>極狭<<<",
        U"__一重__、_=_二重_=_、_$_単語_$_、_._点線_._、_#_太線_#_、_-_破線_-_、_.-_一点鎖線_.-_、"
        U"_..-_二点鎖線_..-_、_~_波線_~_、_.#_太点線_.#_、_-#_太破線_-#_、_.-#_太一点鎖線_.-#_、"
        U"_..-#_太二点鎖線_..-#_、_~#_太波線_~#_、_-+_長破線_-+_、_~=_二重波線_~=_、_-+#_太長破線_-+#_",
        U"^R^赤^R^、^DB^紺^DB^、^F80^橙^F80^、^a210^青^a210^、^^白^^、_Y_黄_Y_、_G1_灰_G1_、_BK_黒_BK_",
        U"@ＭＳ ゴシック@ゴシック@ＭＳ ゴシック@、@Arial / IPAゴシック@Latin と日本語@Arial / IPAゴシック@、①②③、㉑",
        U"<東京/とうきょう>の<葛飾/かつしか>区、葛1;城、辻1;、<2>空白<0.5>、x^{2}、H_{2}O、e^{i_{k}}、\\[x^2+y^2\\]",
        U"一行目<br>二行目<br/>三行目\tタブ、\\*、\\\\、<>、[^1]注、再び[^1]、[^2]",
        U"本文+>挿入<+本文->削除<-本文+>**太字の挿入**<+、-><削除/さくじょ><-、+>①<+",
        U"->段落をまたぐ削除",
        U"続き<-、画像![赤:1x0.5](" + png + U")と![赤](" + png + U")、![無](missing.png)",
    });
    EXPECT_EQ(validation_report(package.save("inline_rich.docx")), "[]");
}

TEST(InlinePackage, HeaderAndFooterFieldsValidate)
{
    Package package;
    package.form.header_string.clear();
    package.form.page_number.clear();
    package.document = md2docx::IO::get_ms_doc(package.form);
    ooxml::HeaderFooter& header = package.document->add_header();
    ooxml::HeaderFooter& footer = package.document->add_footer();
    package.document->section().headers.push_back({ooxml::HeaderFooterType::default_page, &header});
    package.document->section().footers.push_back({ooxml::HeaderFooterType::default_page, &footer});
    const md2docx::InlineContext context{package.form, package.footnotes, package.lines, {}};
    md2docx::CharsState state(package.form);
    md2docx::InlineReader(context, header.add_paragraph({.style = U"zelto", .alignment = ooxml::Alignment::right}),
                          state)
        .read(U"**別紙**^R^秘^R^");
    // The state is reset so the header's bold and colour do not carry into the footer. The footer
    // is read in footer mode, where n, N and M become fields.
    state.initialize();
    md2docx::InlineReader(context, footer.add_paragraph({.style = U"zelto", .alignment = ooxml::Alignment::center}),
                          state, md2docx::InlineMode::footer)
        .read(U"--n / N（全M頁）--");
    package.write_body({U"本文"});
    EXPECT_EQ(validation_report(package.save("inline_fields.docx")), "[]");
}

} // namespace
