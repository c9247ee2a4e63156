/*
 * Holds the names and the open package for one conversion. `set_docx_file` has to come before
 * `set_md_file`, because an empty output name is derived from the input name. `unpack_docx_file`
 * opens the package, and `save_images` does nothing until it has.
 */
#include "zelto_docx2md/io.hpp"

#include "common/conversion_error.hpp"
#include "common/file_checks.hpp"
#include "zelto_docx2md/images/image_saving.hpp"
#include "zelto_docx2md/output/md_file.hpp"

namespace zelto::docx2md {

namespace {

bool ends_with_md(std::string_view name)
{
    if (name.size() < 3)
        return false;
    const std::string_view end = name.substr(name.size() - 3);
    // The ".md" test ignores case, so "a.MD" and "a.Md" both match.
    return end[0] == '.' && (end[1] == 'm' || end[1] == 'M') && (end[2] == 'd' || end[2] == 'D');
}

} // namespace

void IO::set_docx_file(const std::string& name)
{
    // The name as entered is kept even when the check throws, while `docx_file` is set only after
    // the check passes.
    inputed_docx_file = name;
    common::check_input_name(name);
    docx_file = name;
}

void IO::unpack_docx_file()
{
    // Constructing the `DocxFile` may stop the conversion.
    docx.emplace(docx_file);
}

int IO::set_md_file(const std::string& name)
{
    inputed_md_file = name;
    try {
        std::string settled = name;
        if (settled.empty()) {
            // Standard input has no name to derive the output from, so exit status 201 is used.
            if (docx_file == "-")
                common::stop_conversion("※ エラー: 出力ファイルの指定がありません", 201);
            // "a.docx" gives "a.md"; the test is case-sensitive, so "a.DOCX" gives "a.DOCX.md".
            settled = docx_file.ends_with(".docx") ? docx_file.substr(0, docx_file.size() - 5) : docx_file;
            settled += ".md";
        }
        common::check_output_name(docx_file, settled);
        md_file = settled;
    } catch (const common::ConversionError& error) {
        return error.exit_status();
    }
    return 0;
}

std::string IO::get_media_dir() const
{
    if (md_file == "-")
        return {};
    // "out/a.md" gives the folder "out/a"; "out/a.txt" gives "out/a.txt.dir".
    if (ends_with_md(md_file))
        return md_file.substr(0, md_file.size() - 3);
    return md_file + ".dir";
}

void IO::write_md_file(std::string_view text) const
{
    MdFile(md_file).write_file(text);
}

void IO::save_images(const ImageMap& images) const
{
    // Without an opened package, no pictures are saved.
    if (docx)
        docx2md::save_images(images, get_media_dir(), docx->package());
}

} // namespace zelto::docx2md
