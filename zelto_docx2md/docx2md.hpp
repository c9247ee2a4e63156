#pragma once
// The Word-to-Markdown converter as a library: construct with the input name
// (and the command-line options, if any), then save.
//
//   zelto::common::MessageCapture messages;
//   zelto::docx2md::Docx2Md converter("brief.docx");
//   converter.save("");                // writes brief.md
//   show(messages.text());

#include "dialect/form_options.hpp"
#include "dialect/form_values.hpp"
#include "zelto_docx2md/conversion_context.hpp"
#include "zelto_docx2md/document.hpp"
#include "zelto_docx2md/io.hpp"

#include <string>

namespace zelto::docx2md {

class Docx2Md {
public:
    // Checks the input, reads the package's parts, settles the form and reads
    // the package's tables. Throws ConversionError when the input cannot be
    // used.
    explicit Docx2Md(const std::string& docx_file, const dialect::FormOptions* options = nullptr);

    // Settles the output name and the media folder and reads the body.
    // Returns 0, or the exit status of a failed output check.
    int make_md(const std::string& md_file);
    // The Markdown text: the configuration header and the document.
    std::u32string get_md_text() const;
    std::string get_md_utf8() const;
    // Makes the Markdown text and writes it to `md_file` (empty: named after
    // the input; "-": standard output). Returns 0, or the exit status of a
    // failed output check, in which case nothing was written. Throws
    // ConversionError when writing fails.
    int save(const std::string& md_file);
    // The pictures read, in the order met, with their file names.
    const ImageMap& get_images() const { return ctx.images; }

    // get_document_title(), set_document_title(value) and so on for the
    // form's items. Setters override what the document gave, for the
    // reading of the body and for the header written, and return whether
    // the form took the value.
    ZELTO_OPTION_FORM_ITEMS(ZELTO_DIALECT_ACCESSORS)

    const ConversionContext& context() const { return ctx; }
    const IO& files() const { return io; }

private:
    Form& accessed_form() { return ctx.frm; }
    const Form& accessed_form() const { return ctx.frm; }

    ConversionContext ctx;
    IO io;
    PackageParts parts;
    Document doc;
};

} // namespace zelto::docx2md
