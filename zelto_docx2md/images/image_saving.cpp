#include "zelto_docx2md/images/image_saving.hpp"

#include "common/messages.hpp"
#include "common/ooxml/package_reader.hpp"
#include "common/utf.hpp"

#include <filesystem>

namespace zelto::docx2md {

namespace {

namespace fs = std::filesystem;

// A link counts as the name taken, wherever it points.
bool is_taken(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

void make_folder(const std::string& media_dir)
{
    std::error_code error;
    const fs::file_status status = fs::status(media_dir, error);
    if (fs::is_directory(status))
        return;
    if (fs::exists(status) || is_taken(media_dir))
        common::print_message("※ 警告: 画像の保存先「" + media_dir + "」と同名のファイルが存在します");
    else if (!fs::create_directory(media_dir, error))
        common::print_message("※ 警告: 画像の保存先「" + media_dir + "」を作成できません");
}

// Moves a picture already saved aside; false, after the warning, when it
// stays in the way.
bool back_up(const fs::path& destination, const std::string& name)
{
    fs::path backup = destination;
    backup += "~";
    std::error_code error;
    if (is_taken(destination) && is_taken(backup)) {
        fs::remove(backup, error);
        if (is_taken(destination) && is_taken(backup)) {
            common::print_message("※ 警告: 画像「" + name + "~」を削除できません");
            return false;
        }
    }
    if (is_taken(destination)) {
        fs::rename(destination, backup, error);
        if (is_taken(destination)) {
            common::print_message("※ 警告: 画像「" + name + "」をバックアップできません");
            return false;
        }
    }
    return true;
}

} // namespace

void save_images(const ImageMap& images, const std::string& media_dir, const ooxml::PackageReader& package)
{
    if (images.empty() || media_dir.empty())
        return;
    make_folder(media_dir);
    for (const ImageEntry& image : images.entries()) {
        const std::string name = common::to_utf8(image.file_name);
        if (!back_up(fs::path(media_dir) / name, name))
            continue;
        try {
            // The extraction refuses names that would leave the folder and
            // links on the way.
            package.extract(image.target, media_dir, name);
        } catch (const ooxml::PackageError&) {
            common::print_message("※ 警告: 画像「" + name + "」を保存できません");
        }
    }
}

} // namespace zelto::docx2md
