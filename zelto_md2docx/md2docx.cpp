#include "zelto_md2docx/md2docx.hpp"

#include "zelto_md2docx/output/core_properties.hpp"
#include "zelto_md2docx/scripts/script_pass.hpp"

#include <utility>

namespace zelto::md2docx {

Md2Docx::Md2Docx(const std::string& md_file, const dialect::FormOptions* options)
{
    io.read_md_file(md_file);
    if (md_file != "-")
        ctx.md_folder = std::filesystem::path(md_file).parent_path();
    // The file's lines are needed only here; the lines made from them carry
    // their texts on.
    std::vector<MdLine> md_lines = Document::get_md_lines(std::exchange(io.formal_md_lines, {}), ctx.comment_open);
    ctx.frm.configure(md_lines, options, ctx.start_microseconds());
    md_lines = Document::unfold(std::move(md_lines));
    run_scripts(md_lines);
    // The lines live on in the raw paragraphs; keeping a copy of all of
    // them would only hold memory.
    doc.raw_paragraphs = get_raw_paragraphs(std::move(md_lines));
}

void Md2Docx::make_docx()
{
    ctx.footnote_numbers = {};
    paragraph_ctx = std::make_unique<ParagraphContext>(ctx.frm, ctx.footnote_numbers, ctx.md_folder);
    doc.paragraphs = get_paragraphs(doc.raw_paragraphs, *paragraph_ctx);
    modify_paragraphs(doc.paragraphs, ctx.frm);
}

const ooxml::Document& Md2Docx::build_docx()
{
    make_docx();
    io.ms_doc = IO::get_ms_doc(ctx.frm, ctx.md_folder);
    write_property(*io.ms_doc, ctx.frm, ctx.start_seconds());
    write_document(*io.ms_doc, doc.paragraphs, *paragraph_ctx);
    return *io.ms_doc;
}

int Md2Docx::save(const std::string& docx_file)
{
    build_docx();
    // Only the lines' warnings are needed from here on: letting the paragraph
    // objects go before the package is made lowers the peak of memory.
    std::vector<MdLine> warned_lines;
    for (auto& paragraph : doc.paragraphs)
        for (auto& line : paragraph->md_lines)
            if (!line.warning_messages.empty())
                warned_lines.push_back(std::move(line));
    doc.paragraphs.clear();

    const int status = io.set_docx_file(docx_file);
    if (status == 0)
        io.save_docx_file();
    for (const auto& line : warned_lines)
        line.print_warning_messages();
    return status;
}

} // namespace zelto::md2docx
