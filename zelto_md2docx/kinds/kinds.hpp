#pragma once
// The paragraph kinds: headings, lists, sentences and breakdowns here, the
// others in their own files.

#include "zelto_md2docx/paragraphs/numbering.hpp"
#include "zelto_md2docx/paragraphs/paragraph.hpp"

namespace zelto::md2docx {

// Chapters ("$") and sections ("#"): numbered headings.
class ParagraphHeading : public Paragraph {
protected:
    ParagraphHeading(RawParagraph raw, HeadingKind kind) : Paragraph(std::move(raw)), kind_(kind) {}
    void edit_data(ParagraphContext& context) override;
    virtual std::u32string get_head_string(const ParagraphContext& context, int depth, int branch,
                                           MdLine& line) const = 0;
    // Joins the head strings and the title as the first line of the heading.
    virtual std::u32string head_line(std::u32string_view heads, std::u32string_view title) const;
    // A heading with no text of its own below its title would otherwise be
    // left alone at the foot of a page.
    bool keeps_with_next() const override { return title_only_; }

private:
    HeadingKind kind_;
    bool title_only_ = false;
};

class ParagraphChapter : public ParagraphHeading {
public:
    explicit ParagraphChapter(RawParagraph raw) : ParagraphHeading(std::move(raw), HeadingKind::chapter) {}

protected:
    void get_proper_depth() override;
    std::u32string get_head_string(const ParagraphContext& context, int depth, int branch,
                                   MdLine& line) const override;
};

class ParagraphSection : public ParagraphHeading {
public:
    explicit ParagraphSection(RawParagraph raw) : ParagraphHeading(std::move(raw), HeadingKind::section) {}

protected:
    void get_section_depths(const ParagraphContext& context) override;
    void get_alignment() override;
    bool is_justified() const override;
    std::u32string get_head_string(const ParagraphContext& context, int depth, int branch,
                                   MdLine& line) const override;
    std::u32string head_line(std::u32string_view heads, std::u32string_view title) const override;
};

class ParagraphList : public Paragraph {
public:
    explicit ParagraphList(RawParagraph raw) : Paragraph(std::move(raw)) {}

protected:
    void get_section_depths(const ParagraphContext& context) override;
    void get_proper_depth() override;
    void edit_data(ParagraphContext& context) override;
};

class ParagraphSentence : public Paragraph {
public:
    explicit ParagraphSentence(RawParagraph raw) : Paragraph(std::move(raw)) {}

protected:
    void get_section_depths(const ParagraphContext& context) override;
    bool is_justified() const override;
};

// "Wow! Great!": written as an ordinary paragraph, at depth 0 and not justified.
class ParagraphBreakdown : public Paragraph {
public:
    explicit ParagraphBreakdown(RawParagraph raw) : Paragraph(std::move(raw)) {}
};

} // namespace zelto::md2docx
