// The command line as a user meets it: exit status, messages and the files
// left behind, for each case of a table.
#include "run_program.hpp"
#include "../support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The input text shared by the cases.
const std::string body = "# 売買契約書\n\n第１条　売主は、買主に対し、本件商品を売り渡す。\n";
// This text is no package, so is_package tells an output the run wrote from an old one it left
// alone.
const std::string old_docx = "previous document";

// Sets a file's modification time, seconds after an arbitrary fixed moment.
void set_time(const std::string& path, int seconds)
{
    // Access and modification times are set alike, and the return value of utimensat is not
    // checked.
    const timespec times[2] = {{1700000000 + seconds, 0}, {1700000000 + seconds, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// A process reports its exit status modulo 256, so 301 reaches the caller as 45.
constexpr int newer_output_status = 301 % 256;

// Any file written as the output opens with the ZIP local header signature.
bool is_package(const std::string& bytes)
{
    return bytes.starts_with("PK\x03\x04");
}

// One case of the table, with its arguments, its setup in a fresh folder, the exit status and
// standard error it expects, and checks on files.
struct CommandCase {
    std::string name;
    std::vector<std::string> args;
    // This may be null when the case needs no file beforehand.
    std::function<void(const TempDir&)> prepare;
    int exit_status;
    // Expected standard error: exactly, or only its end when `err_is_tail`.
    std::string err;
    bool err_is_tail = false;
    // Files that must hold a package afterwards, and files that must not exist.
    std::vector<std::string> written = {};
    std::vector<std::string> absent = {};
    // An extra check on the folder and the run, or null for none.
    std::function<void(const TempDir&, const ProgramRun&)> check = nullptr;
};

// The input is stamped at 100, so outputs stamped at 50 count as older and those at 200 as newer.
void input(const TempDir& dir, const std::string& name = "in.md", const std::string& text = body)
{
    write_file(dir / name, text);
    set_time(dir / name, 100);
}

// Usage errors come after the usage text, so the cases compare only this last line, with
// err_is_tail set.
const std::string usage_error(const std::string& reason)
{
    return "zelto_md2docx: error: " + reason + "\n";
}

TEST(CommandLine, CasesOfTheTable)
{
    // Each case runs in its own temporary folder, so one case's files never reach another.
    const CommandCase cases[] = {
        {"default output name", {"in.md"}, [](auto& d) { input(d); }, 0, "", false, {"in.docx"}},
        {"given output name", {"in.md", "out.docx"}, [](auto& d) { input(d); }, 0, "", false, {"out.docx"},
         {"in.docx"}},
        {"txt input", {"memo.txt"}, [](auto& d) { input(d, "memo.txt"); }, 0, "", false, {"memo.txt.docx"}},
        {"upper-case MD", {"memo.MD"}, [](auto& d) { input(d, "memo.MD"); }, 0, "", false, {"memo.MD.docx"}},
        {"missing input", {"missing.md"}, nullptr, 101, "※ エラー: 入力ファイル「missing.md」がありません\n\n",
         false, {}, {"missing.docx"}},
        {"input is a folder", {"folder.md"}, [](auto& d) { fs::create_directory(d / "folder.md"); }, 102,
         "※ エラー: 入力「folder.md」はファイルではありません\n\n"},
        {"standard input without output", {"-"}, nullptr, 201, "※ エラー: 出力ファイルの指定がありません\n\n"},
        {"output is a folder", {"in.md", "out"},
         [](auto& d) {
             input(d);
             fs::create_directory(d / "out");
         },
         202, "※ エラー: 出力「out」はファイルではありません\n\n"},
        {"output newer than input", {"in.md"},
         [](auto& d) {
             // An output at 200 is newer than the input at 100, so the run must refuse, keep the
             // old output and make no backup.
             input(d);
             write_file(d / "in.docx", old_docx);
             set_time(d / "in.docx", 200);
         },
         newer_output_status, "※ エラー: 出力ファイルの方が入力ファイルよりも新しいです\n\n", false, {}, {"in.docx~"},
         [](auto& d, auto&) { EXPECT_EQ(read_file(d / "in.docx"), old_docx); }},
        {"older output is kept as backup", {"in.md"},
         [](auto& d) {
             // An output at 50 is older than the input, so it is replaced, and it takes the place
             // of the earlier backup.
             input(d);
             write_file(d / "in.docx", old_docx);
             set_time(d / "in.docx", 50);
             write_file(d / "in.docx~", "older backup");
         },
         0, "", false, {"in.docx"}, {},
         [](auto& d, auto&) { EXPECT_EQ(read_file(d / "in.docx~"), old_docx); }},
        {"backup that cannot be deleted", {"in.md"},
         [](auto& d) {
             input(d);
             write_file(d / "in.docx", old_docx);
             set_time(d / "in.docx", 50);
             // A folder with content under the backup name cannot be deleted, so the run fails
             // with status 1 and the old output stays.
             fs::create_directories(d / "in.docx~/inside");
         },
         1, "※ エラー: 古いファイル「in.docx~」を削除できません\n\n", false, {}, {},
         [](auto& d, auto&) { EXPECT_EQ(read_file(d / "in.docx"), old_docx); }},
        {"standard input to standard output", {"-", "-"}, [](auto& d) { input(d); }, 0, "", false, {}, {"-"},
         [](auto&, auto& run) { EXPECT_TRUE(is_package(run.out)); }},
        {"usage error before reading", {"-d", "n", "missing.md"}, nullptr, 2,
         usage_error("argument -d/--document-style: invalid choice: 'n' (choose from 'k', 'j')"), true},
        {"too many spaces", {"-B", "1,2,3,4,5,6,7", "in.md"}, [](auto& d) { input(d); }, 2,
         usage_error("argument -B/--space-before: invalid 6 floats separated by commas value: '1,2,3,4,5,6,7'"),
         true, {}, {"in.docx"}},
        {"spaces with gaps", {"-B", "1,,0.5", "-A=,1,", "in.md"}, [](auto& d) { input(d); }, 0, "", false,
         {"in.docx"}},
        {"number that is no float", {"-t", "1.", "in.md"}, [](auto& d) { input(d); }, 2,
         usage_error("argument -t/--top-margin: invalid float value: '1.'"), true, {}, {"in.docx"}},
        {"abbreviated long option", {"--top", "1", "in.md"}, [](auto& d) { input(d); }, 2,
         usage_error("unrecognized arguments: --top"), true, {}, {"in.docx"}},
        {"long option with equals", {"--top-margin=2", "-L", "-pA4L", "in.md"}, [](auto& d) { input(d); }, 0, "",
         false, {"in.docx"}},
        {"missing input name", {}, nullptr, 2, usage_error("the following arguments are required: md_file"), true},
        {"version", {"-v"}, nullptr, 0, "", false, {}, {},
         [](auto&, auto& run) { EXPECT_EQ(run.out, std::string("zelto_md2docx ") + ZELTO_VERSION + "\n"); }},
        {"help", {"in.md", "--help"}, [](auto& d) { input(d); }, 0, "", false, {}, {"in.docx"},
         [](auto&, auto& run) {
             // The help text is checked at its start, at the sample lines within it, and at its
             // end.
             EXPECT_TRUE(run.out.starts_with("usage: zelto_md2docx [-h] [-v]"));
             EXPECT_NE(run.out.find("MarkdownファイルからMS Wordファイルを作ります"), std::string::npos);
             EXPECT_NE(run.out.find("  -B NUMBER,NUMBER,..., --space-before NUMBER,NUMBER,..."), std::string::npos);
             EXPECT_NE(run.out.find("\n    [{{]と[}}]でスクリプトを挟むと簡単な計算ができます（独自）\n"
                                    "      変数の利用:"),
                       std::string::npos);
             // This is the help's last line, which explains the escaped backslash.
             EXPECT_TRUE(run.out.ends_with("    [\\\\]で\"\\\"が表示されます\n"));
         }},
        {"form warnings come at once", {"in.md"},
         [](auto& d) { input(d, "in.md", "<!--\nfontsize: 10\n-->\n" + body); }, 0,
         "※ 警告: 「fontsize」という設定項目は存在しません\n\n", false, {"in.docx"}},
        {"option refused by the form", {"-f", "1" + std::string(400, '0'), "in.md"}, [](auto& d) { input(d); }, 0,
         "※ 警告: 「font_size」の値は整数又は小数でなければなりません\n\n", false, {"in.docx"}},
        {"line warnings come after writing", {"in.md", "-"},
         [](auto& d) { input(d, "in.md", "本文\n\n...[1]## 見出し\n中身\n"); }, 0,
         "※ 警告: 折り畳まれたセクションが残っています\n  (line 3) ...[1]## 見出し\n\n", false, {}, {},
         [](auto&, auto& run) { EXPECT_TRUE(is_package(run.out)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.prepare)
            c.prepare(dir);
        ProgramSetting setting{dir.path().string()};
        // When in.md exists it is also fed as standard input, for the cases that read "-".
        if (fs::exists(dir / "in.md"))
            setting.stdin_file = dir / "in.md";
        ProgramRun run = run_md2docx(c.args, setting);
        EXPECT_EQ(run.exit_status, c.exit_status);
        // A usage error must print the usage line first and the expected error last.
        if (c.err_is_tail) {
            EXPECT_TRUE(run.err.starts_with("usage: zelto_md2docx ")) << run.err;
            EXPECT_TRUE(run.err.ends_with(c.err)) << run.err;
        } else {
            EXPECT_EQ(run.err, c.err);
        }
        for (const std::string& name : c.written)
            EXPECT_TRUE(is_package(read_file(dir / name))) << name;
        for (const std::string& name : c.absent)
            EXPECT_FALSE(fs::exists(dir / name)) << name;
        if (c.check)
            c.check(dir, run);
    }
}

// The first run writes the output and the second finds it newer than the unchanged input. After
// the input changes, the third run keeps the first result as backup.
TEST(CommandLine, ConvertingAgainKeepsTheFirstResultAsBackup)
{
    TempDir dir;
    input(dir);
    ProgramSetting setting{dir.path().string()};
    ASSERT_EQ(run_md2docx({"in.md"}, setting).exit_status, 0);
    const std::string first = read_file(dir / "in.docx");
    // Unchanged input: the output is newer now.
    EXPECT_EQ(run_md2docx({"in.md"}, setting).exit_status, newer_output_status);
    write_file(dir / "in.md", body + "\n第２条　追加。\n");
    // Rewriting the input gave it the current time, and stamping the output at the base moment
    // makes it the older of the two.
    set_time(dir / "in.docx", 0);
    ASSERT_EQ(run_md2docx({"in.md"}, setting).exit_status, 0);
    EXPECT_EQ(read_file(dir / "in.docx~"), first);
    EXPECT_NE(read_file(dir / "in.docx"), first);
}

// A large input under a small file size limit makes the write fail. The old output must then
// survive as the backup, and no partial output may be left.
TEST(CommandLine, FailedWriteLeavesTheBackupAndNoPartialFile)
{
    TempDir dir;
    input(dir, "in.md", body + std::string(20000, 'x') + "\n");
    write_file(dir / "in.docx", old_docx);
    set_time(dir / "in.docx", 50);
    ProgramSetting setting{dir.path().string()};
    setting.file_size_limit = 2000;
    ProgramRun run = run_md2docx({"in.md"}, setting);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.err, "※ エラー: 出力ファイル「in.docx」の書込みに失敗しました\n\n");
    EXPECT_EQ(read_file(dir / "in.docx~"), old_docx);
    EXPECT_FALSE(fs::exists(dir / "in.docx"));
}

TEST(CommandLine, PermissionChecks)
{
    // The super-user passes permission checks, so the refusals expected below would not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    TempDir dir;
    input(dir);
    ProgramSetting setting{dir.path().string()};
    // An input that is only writable cannot be read, so the run exits with 103.
    fs::permissions(dir / "in.md", fs::perms::owner_write);
    ProgramRun run = run_md2docx({"in.md"}, setting);
    EXPECT_EQ(run.exit_status, 103);
    EXPECT_EQ(run.err, "※ エラー: 入力ファイル「in.md」に読込権限がありません\n\n");

    // With reading restored, the output is stamped older and made read-only, so the run would
    // replace it but cannot, and exits with 203.
    fs::permissions(dir / "in.md", fs::perms::owner_read | fs::perms::owner_write);
    write_file(dir / "out.docx", old_docx);
    set_time(dir / "out.docx", 50);
    fs::permissions(dir / "out.docx", fs::perms::owner_read);
    run = run_md2docx({"in.md", "out.docx"}, setting);
    EXPECT_EQ(run.exit_status, 203);
    EXPECT_EQ(run.err, "※ エラー: 出力ファイル「out.docx」に書込権限がありません\n\n");
}

} // namespace
