#include "zelto_md2docx/md2docx.hpp"

#include "zelto_md2docx/output/core_properties.hpp"
#include "zelto_md2docx/scripts/script_pass.hpp"

#include <utility>

namespace zelto::md2docx {

namespace {

// The numbered lines unfolded, their scripts run, grouped into raw paragraphs.
std::vector<RawParagraph> raw_paragraphs_of(std::vector<MdLine> md_lines)
{
    md_lines = Document::unfold(std::move(md_lines));
    run_scripts(md_lines);
    return get_raw_paragraphs(std::move(md_lines));
}

} // namespace

Md2Docx::Md2Docx(const std::string& md_file, const dialect::FormOptions* options)
{
    io.read_md_file(md_file);
    if (md_file != "-")
        ctx.md_folder = std::filesystem::path(md_file).parent_path();
    std::vector<MdLine> md_lines = Document::get_md_lines(io.formal_md_lines, ctx.comment_open);
    ctx.frm.configure(md_lines, options, ctx.start_microseconds());
    doc.raw_paragraphs = raw_paragraphs_of(std::move(md_lines));
}

std::vector<RawParagraph> Md2Docx::take_raw_paragraphs()
{
    // The paragraph objects are made of the raw paragraphs themselves, not
    // of a copy: a later build, rare, makes them again from the file's
    // lines, which take a fraction of their memory.
    if (!raw_paragraphs_taken) {
        raw_paragraphs_taken = true;
        return std::exchange(doc.raw_paragraphs, {});
    }
    bool comment_open = false;
    return raw_paragraphs_of(Document::get_md_lines(io.formal_md_lines, comment_open));
}

void Md2Docx::make_docx()
{
    ctx.footnote_numbers = {};
    paragraph_ctx = std::make_unique<ParagraphContext>(ctx.frm, ctx.footnote_numbers, ctx.md_folder);
    doc.paragraphs = get_paragraphs(take_raw_paragraphs(), *paragraph_ctx);
    modify_paragraphs(doc.paragraphs, ctx.frm);
}

const ooxml::Document& Md2Docx::build_docx()
{
    return build({}, false);
}

const ooxml::Document& Md2Docx::build(const WrittenParagraph& written, bool saved_once)
{
    make_docx();
    io.ms_doc = IO::get_ms_doc(ctx.frm, ctx.md_folder);
    // Saved once, the body is written out as it is made: the elements of a
    // long document never all exist at once.
    if (saved_once)
        io.ms_doc->stream_body();
    write_property(*io.ms_doc, ctx.frm, ctx.start_seconds());
    write_document(*io.ms_doc, doc.paragraphs, *paragraph_ctx, written);
    return *io.ms_doc;
}

int Md2Docx::save(const std::string& docx_file)
{
    // Of a written paragraph only the warnings of its lines are needed from
    // here on: letting the paragraph go at once leaves its memory to the
    // Word document.
    std::vector<MdLine> warned_lines;
    build([&warned_lines](std::unique_ptr<Paragraph>& paragraph) {
        for (auto& line : paragraph->md_lines)
            if (!line.warning_messages.empty())
                warned_lines.push_back(std::move(line));
        paragraph.reset();
    }, true);
    doc.paragraphs.clear();

    const int status = io.set_docx_file(docx_file);
    if (status == 0)
        io.save_docx_file();
    // Its body was written out as it was made: nothing of it is left to look at.
    io.ms_doc.reset();
    for (const auto& line : warned_lines)
        line.print_warning_messages();
    return status;
}

} // namespace zelto::md2docx
