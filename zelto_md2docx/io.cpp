#include "zelto_md2docx/io.hpp"

#include "zelto_md2docx/conversion_error.hpp"
#include "zelto_md2docx/input/file_checks.hpp"
#include "zelto_md2docx/input/md_file.hpp"
#include "zelto_md2docx/output/docx_file.hpp"

namespace zelto::md2docx {

void IO::read_md_file(const std::string& name)
{
    inputed_md_file = name;
    check_input_name(name);
    md_file = name;
    formal_md_lines = MdFile::read(md_file).splited_data;
}

int IO::set_docx_file(const std::string& name)
{
    inputed_docx_file = name;
    try {
        docx_file = settle_output_name(md_file, name);
    } catch (const ConversionError& error) {
        return error.exit_status();
    }
    return 0;
}

void IO::save_docx_file() const
{
    DocxFile(docx_file).write(ms_doc->to_bytes());
}

} // namespace zelto::md2docx
