#pragma once
// The Markdown-to-Word converter as a library: construct with the input name
// (and the command-line options, if any), then save.
//
//   zelto::common::MessageCapture messages;
//   zelto::md2docx::Md2Docx converter("contract.md");
//   converter.save("");                // writes contract.docx
//   show(messages.text());

#include "dialect/form_options.hpp"
#include "dialect/form_values.hpp"
#include "zelto_md2docx/conversion_context.hpp"
#include "zelto_md2docx/document.hpp"
#include "zelto_md2docx/io.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::md2docx {

class Md2Docx {
public:
    // Checks and reads the input, settles the form, unfolds and groups the
    // lines. Throws ConversionError when the input cannot be used.
    explicit Md2Docx(const std::string& md_file, const dialect::FormOptions* options = nullptr);

    // Makes the paragraph objects from the raw paragraphs.
    void make_docx();
    // Makes the paragraph objects afresh and builds the Word document from
    // them, in memory; `save` writes what this builds.
    const ooxml::Document& build_docx();
    // Builds the document and writes it to `docx_file` (empty: named after
    // the input), then prints the line warnings. Returns 0, or the exit
    // status of a failed output check, in which case nothing was written.
    // Throws ConversionError when writing fails. The document is written
    // out as it is built and is gone afterwards; `build_docx` makes it again.
    int save(const std::string& docx_file);

    // get_document_title(), set_document_title(value) and so on for the
    // form's items. Setters take effect at the next save and return whether
    // the form took the value.
    ZELTO_OPTION_FORM_ITEMS(ZELTO_DIALECT_ACCESSORS)

    const ConversionContext& context() const { return ctx; }
    const IO& files() const { return io; }

private:
    // `build_docx`, handing each paragraph to `written` once it is written;
    // a document `saved_once` streams its body.
    const ooxml::Document& build(const WrittenParagraph& written, bool saved_once);
    // The raw paragraphs for the next build of the paragraph objects.
    std::vector<RawParagraph> take_raw_paragraphs();
    Form& accessed_form() { return ctx.frm; }
    const Form& accessed_form() const { return ctx.frm; }

    ConversionContext ctx;
    IO io;
    Document doc;
    std::unique_ptr<ParagraphContext> paragraph_ctx;
    bool raw_paragraphs_taken = false;
};

} // namespace zelto::md2docx
