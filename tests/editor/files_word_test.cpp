/*
 * Tests for saving and opening Word documents, uploading to the OneDrive folder, making PDFs
 * through the office suite and the drop area for direct conversion. Each test drives an
 * EditorHarness; dialog answers are queued in dialogs.chosen_paths and dialogs.answers, and the
 * harness records the dialogs shown, the converter calls in converters.to_word and the started
 * programs in programs.runs. Most tests use canned converter and program results, while
 * with_real_converters routes conversions to the real library. One test needs LibreOffice
 * installed and is skipped without it.
 */
#include "../support/temp_dir.hpp"
#include "harness.hpp"

#include "editor/library_converters.hpp"
#include "editor/qt_platform.hpp"

#include "common/ooxml/package_reader.hpp"
#include "common/utf.hpp"

#include <QSplitter>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zelto::editor {
namespace {

namespace fs = std::filesystem;
using testing::EditorHarness;
using testing::HarnessOptions;
using testing::HomeFolder;

// Program path that the command lines recorded below must start with.
const std::string OFFICE_SUITE = "/usr/bin/libreoffice";
// Canned converter message; the tests check it is shown as an error dialog.
const std::string FAILED_CONVERSION = "※ エラー: 変換できません\n\n";

// The static library is shared by every test in the process; the prepare step points
// converters.real at it, while the other tests leave it null and pick the outcome through
// converters.result.
HarnessOptions with_real_converters(const HomeFolder& home, std::vector<std::string> arguments = {})
{
    static LibraryConverters library;
    return HarnessOptions().with_home(home).with_arguments(std::move(arguments)).with_prepare(
        [](EditorHarness& h) { h.converters.real = &library; });
}

// Reads only the document body from the docx package, so tests can search it for the typed text.
std::string document_part(const std::string& docx)
{
    return ooxml::PackageReader::open(docx).read("word/document.xml");
}

TEST(FilesWord, SaveAsWordAndOpenItAgain)
{
    HomeFolder home;
    std::string path = home.write("contract.md", "## 目的\n\n本契約の目的を定める。\n");
    {
        EditorHarness harness(with_real_converters(home, {path}));
        harness.editor().txt->set_insert(Position{3, 0});
        harness.type(U"第一に、");
        // The chosen name has no extension; the save adds ".docx", as the next checks show.
        harness.dialogs.chosen_paths = {home.path() + "/contract"};
        ASSERT_TRUE(harness.editor().name_and_save_by_docx());
        EXPECT_EQ(harness.status_message(), "→ 保存しました");
        EXPECT_EQ(harness.editor().file_path, home.path() + "/contract.docx");
        // The streamed message is only built when the check fails, which is exactly when front()
        // exists.
        EXPECT_TRUE(harness.dialogs.shown.empty()) << harness.dialogs.shown.front().text;
        EXPECT_NE(document_part(home.path() + "/contract.docx").find("第一に、本契約の目的を定める。"), std::string::npos);
        EXPECT_EQ(harness.editor().close_file(), true);
    }
    EditorHarness reopened(with_real_converters(home, {home.path() + "/contract.docx"}));
    EXPECT_TRUE(reopened.dialogs.shown.empty()) << reopened.dialogs.shown.front().text;
    // The Word-to-Markdown converter may break the paragraph after a comma.
    std::u32string text = reopened.main_text();
    // Newlines are removed so that a paragraph split by the converter still matches.
    std::erase(text, U'\n');
    EXPECT_NE(text.find(U"目的"), std::u32string::npos);
    EXPECT_NE(text.find(U"第一に、本契約の目的を定める。"), std::u32string::npos) << common::to_utf8(text);
}

TEST(FilesWord, SavingAgainKeepsThePreviousDocumentAsBackup)
{
    HomeFolder home;
    std::string path = home.write("doc.md", "一\n");
    EditorHarness harness(with_real_converters(home, {path}));
    harness.dialogs.chosen_paths = {home.path() + "/doc.docx"};
    ASSERT_TRUE(harness.editor().name_and_save_by_docx());
    const std::string first = document_part(home.path() + "/doc.docx");
    harness.type(U"二");
    // The second save keeps the document of the first as "doc.docx~".
    ASSERT_TRUE(harness.editor().save_file());
    EXPECT_EQ(document_part(home.path() + "/doc.docx~"), first);
    EXPECT_NE(document_part(home.path() + "/doc.docx"), first);
}

TEST(FilesWord, WarningsOfTheConverterAreShownAndTheFileSaved)
{
    HomeFolder home;
    std::string path = home.path() + "/doc.docx";
    // No real converters and no file at the path yet, so the canned result decides.
    EditorHarness harness(HarnessOptions().with_home(home).with_arguments({path}));
    // A successful conversion that still carries a warning text.
    harness.converters.result = {true, "※ 警告: 注意\n\n"};
    harness.type(U"本文");
    EXPECT_TRUE(harness.editor().save_file());
    EXPECT_EQ(harness.dialogs.count("警告", "※ 警告: 注意\n\n"), 1);
    ASSERT_EQ(harness.converters.to_word.size(), 1u);
    // The converter reads the editor's temporary Markdown file; its content is the typed text plus
    // a final newline.
    EXPECT_EQ(harness.converters.to_word[0].input, harness.editor()._get_tmp_md_path());
    EXPECT_EQ(read_file(harness.editor()._get_tmp_md_path()), "本文\n");
    // False means the editor counts the document as saved.
    EXPECT_FALSE(harness.editor()._has_edited(false));
}

TEST(FilesWord, AFailedConversionIsNoSave)
{
    HomeFolder home;
    std::string path = home.write("doc.docx", "previous");
    EditorHarness harness(HarnessOptions().with_home(home).with_arguments({path}).with_prepare(
        [](EditorHarness& h) { h.converters.markdown = "本文\n"; }));
    harness.converters.result = {false, FAILED_CONVERSION};
    harness.type(U"追記");
    EXPECT_FALSE(harness.editor().save_file());
    EXPECT_EQ(harness.dialogs.count("エラー", FAILED_CONVERSION), 1);
    EXPECT_NE(harness.status_message(), "→ 保存しました");
    EXPECT_EQ(read_file(path), "previous");
    // A failed conversion leaves the old file untouched and makes no backup.
    EXPECT_FALSE(fs::exists(path + "~"));
    EXPECT_TRUE(harness.editor()._has_edited(false));
    // So closing still asks.
    harness.dialogs.answers = {Answer::cancel};
    EXPECT_EQ(harness.editor().close_file(), std::nullopt);
    EXPECT_EQ(harness.dialogs.questions.back(), "保存しますか？");
}

// --- upload

TEST(FilesUpload, TargetNamesInTheUploadFolder)
{
    HomeFolder home;
    const std::string upload = home.path() + "/OneDrive";
    fs::create_directories(upload);
    // ".md" becomes ".docx", ".docx" is kept, and any other name gets ".docx" added.
    struct Case {
        std::string document;
        std::string target;
    } cases[]{
        {"brief.md", upload + "/brief.docx"},
        {"brief.docx", upload + "/brief.docx"},
        {"notes.txt", upload + "/notes.txt.docx"},
    };
    for (const Case& c : cases) {
        std::string path = home.write(c.document, "本文\n");
        EditorHarness harness(HarnessOptions().with_home(home).with_arguments({path}));
        // The only dialog answer is the upload folder; the target name comes from the document.
        harness.dialogs.chosen_paths = {upload};
        EXPECT_TRUE(harness.editor().upload_to_onedrive());
        ASSERT_FALSE(harness.converters.to_word.empty());
        EXPECT_EQ(harness.converters.to_word.back().output, c.target);
        EXPECT_EQ(harness.status_message(), "→ アップロードしました");
        // Closing ends this case before the next one opens a new harness in the same home.
        harness.editor().close_file();
    }
}

TEST(FilesUpload, UnnamedDocumentsAskForTheName)
{
    HomeFolder home;
    EditorHarness harness(HarnessOptions().with_home(home));
    // The upload folder is set directly, so the one queued path answers the name dialog.
    harness.editor().onedrive_directory = home.path();
    harness.type(U"本文");
    harness.dialogs.chosen_paths = {home.path() + "/copy"};
    EXPECT_TRUE(harness.editor().upload_to_onedrive());
    EXPECT_EQ(harness.converters.to_word.back().output, home.path() + "/copy.docx");
    // With no queued path left the name dialog counts as cancelled, and nothing is uploaded.
    EXPECT_FALSE(harness.editor().upload_to_onedrive()) << "cancelled";
}

TEST(FilesUpload, AFailedConversionIsNoUpload)
{
    HomeFolder home;
    EditorHarness harness(HarnessOptions().with_home(home));
    harness.editor().onedrive_directory = home.path();
    // Nothing is typed; the canned failure alone must stop the upload.
    harness.converters.result = {false, FAILED_CONVERSION};
    harness.dialogs.chosen_paths = {home.path() + "/copy.docx"};
    EXPECT_FALSE(harness.editor().upload_to_onedrive());
    EXPECT_EQ(harness.dialogs.count("エラー", FAILED_CONVERSION), 1);
    EXPECT_NE(harness.status_message(), "→ アップロードしました");
}

// --- PDF and the office suite

TEST(FilesPdf, TheOfficeSuiteRunsWithoutAShell)
{
    HomeFolder home;
    std::string path = home.write("brief.md", "本文\n");
    EditorHarness harness(HarnessOptions().with_home(home).with_arguments({path}));
    harness.dialogs.chosen_paths = {home.path() + "/out"};
    EXPECT_TRUE(harness.editor().convert_to_pdf());
    // The Word document is written to the editor's temporary folder before the office suite runs.
    const std::string docx = harness.editor().temp_dir->filePath("doc.docx").toStdString();
    ASSERT_EQ(harness.programs.runs.size(), 1u);
    // The office suite gets its arguments as a list, with the output folder being that of the
    // temporary document.
    EXPECT_EQ(harness.programs.runs[0], (std::vector<std::string>{OFFICE_SUITE, "--headless", "--convert-to", "pdf",
                                                                  "--outdir", fs::path(docx).parent_path().string(),
                                                                  docx}));
    // The fake made no PDF.
    EXPECT_EQ(harness.status_message(), "→ PDFの変換に失敗しました");

    // Opening the document in the suite reuses the same temporary docx.
    EXPECT_TRUE(harness.editor().start_writer());
    EXPECT_EQ(harness.programs.runs.back(), (std::vector<std::string>{OFFICE_SUITE, docx}));

    // A program start that failed, so both the status line and a warning dialog report it.
    harness.programs.result = {false, -1, ""};
    harness.dialogs.chosen_paths = {home.path() + "/out.pdf"};
    EXPECT_FALSE(harness.editor().convert_to_pdf());
    EXPECT_EQ(harness.status_message(), "→ 外部アプリの起動に失敗しました");
    ASSERT_FALSE(harness.dialogs.shown.empty());
    EXPECT_EQ(harness.dialogs.shown.back().title, "警告");
    EXPECT_TRUE(harness.dialogs.shown.back().text.starts_with("外部アプリ（MS Word等）の\n起動に失敗しました．\n"));
}

TEST(FilesPdf, AFailedConversionStartsNothing)
{
    HomeFolder home;
    EditorHarness harness(with_real_converters(home));
    harness.type(U"本文");
    harness.dialogs.chosen_paths = {home.path() + "/out.pdf"};
    ASSERT_TRUE(harness.editor().convert_to_pdf());
    const std::string docx = harness.editor().temp_dir->filePath("doc.docx").toStdString();
    // The first, real conversion leaves the temporary docx in place.
    ASSERT_TRUE(fs::exists(docx));

    // A Markdown file that cannot be read: the earlier Word document must
    // not be taken for this one.
    harness.converters.real = nullptr;
    harness.converters.result = {false, FAILED_CONVERSION};
    harness.dialogs.chosen_paths = {home.path() + "/out.pdf"};
    // No program may be started by either command below.
    size_t runs = harness.programs.runs.size();
    EXPECT_FALSE(harness.editor().convert_to_pdf());
    EXPECT_FALSE(harness.editor().start_writer());
    EXPECT_EQ(harness.programs.runs.size(), runs);
    // The stale document from the first conversion is removed, so start_writer cannot open it.
    EXPECT_FALSE(fs::exists(docx));
    // Two error dialogs, one each for convert_to_pdf and start_writer.
    EXPECT_EQ(harness.dialogs.count("エラー", FAILED_CONVERSION), 2);
}

TEST(FilesPdf, AOnePageDocumentThroughLibreOffice)
{
    // Needs the real office suite; without it the test is skipped, not failed.
    if (!fs::exists(OFFICE_SUITE))
        GTEST_SKIP() << "LibreOffice is not installed at " << OFFICE_SUITE;
    HomeFolder home;
    std::string path = home.write("brief.md", "## 件名\n\n一頁の文書です。\n");
    // Static like the library converters, so it lives as long as the process.
    static QtPrograms programs;
    EditorHarness harness(with_real_converters(home, {path}));
    harness.programs.real = &programs;
    harness.dialogs.chosen_paths = {home.path() + "/brief"};
    ASSERT_TRUE(harness.editor().convert_to_pdf());
    EXPECT_EQ(harness.status_message(), "→ PDFに変換しました");
    // A PDF file starts with the "%PDF" header.
    EXPECT_TRUE(read_file(home.path() + "/brief.pdf").starts_with("%PDF"));
}

// --- the direct conversion area

TEST(FilesDirectConversion, DroppedFilesAreConvertedBesideThemselves)
{
    HomeFolder home;
    std::string markdown = home.write("a.md", "本文\n");
    // Not a zip package, so converting it to Markdown must fail.
    std::string broken = home.write("b.docx", "no package");
    EditorHarness harness(with_real_converters(home));
    Zelto& editor = harness.editor();
    editor.convert_directly();
    // The drop area opens as a second pane beside the main one.
    ASSERT_TRUE(editor.pnd4->isVisible());
    EXPECT_EQ(editor.count_panes_in_pnd_r(), 2);
    EXPECT_EQ(editor.drop_area->toPlainText().toStdString(), "ここにmdファイル又はdocxファイルをドロップしてください\n");

    editor.convert_dropped_file(markdown);
    // The result is written beside the dropped file under the other extension.
    EXPECT_TRUE(fs::exists(home.path() + "/a.docx"));
    EXPECT_EQ(editor.drop_area->toPlainText().toStdString(),
              "\"a.md\"を受け取りました\ndocxファイルを作成します\ndocxファイルを作成しました\n\n"
              "ここにmdファイル又はdocxファイルをドロップしてください\n");

    editor.convert_dropped_file(broken);
    std::string shown = editor.drop_area->toPlainText().toStdString();
    EXPECT_TRUE(shown.starts_with("\"b.docx\"を受け取りました\nmdファイルを作成します\n※ エラー: ")) << shown;
    EXPECT_NE(shown.find("mdファイルを作成できませんでした\n\nここに"), std::string::npos) << shown;

    // Only ".md" and ".docx" are accepted; this file is turned down without being opened.
    editor.convert_dropped_file(home.path() + "/c.txt");
    EXPECT_EQ(editor.drop_area->toPlainText().toStdString(),
              "\"c.txt\"を受け取りました\n不適切なファイルです\n\nここにmdファイル又はdocxファイルをドロップしてください\n");

    // The place below the main pane is taken: no sub pane, no second area.
    EXPECT_FALSE(editor._open_sub_pane(U"x", true));
    editor.close_drop_area();
    EXPECT_FALSE(editor.pnd4->isVisible());
    EXPECT_EQ(editor.count_panes_in_pnd_r(), 1);
    ASSERT_TRUE(editor._open_sub_pane(U"x", true));
    editor.convert_directly();
    EXPECT_FALSE(editor.pnd4->isVisible());
}

} // namespace
} // namespace zelto::editor
