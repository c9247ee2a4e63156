#pragma once
// The Markdown-to-Word converter as a library: construct with the input name
// (and the command-line options, if any), then save.
//
//   zelto::common::MessageCapture messages;
//   zelto::md2docx::Md2Docx converter("contract.md");
//   converter.save("");                // writes contract.docx
//   show(messages.text());

#include "zelto_md2docx/conversion_context.hpp"
#include "zelto_md2docx/document.hpp"
#include "zelto_md2docx/form/options.hpp"
#include "zelto_md2docx/io.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace zelto::md2docx {

class Md2Docx {
public:
    // Checks and reads the input, settles the form, unfolds and groups the
    // lines. Throws ConversionError when the input cannot be used.
    explicit Md2Docx(const std::string& md_file, const Options* options = nullptr);

    // Makes the paragraph objects from the raw paragraphs.
    void make_docx();
    // Makes the paragraph objects afresh and builds the Word document from
    // them, in memory; `save` writes what this builds.
    const ooxml::Document& build_docx();
    // Builds the document and writes it to `docx_file` (empty: named after
    // the input), then prints the line warnings. Returns 0, or the exit
    // status of a failed output check, in which case nothing was written.
    // Throws ConversionError when writing fails.
    int save(const std::string& docx_file);

    // The form's items. Setters take effect at the next save and return
    // whether the form took the value.
    std::u32string get_document_title() const { return ctx.frm.document_title; }
    bool set_document_title(std::u32string_view value) { return ctx.frm.set_document_title(value); }
    std::u32string get_document_style() const { return ctx.frm.document_style; }
    bool set_document_style(std::u32string_view value) { return ctx.frm.set_document_style(value); }
    std::u32string get_paper_size() const { return ctx.frm.paper_size; }
    bool set_paper_size(std::u32string_view value) { return ctx.frm.set_paper_size(value); }
    double get_top_margin() const { return ctx.frm.top_margin; }
    bool set_top_margin(double value) { return ctx.frm.set_top_margin(number_text(value)); }
    double get_bottom_margin() const { return ctx.frm.bottom_margin; }
    bool set_bottom_margin(double value) { return ctx.frm.set_bottom_margin(number_text(value)); }
    double get_left_margin() const { return ctx.frm.left_margin; }
    bool set_left_margin(double value) { return ctx.frm.set_left_margin(number_text(value)); }
    double get_right_margin() const { return ctx.frm.right_margin; }
    bool set_right_margin(double value) { return ctx.frm.set_right_margin(number_text(value)); }
    std::u32string get_header_string() const { return ctx.frm.header_string; }
    bool set_header_string(std::u32string_view value) { return ctx.frm.set_header_string(value); }
    std::u32string get_page_number() const { return ctx.frm.page_number; }
    bool set_page_number(std::u32string_view value) { return ctx.frm.set_page_number(value); }
    bool get_line_number() const { return ctx.frm.line_number; }
    bool set_line_number(bool value) { return ctx.frm.set_line_number(flag_text(value)); }
    std::u32string get_mincho_font() const { return ctx.frm.mincho_font; }
    bool set_mincho_font(std::u32string_view value) { return ctx.frm.set_mincho_font(value); }
    std::u32string get_gothic_font() const { return ctx.frm.gothic_font; }
    bool set_gothic_font(std::u32string_view value) { return ctx.frm.set_gothic_font(value); }
    std::u32string get_ivs_font() const { return ctx.frm.ivs_font; }
    bool set_ivs_font(std::u32string_view value) { return ctx.frm.set_ivs_font(value); }
    double get_font_size() const { return ctx.frm.font_size; }
    bool set_font_size(double value) { return ctx.frm.set_font_size(number_text(value)); }
    double get_line_spacing() const { return ctx.frm.line_spacing; }
    bool set_line_spacing(double value) { return ctx.frm.set_line_spacing(number_text(value)); }
    std::u32string get_space_before() const { return ctx.frm.space_before; }
    bool set_space_before(std::u32string_view value) { return ctx.frm.set_space_before(value); }
    std::u32string get_space_after() const { return ctx.frm.space_after; }
    bool set_space_after(std::u32string_view value) { return ctx.frm.set_space_after(value); }
    bool get_auto_space() const { return ctx.frm.auto_space; }
    bool set_auto_space(bool value) { return ctx.frm.set_auto_space(flag_text(value)); }
    std::u32string get_version_number() const { return ctx.frm.version_number; }
    bool set_version_number(std::u32string_view value) { return ctx.frm.set_version_number(value); }
    std::u32string get_content_status() const { return ctx.frm.content_status; }
    bool set_content_status(std::u32string_view value) { return ctx.frm.set_content_status(value); }
    bool get_has_completed() const { return ctx.frm.has_completed; }
    bool set_has_completed(bool value) { return ctx.frm.set_has_completed(flag_text(value)); }

    const ConversionContext& context() const { return ctx; }
    const IO& files() const { return io; }

private:
    static std::u32string number_text(double value);
    static std::u32string flag_text(bool value) { return value ? U"True" : U"False"; }

    ConversionContext ctx;
    IO io;
    Document doc;
    std::unique_ptr<ParagraphContext> paragraph_ctx;
};

} // namespace zelto::md2docx
