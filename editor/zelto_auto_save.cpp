/*
 * Keeps an auto-save archive beside each edited file, found through files::get_auto_path, and
 * every method does nothing when that gives no path. exists_auto_file runs before a file is opened
 * and offers to delete an archive it finds. save_auto_file writes the current text only when it
 * differs from the archive. remove_auto_file deletes the archive when the file is closed or saved
 * under a new name. The flag must_show_auto_save_error makes the write-failure message appear
 * once.
 */
#include "editor/zelto.hpp"

#include "editor/files/auto_save.hpp"

#include "common/utf.hpp"

#include <filesystem>

namespace zelto::editor {

namespace fs = std::filesystem;

namespace {

const char* const AUTO_SAVE_FAILED = "自動保存ファイルの作成に\n"
                                     "失敗しました．\n"
                                     "\n"
                                     "異常終了してしまった場合に、\n"
                                     "編集中のデータが失われてしまう\n"
                                     "可能性があります．\n"
                                     "\n"
                                     "フォルダの書込み権限の有無を\n"
                                     "ご確認ください．";

std::string auto_file_question(const std::string& auto_path)
{
    return "自動保存ファイルが存在します．\n"
           "\"" + auto_path + "\"\n"
           "\n"
           "①現在、ファイルを編集中\n"
           "②過去の編集中のファイルが残存\n"
           "の2つの可能性が考えられます．\n"
           "\n"
           "①現在、ファイルを編集中\n"
           "の場合は、「No」を選択してください．\n"
           "\n"
           "②過去の編集中のファイルが残存\n"
           "の場合、異常終了したものと思われます．\n"
           "「No」を選択して、自動保存ファイルの中身を確認してから、削除することをおすすめします．\n"
           "\n"
           "自動保存ファイルを削除しますか？";
}

bool file_exists(const std::string& path)
{
    std::error_code error;
    // symlink_status makes a dangling symbolic link still count as present. A failed status query
    // fills the error code instead of throwing, and then reads as absent.
    return fs::exists(fs::symlink_status(path, error));
}

} // namespace

std::optional<std::string> Zelto::get_auto_path(const std::string& path) const
{
    return files::get_auto_path(path);
}

bool Zelto::exists_auto_file(const std::string& path)
{
    auto auto_path = get_auto_path(path);
    if (!auto_path || !file_exists(*auto_path))
        return false;
    // The default answer is No, so dismissing the dialog keeps the archive.
    Answer answer = services.dialogs.ask(BoxKind::error, "エラー", auto_file_question(*auto_path), false, Answer::no);
    if (answer == Answer::yes) {
        std::error_code error;
        fs::remove(*auto_path, error);
        // The error code from remove is not read; the message depends only on whether the file is
        // still there.
        if (file_exists(*auto_path))
            services.dialogs.show_message(BoxKind::error, "エラー", "自動保存ファイルの削除に失敗しました．");
    }
    // Returns true whenever the archive still stands, after a No or a failed removal, and the
    // caller then stops the open.
    return file_exists(*auto_path);
}

void Zelto::save_auto_file(const std::string& path)
{
    auto auto_path = get_auto_path(path);
    if (!auto_path)
        return;
    std::string text = common::to_utf8(txt->text());
    // An archive that already holds the same UTF-8 text is not rewritten, so a call with unchanged
    // text writes nothing.
    if (file_exists(*auto_path) && files::read_auto_archive(*auto_path) == text)
        return;
    if (files::write_auto_archive(*auto_path, text) || !must_show_auto_save_error)
        return;
    // The flag is cleared before the message is shown, so later write failures stay silent.
    must_show_auto_save_error = false;
    services.dialogs.show_message(BoxKind::error, "エラー", AUTO_SAVE_FAILED);
}

void Zelto::remove_auto_file(const std::string& path)
{
    auto auto_path = get_auto_path(path);
    // Deletes only a path that files::is_auto_path accepts.
    if (!auto_path || !files::is_auto_path(*auto_path) || !file_exists(*auto_path))
        return;
    std::error_code error;
    fs::remove(*auto_path, error);
}

} // namespace zelto::editor
