#include "editor/zelto.hpp"

#include "common/decode.hpp"
#include "common/messages.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"

#include <QFileInfo>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zelto::editor {

namespace fs = std::filesystem;

namespace {

const std::vector<FileType> DOCUMENT_TYPES{
    {"可能な形式", ".md .docx"},
    {"Markdown", ".md"},
    {"MS Word", ".docx"},
    {"全てのファイル", "*"},
};

const char* const IMAGE_EXTENSIONS[]{".jpg", ".jpeg", ".png", ".gif", ".tif", ".tiff", ".bmp"};

bool has_extension(const std::string& path, std::string_view extension)
{
    return path.size() >= extension.size() &&
           QString::fromStdString(path.substr(path.size() - extension.size()))
                   .compare(QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size())),
                            Qt::CaseInsensitive) == 0;
}

std::optional<std::string> read_bytes(const std::string& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in || in.bad())
        return std::nullopt;
    return bytes.str();
}

bool write_text(const std::string& path, const std::u32string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << common::to_utf8(text);
    out.close();
    return static_cast<bool>(out);
}

} // namespace

std::optional<std::u32string> Zelto::_read_file(const std::string& path)
{
    auto bytes = read_bytes(path);
    if (!bytes)
        return std::nullopt;
    std::optional<common::DecodedText> decoded;
    bool encoding_corrected = false;
    {
        common::MessageCapture capture;
        decoded = common::decode_input(*bytes);
        encoding_corrected = !capture.text().empty();
    }
    if (!decoded) {
        services.dialogs.show_message(BoxKind::error, "エラー", "データを読みません（テキストでないかも？）");
        return std::nullopt;
    }
    if (encoding_corrected)
        services.dialogs.show_message(BoxKind::warning, "警告", "文字コードを「SHIFT_JIS」に修正しました．");
    return decoded->text;
}

std::optional<std::u32string> Zelto::_read_md_file(const std::string& path)
{
    return _read_file(path);
}

std::optional<std::u32string> Zelto::_read_docx_file(const std::string& path)
{
    std::string md_path = _get_tmp_md_path();
    ConversionResult result = services.converters.word_to_markdown(path, md_path);
    if (!result.messages.empty() || !result.succeeded) {
        std::string messages = result.messages.empty() ? "※ エラー: 変換に失敗しました" : result.messages;
        services.dialogs.show_message(BoxKind::error, "エラー", messages);
        return std::nullopt;
    }
    return _read_md_file(md_path);
}

std::string Zelto::_get_tmp_md_path() const
{
    return temp_dir->filePath(QStringLiteral("doc.md")).toStdString();
}

void Zelto::just_open_file(const std::string& path)
{
    auto text = has_extension(path, ".docx") ? _read_docx_file(path) : _read_md_file(path);
    if (!text) {
        file_path.clear();
        return;
    }
    file_path = path;
    init_text = *text;
    saved_text = *text;
    file_lines = common::split_lines(*text);
    txt->insert(Position{1, 0}, *text);
    txt->widget()->setFocus();
    current_pane = "txt";
    txt->set_insert(Position{1, 0});
    _set_file_name(path);
    if (text->empty())
        set_message_on_status_bar("空のファイルを開きました");
    else
        paint_whole_text(*txt);
    if (features.update_toc)
        features.update_toc();
    txt->edit_reset();
}

bool Zelto::_has_edited() const
{
    return txt->text() != saved_text;
}

std::optional<bool> Zelto::close_file()
{
    for (const char* question : {"保存しますか？", "データが消えますが、保存しますか？"}) {
        if (!_has_edited())
            break;
        Answer answer = services.dialogs.ask(BoxKind::question, "確認", question, true, Answer::yes);
        if (answer == Answer::cancel)
            return std::nullopt;
        if (answer == Answer::yes && !save_file())
            return std::nullopt;
    }
    file_path.clear();
    init_text.clear();
    saved_text.clear();
    txt->set_text(U"");
    win->setWindowTitle(QStringLiteral("ZELTO"));
    set_file_name_on_status_bar("");
    return true;
}

bool Zelto::save_file()
{
    if (file_path.empty()) {
        auto chosen = services.dialogs.choose_file_to_save("ファイルを保存", "", "", DOCUMENT_TYPES);
        if (!chosen)
            return false;
        file_path = *chosen;
        _set_file_name(file_path);
    }
    if (!txt->is_empty() && !txt->text().ends_with(U'\n'))
        txt->insert(txt->end(), U"\n");
    if (!_has_edited()) {
        set_message_on_status_bar("保存済みです");
        return false;
    }
    std::u32string text = txt->text();
    bool is_word = has_extension(file_path, ".docx");
    std::string target = is_word ? _get_tmp_md_path() : file_path;
    if (!write_text(target, text)) {
        services.dialogs.show_message(BoxKind::error, "エラー", "ファイルの保存に失敗しました．");
        return false;
    }
    if (is_word) {
        ConversionResult result = services.converters.markdown_to_word(target, file_path);
        if (!result.messages.empty())
            services.dialogs.show_message(BoxKind::warning, "警告", result.messages);
    }
    txt->edit_separator();
    set_message_on_status_bar("保存しました");
    saved_text = text;
    return true;
}

void Zelto::open_dropped_file(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    std::string path = paths.front().toStdString();
    if (has_extension(path, ".md") || has_extension(path, ".docx")) {
        if (!close_file())
            return;
        just_open_file(path);
        return;
    }
    for (const char* extension : IMAGE_EXTENSIONS) {
        if (!has_extension(path, extension))
            continue;
        std::u32string image = U"![代替テキスト:縦x横](" + common::to_u32(path) + U" \"説明\")";
        {
            TextPane::UndoStep step(*txt);
            txt->insert(txt->insert_position(), image);
        }
        if (features.paint_out_line)
            features.paint_out_line(txt->insert_position().line - 1, *txt);
        return;
    }
}

} // namespace zelto::editor
