/*
 * Holds the files of one conversion. The input name is checked and the file read into lines, the
 * output name is settled against that input, and a Word document is prepared and saved.
 * read_md_file must come before set_docx_file, because the output name is checked against md_file.
 * save_docx_file writes ms_doc, so ms_doc must be set first.
 */
#include "zelto_md2docx/io.hpp"

#include "common/conversion_error.hpp"
#include "common/file_checks.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/input/file_checks.hpp"
#include "zelto_md2docx/input/md_file.hpp"
#include "zelto_md2docx/output/document_setup.hpp"
#include "zelto_md2docx/output/docx_file.hpp"

namespace zelto::md2docx {

void IO::read_md_file(const std::string& name)
{
    // The name as given is stored before the check, so it is recorded even when the check fails.
    inputed_md_file = name;
    common::check_input_name(name);
    md_file = name;
    // Only the lines are kept; the other stages of the read file are dropped here.
    formal_md_lines = MdFile::read(md_file).splited_data;
}

std::unique_ptr<ooxml::Document> IO::get_ms_doc(const Form& frm, const std::filesystem::path& md_folder)
{
    auto ms_doc = std::make_unique<ooxml::Document>();
    set_up_page(ms_doc->section(), frm);
    set_up_builtin_styles(*ms_doc, frm);
    // A header or footer part is added only when the form has text for it, and it is registered
    // with the section as its default-page part.
    if (!frm.header_string.empty()) {
        auto& header = write_header_footer(ms_doc->add_header(), frm, frm.header_string, InlineMode::normal, md_folder);
        ms_doc->section().headers.push_back({ooxml::HeaderFooterType::default_page, &header});
    }
    if (!frm.page_number.empty()) {
        auto& footer = write_header_footer(ms_doc->add_footer(), frm, frm.page_number, InlineMode::footer, md_folder);
        ms_doc->section().footers.push_back({ooxml::HeaderFooterType::default_page, &footer});
    }
    if (frm.line_number)
        set_up_line_numbers(*ms_doc, frm);
    make_styles(*ms_doc, frm);
    return ms_doc;
}


int IO::set_docx_file(const std::string& name)
{
    inputed_docx_file = name;
    try {
        docx_file = settle_output_name(md_file, name);
    } catch (const common::ConversionError& error) {
        return error.exit_status();
    }
    return 0;
}

void IO::save_docx_file() const
{
    DocxFile(docx_file).write(ms_doc->to_bytes());
}

} // namespace zelto::md2docx
