#include "common/ooxml/document.hpp"

#include "common/ooxml/base_document.hpp"
#include "common/ooxml/part.hpp"

namespace zelto::ooxml {

Document::Document()
    : main_(std::make_unique<Part>(*this, Part::Kind::document, "document.xml")),
      styles_(base_styles())
{
    main_->add_relationship(relationship_type::STYLES, "styles.xml");
    main_->add_relationship(relationship_type::SETTINGS, "settings.xml");
}

Document::~Document() = default;

BlockContainer& Document::body()
{
    return main_->content();
}

Style& Document::add_style(StyleType type, std::u32string name)
{
    if (Style* existing = find_style(name)) {
        return *existing;
    }
    auto style = std::make_unique<Style>();
    style->type = type;
    style->id = name;
    style->name = std::move(name);
    style->is_custom = true;
    styles_.push_back(std::move(style));
    return *styles_.back();
}

Style* Document::find_style(std::u32string_view name)
{
    for (auto& style : styles_) {
        if (style->name == name) {
            return style.get();
        }
    }
    return nullptr;
}

HeaderFooter& Document::add_header()
{
    std::string name = "header" + std::to_string(headers_.size() + 1) + ".xml";
    headers_.push_back(std::make_unique<Part>(*this, Part::Kind::header, name));
    auto& part = static_cast<HeaderFooter&>(headers_.back()->content());
    header_footer_ids_[&part] = main_->add_relationship(relationship_type::HEADER, name);
    return part;
}

HeaderFooter& Document::add_footer()
{
    std::string name = "footer" + std::to_string(footers_.size() + 1) + ".xml";
    footers_.push_back(std::make_unique<Part>(*this, Part::Kind::footer, name));
    auto& part = static_cast<HeaderFooter&>(footers_.back()->content());
    header_footer_ids_[&part] = main_->add_relationship(relationship_type::FOOTER, name);
    return part;
}

} // namespace zelto::ooxml
