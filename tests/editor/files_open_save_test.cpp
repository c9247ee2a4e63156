/*
 * Exercises opening, saving, closing and auto-saving documents through EditorHarness, using real
 * files in a home folder and a clock fixed by `opening`. The safety tests make a save fail with a
 * read-only folder or a lowered file-size limit. expect_failed_save_keeps_everything then checks
 * that the document, its auto-save archive and the edited flag survive and that an error box
 * appears. Other tests cover the file menu, header stamps and backups on save, recovery from a
 * leftover archive, and the text, CSV and dropped-file readers.
 */
#include "../support/temp_dir.hpp"
#include "files_read_only.hpp"
#include "harness.hpp"

#include "editor/files/auto_save.hpp"

#include "common/utf.hpp"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelto::editor {
namespace {

namespace fs = std::filesystem;
using testing::EditorHarness;
using testing::HarnessOptions;
using testing::HomeFolder;

// 2024-05-01 09:30:00 in Japan.
std::chrono::system_clock::time_point may_first()
{
    using namespace std::chrono;
    // Thirty minutes past midnight UTC; adding the nine-hour offset gives 09:30 local time, and
    // hours(0) adds nothing.
    return sys_days{year{2024} / 5 / 1} + hours(0) + minutes(30);
}

HarnessOptions opening(const HomeFolder& home, const std::string& path, std::vector<std::string> more = {})
{
    // Extra arguments such as "-b" come before the document path, and the prepare hook fixes the
    // clock so that stamps and titles use known times.
    more.push_back(path);
    return HarnessOptions().with_home(home).with_arguments(more).with_prepare(
        [](EditorHarness& h) { h.clock.time = may_first(); });
}

TEST(FilesMenu, EveryItemInOrder)
{
    EditorHarness harness;
    std::vector<std::string> labels;
    for (QAction* action : harness.editor().file_menu->actions())
        labels.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    // Separators show as "-", giving fifteen entries in this order.
    EXPECT_EQ(labels, (std::vector<std::string>{
                          "ファイルを開く(&O)", "ファイルを閉じる(&C)", "-", "ファイルを保存(&S)\tCtrl+S",
                          "Markdown形式で名前を付けて保存(&M)", "MS Word形式で名前を付けて保存(&D)", "-",
                          "ファイル形式を相互に直接変換", "-", "PDFに変換", "見た目の確認・印刷(&P)\tCtrl+P", "-",
                          "OneDriveフォルダにコピーをアップロード", "-", "終了(&Q)\tCtrl+Q"}));
    for (QAction* action : harness.editor().file_menu->actions())
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
}

TEST(FilesOpen, OpenClosesTheCurrentDocumentFirst)
{
    HomeFolder home;
    std::string first = home.write("first.md", "一\n");
    std::string second = home.write("second.md", "a\n\n\n\nb\n");
    EditorHarness harness(opening(home, first));
    harness.press("x");
    harness.dialogs.answers = {Answer::cancel};
    // Cancelling the save question aborts the open, so the edited text stays.
    EXPECT_FALSE(harness.editor().open_file());
    EXPECT_EQ(harness.main_text(), U"x一\n");

    harness.dialogs.answers = {Answer::no, Answer::no};
    // Two noes drop the edit, and then the file dialog returns the second file.
    harness.dialogs.chosen_paths = {second};
    EXPECT_TRUE(harness.editor().open_file());
    // Runs of blank lines are tidied as the file is read.
    EXPECT_EQ(harness.main_text(), U"a\n\nb\n");
    EXPECT_EQ(harness.editor().file_path, second);
    EXPECT_FALSE(fs::exists(home.path() + "/~$first.md.zip")) << "closing removes the auto-save file";
}

TEST(FilesSave, AnUnchangedDocumentIsNotWritten)
{
    HomeFolder home;
    const std::string text = "<!--\n更新時: - USER\n-->\n\n本文\n";
    std::string path = home.write("doc.md", text);
    EditorHarness harness(opening(home, path));
    // Nothing was edited, so nothing is written, even though the header has an unstamped
    // modification field.
    EXPECT_FALSE(harness.editor().save_file());
    EXPECT_EQ(harness.status_message(), "→ 保存済みです");
    EXPECT_EQ(read_file(path), text);
    EXPECT_EQ(harness.main_text(), common::to_u32(text));
}

TEST(FilesSave, TheHeaderIsStampedAndTheTidiedTextWritten)
{
    HomeFolder home;
    std::string path = home.write("doc.md", "<!--\n書題名:\n作成時: - USER\n更新時: - USER\n-->\n\n本文\n\n\n\n末尾");
    EditorHarness harness(opening(home, path));
    harness.editor().txt->set_insert(Position{9, 2});
    harness.type(U"です");
    ASSERT_TRUE(harness.editor().save_file());
    const std::string written = read_file(path);
    // The title gets the clock's microseconds since the epoch in hex, and the missing final
    // newline is added.
    EXPECT_EQ(written, "<!--\n書題名: 0x" + [] {
        char hex[32];
        std::snprintf(hex, sizeof hex, "%llx",
                      static_cast<unsigned long long>(
                          std::chrono::duration_cast<std::chrono::microseconds>(may_first().time_since_epoch())
                              .count()));
        return std::string(hex);
    }() + "\n作成時: 2024-05-01T09:30:00+09:00 USER\n更新時: 2024-05-01T09:30:00+09:00 USER\n-->\n\n本文\n\n末尾です\n");
    // The pane now shows exactly what was written, stamps included.
    EXPECT_EQ(common::to_utf8(harness.main_text()), written);
    EXPECT_EQ(harness.status_message(), "→ 保存しました");
    EXPECT_FALSE(fs::exists(path + "~")) << "no backup without the setting";

    // A later save keeps the creation time and the title, and renews the modification time.
    harness.clock.time = may_first() + std::chrono::hours(1);
    harness.type(U"。");
    ASSERT_TRUE(harness.editor().save_file());
    const std::string again = read_file(path);
    EXPECT_NE(again.find("作成時: 2024-05-01T09:30:00+09:00 USER"), std::string::npos);
    EXPECT_NE(again.find("更新時: 2024-05-01T10:30:00+09:00 USER"), std::string::npos);
    // Everything before the creation line, title included, matches the first save.
    EXPECT_EQ(again.substr(0, again.find("\n作成時")), written.substr(0, written.find("\n作成時")));
}

TEST(FilesSave, OneBackupPerRun)
{
    HomeFolder home;
    std::string path = home.write("doc.md", "古い\n");
    std::string other = home.write("other.md", "別\n");
    // "-b" turns on backups; the first save copies the old content to the "~" file.
    EditorHarness harness(opening(home, path, {"-b"}));
    harness.type(U"新しい");
    ASSERT_TRUE(harness.editor().save_file());
    EXPECT_EQ(read_file(path + "~"), "古い\n");
    EXPECT_TRUE(harness.editor().has_made_backup_file);
    harness.type(U"更に");
    ASSERT_TRUE(harness.editor().save_file());
    // The backup still holds the content from before the first save.
    EXPECT_EQ(read_file(path + "~"), "古い\n");

    // The chosen name has no extension and becomes other.md, overwriting the file written earlier.
    harness.dialogs.chosen_paths = {home.path() + "/other"};
    ASSERT_TRUE(harness.editor().name_and_save_by_md());
    EXPECT_EQ(harness.editor().file_path, other);
    EXPECT_FALSE(fs::exists(other + "~")) << "a second save in the same run makes no backup";
    EXPECT_EQ(read_file(other), read_file(path));
}

TEST(FilesSave, SavingWritesTheUnfoldedDocument)
{
    HomeFolder home;
    const std::string text = "## A\na\n\n## B\nb\n\n## C\nc\n";
    std::string path = home.write("doc.md", text);
    EditorHarness harness(opening(home, path));
    harness.editor().txt->set_insert(Position{4, 1});
    ASSERT_TRUE(harness.editor().fold_section());
    std::u32string folded = harness.main_text();
    ASSERT_NE(folded, common::to_u32(text));
    // Folding alone is no edit.
    EXPECT_FALSE(harness.editor().save_file());
    harness.editor().txt->set_insert(Position{1, 0});
    harness.type(U"#");
    ASSERT_TRUE(harness.editor().save_file());
    // The file gets the whole document with the edit, not the folded pane text.
    EXPECT_EQ(read_file(path), "#" + text);
    EXPECT_EQ(harness.main_text(), U"#" + folded) << "the pane stays folded";
}

TEST(FilesSave, SaveAsMarkdownTakesTheNewName)
{
    HomeFolder home;
    std::string path = home.write("doc.md", "本文\n");
    EditorHarness harness(opening(home, path));
    // save_auto_file writes the archive beside the document first.
    harness.editor().save_auto_file(path);
    ASSERT_TRUE(fs::exists(home.path() + "/~$doc.md.zip"));
    harness.dialogs.chosen_paths = {home.path() + "/copy"};
    ASSERT_TRUE(harness.editor().name_and_save_by_md());
    EXPECT_EQ(read_file(home.path() + "/copy.md"), "本文\n") << "written although nothing was edited";
    // Saving under a new name removes the old document's archive and retitles the window.
    EXPECT_FALSE(fs::exists(home.path() + "/~$doc.md.zip"));
    EXPECT_EQ(harness.window_title(), "copy.md - ZELTO");
    // No chosen path is left, so the dialog counts as cancelled.
    EXPECT_FALSE(harness.editor().name_and_save_by_md()) << "cancelled";
}

TEST(FilesSave, CloseResetsTheDocument)
{
    HomeFolder home;
    std::string path = home.write("doc.md", "本文\n");
    EditorHarness harness(opening(home, path));
    ASSERT_TRUE(fs::exists(home.path() + "/~$doc.md.zip")) << "written as the periodic task starts";
    // close_file removes the archive, empties the text and resets the title.
    EXPECT_EQ(harness.editor().close_file(), true);
    EXPECT_EQ(harness.editor().file_path, "");
    EXPECT_EQ(harness.main_text(), U"");
    EXPECT_EQ(harness.window_title(), "ZELTO");
    EXPECT_FALSE(fs::exists(home.path() + "/~$doc.md.zip"));
}

// --- safety: a failed save keeps the old file and the auto-save archive

// `failing` sets up the failure for as long as what it gives is kept.
void expect_failed_save_keeps_everything(EditorHarness& harness, const std::string& path, const std::string& old,
                                         const std::function<std::shared_ptr<void>()>& failing)
{
    // A snapshot of the archive is taken before the failure so that it can be compared afterwards.
    const std::string auto_path = *files::get_auto_path(path);
    const auto archived = files::read_auto_archive(auto_path);
    ASSERT_TRUE(archived);
    {
        // The pointer returned by failing is dropped at the end of this block, which undoes the
        // failure before the files are read back.
        auto failure = failing();
        EXPECT_FALSE(harness.editor().save_file());
    }
    EXPECT_EQ(read_file(path), old);
    EXPECT_EQ(files::read_auto_archive(auto_path), archived);
    ASSERT_FALSE(harness.dialogs.shown.empty());
    EXPECT_EQ(harness.dialogs.shown.back().title, "エラー");
    EXPECT_TRUE(harness.dialogs.shown.back().text.starts_with("ファイルの保存に失敗しました．"));
    EXPECT_NE(harness.dialogs.shown.back().text.find("そのまま残っています"), std::string::npos);
    EXPECT_TRUE(harness.editor()._has_edited(false)) << "the text stays marked as edited";
    // No file whose name starts with "~#" may be left in the document's folder.
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("~#")) << entry.path();
}

TEST(FilesSafety, SavingIntoAReadOnlyFolder)
{
    HomeFolder home;
    std::string path = home.write("ro/doc.md", "古い\n");
    EditorHarness harness(opening(home, path, {"-b"}));
    harness.type(U"新しい");
    harness.editor().save_auto_file(path);
    // The folder stays read-only for as long as the ReadOnlyFolder lives.
    expect_failed_save_keeps_everything(harness, path, "古い\n", [&]() {
        auto read_only = std::make_shared<ReadOnlyFolder>(home.path() + "/ro");
        EXPECT_TRUE(read_only->holds());
        return read_only;
    });
    // No backup file appears either, even though "-b" was given.
    EXPECT_FALSE(fs::exists(path + "~"));
}

TEST(FilesSafety, SavingOntoAFullDisk)
{
    HomeFolder home;
    std::string path = home.write("doc.md", "古い\n");
    EditorHarness harness(opening(home, path));
    // 100000 characters are far beyond the 16 KiB limit set below.
    harness.type(std::u32string(100000, U'x'));
    harness.editor().save_auto_file(path);
    // Writes past 16 KiB fail as on a full disk; only the soft limit moves,
    // so that it can be lifted again.
    expect_failed_save_keeps_everything(harness, path, "古い\n", []() {
        auto saved = std::make_shared<rlimit>();
        ::getrlimit(RLIMIT_FSIZE, saved.get());
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = *saved;
        limited.rlim_cur = 16 * 1024;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        // The returned pointer owns nothing itself; its deleter holds saved and restores the
        // original limit when the last copy goes away.
        return std::shared_ptr<void>(saved.get(), [saved](void*) { ::setrlimit(RLIMIT_FSIZE, saved.get()); });
    });
}

TEST(FilesSafety, ACrashBetweenAutoSaveAndSave)
{
    HomeFolder home;
    std::string path = home.write("doc.md", "保存済み\n");
    const std::string auto_path = home.path() + "/~$doc.md.zip";
    {
        EditorHarness crashed(opening(home, path));
        crashed.type(U"未保存の");
        // The archive receives the edited text before the harness is destroyed.
        crashed.editor().save_auto_file(path);
        // The editor goes away without closing its document, as in a crash.
    }
    EXPECT_EQ(files::read_auto_archive(auto_path), "未保存の保存済み\n");

    EditorHarness next(opening(home, path));
    // On reopening, the leftover archive brings up one question naming its path, and the file is
    // not opened.
    ASSERT_EQ(next.dialogs.questions.size(), 1u);
    EXPECT_TRUE(next.dialogs.questions[0].starts_with("自動保存ファイルが存在します．\n\"" + auto_path + "\"\n"));
    EXPECT_TRUE(next.dialogs.questions[0].ends_with("\n\n自動保存ファイルを削除しますか？"));
    EXPECT_EQ(next.editor().file_path, "");
    EXPECT_EQ(next.main_text(), U"");
    EXPECT_EQ(files::read_auto_archive(auto_path), "未保存の保存済み\n") << "no keeps the archive";
    EXPECT_EQ(read_file(path), "保存済み\n");

    // Answering yes deletes the archive, and the file opens with its saved text.
    next.dialogs.answers = {Answer::yes};
    EXPECT_TRUE(next.editor().just_open_file(path));
    EXPECT_EQ(next.main_text(), U"保存済み\n");
    EXPECT_FALSE(fs::exists(auto_path));
}

TEST(FilesAutoSave, WrittenOnlyWhenTheTextChanged)
{
    HomeFolder home;
    std::string path = home.write("doc.md", "本文\n");
    EditorHarness harness(opening(home, path));
    const std::string auto_path = home.path() + "/~$doc.md.zip";
    struct stat before{};
    ::stat(auto_path.c_str(), &before);
    harness.editor().save_auto_file(path);
    struct stat after{};
    ::stat(auto_path.c_str(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino) << "an archive that holds the text is not written again";
    harness.type(U"新");
    harness.editor().save_auto_file(path);
    // Once the text changes, the archive holds the new text.
    EXPECT_EQ(files::read_auto_archive(auto_path), "新本文\n");
}

TEST(FilesAutoSave, AFailureIsReportedOncePerRun)
{
    HomeFolder home;
    std::string path = home.write("ro/doc.md", "本文\n");
    EditorHarness harness(opening(home, path));
    ReadOnlyFolder read_only(home.path() + "/ro");
    ASSERT_TRUE(read_only.holds());
    harness.type(U"a");
    harness.editor().save_auto_file(path);
    harness.type(U"b");
    harness.editor().save_auto_file(path);
    int reported = 0;
    for (const auto& box : harness.dialogs.shown)
        reported += box.title == "エラー" && box.text.starts_with("自動保存ファイルの作成に\n失敗しました．\n") ? 1 : 0;
    EXPECT_EQ(reported, 1);
}

TEST(FilesAutoSave, AFailedWriteKeepsTheEarlierArchive)
{
    HomeFolder home;
    std::string path = home.write("ro/doc.md", "本文\n");
    EditorHarness harness(opening(home, path));
    {
        ReadOnlyFolder read_only(home.path() + "/ro");
        ASSERT_TRUE(read_only.holds());
        harness.type(U"a");
        harness.editor().save_auto_file(path);
    }
    // The archive written at opening stays, because the read-only folder blocks its replacement.
    EXPECT_EQ(files::read_auto_archive(home.path() + "/ro/~$doc.md.zip"), "本文\n") << "the earlier archive stays";
}

// --- readers and dropped files

TEST(FilesReaders, TextAndCsvFiles)
{
    HomeFolder home;
    EditorHarness harness(HarnessOptions().with_home(home));
    std::string text = home.write("a.txt", "a\n\n\n\nb");
    std::string csv = home.write("a.csv", "甲,\"乙,丙\"\r\n1,2\r\n");
    // The text reader keeps the blank lines; the CSV reader builds a pipe table, keeps the quoted
    // comma in its cell and drops the CR characters.
    EXPECT_EQ(harness.editor()._read_txt_file(text), U"a\n\n\n\nb");
    EXPECT_EQ(harness.editor()._read_csv_file(csv), U"|甲|乙,丙|\n|1|2|\n");
    EXPECT_EQ(harness.editor()._read_txt_file(home.path() + "/missing.txt"), std::nullopt);
    // A plain text file gives nullopt from the xlsx reader, as a missing file does from the text
    // reader.
    EXPECT_EQ(harness.editor()._read_xlsx_file(text), std::nullopt);
}

TEST(FilesDrop, BracesAroundADroppedNameAreRemoved)
{
    HomeFolder home;
    std::string path = home.write("with blank.md", "本文\n");
    EditorHarness harness(HarnessOptions().with_home(home));
    // Braces around the dropped name are stripped, and the blank inside the file name is kept.
    harness.editor().open_dropped_file({QString::fromStdString("{" + path + "}")});
    EXPECT_EQ(harness.editor().file_path, path);
    EXPECT_EQ(harness.main_text(), U"本文\n");
}

} // namespace
} // namespace zelto::editor
