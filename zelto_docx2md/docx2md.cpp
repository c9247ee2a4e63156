/*
 * Drives one conversion. The constructor unpacks the package and fills the shared context with the
 * form and the tables that later steps read. make_md settles the output and reads the body into a
 * fresh Document, and the text getters put the configuration header before that document. save
 * calls make_md before writing, so the text and pictures it writes come from the body just read.
 */
#include "zelto_docx2md/docx2md.hpp"

#include "common/utf.hpp"
#include "zelto_docx2md/paragraphs/note_tables.hpp"

namespace zelto::docx2md {

Docx2Md::Docx2Md(const std::string& docx_file, const dialect::FormOptions* options)
{
    io.set_docx_file(docx_file);
    io.unpack_docx_file();
    parts = io.docx->read_parts();
    ctx.frm.configure(parts, options, ctx.start_microseconds());
    ctx.relationships = io.docx->document_relationships();
    ctx.remarks = get_comment_table(parts.comments);
    ctx.auto_numbering_styles = AutoNumberingStyles::get_auto_numbering_styles(parts.numbering);
    ctx.footnotes = get_footnote_table(parts.footnotes);
    ctx.style_names = get_style_names(parts.styles);
}

int Docx2Md::make_md(const std::string& md_file)
{
    if (const int status = io.set_md_file(md_file))
        return status;
    ctx.media_dir = io.get_media_dir();
    // Each call starts from an empty Document, so no paragraphs from an earlier call are kept.
    doc = Document();
    doc.read_body(parts.document, ctx);
    return 0;
}

std::string Docx2Md::get_md_utf8() const
{
    // Made in UTF-8 from the start: the whole text in four bytes a character
    // beside its UTF-8 was the largest thing held at the end.
    std::string text = common::to_utf8(ctx.frm.get_configurations());
    text += doc.get_document();
    return text;
}

std::u32string Docx2Md::get_md_text() const
{
    return common::to_u32(get_md_utf8());
}

int Docx2Md::save(const std::string& md_file)
{
    if (const int status = make_md(md_file))
        return status;
    io.write_md_file(get_md_utf8());
    io.save_images(get_images());
    return 0;
}

} // namespace zelto::docx2md
