/*
 * Builds the starting content of a new word-processing document: the built-in style list, the
 * w:docDefaults element and the settings part. Styles are plain Style records that the caller
 * owns. The defaults and settings are Element trees, and the settings tree is serialised as a
 * whole part with the XML declaration in front.
 */
#include "common/ooxml/base_document.hpp"

#include "common/ooxml/package_names.hpp"
#include "common/ooxml/xml_writer.hpp"
#include "common/utf.hpp"

namespace zelto::ooxml {
namespace {

std::unique_ptr<Style> style(StyleType type, std::u32string id, std::u32string name)
{
    auto result = std::make_unique<Style>();
    result->type = type;
    result->id = std::move(id);
    result->name = std::move(name);
    return result;
}

} // namespace

std::vector<std::unique_ptr<Style>> base_styles()
{
    std::vector<std::unique_ptr<Style>> styles;

    // Normal is the default paragraph style: widow control is off and text is justified on both
    // sides.
    auto normal = style(StyleType::paragraph, U"Normal", U"Normal");
    normal->is_default = true;
    normal->paragraph.widow_control = false;
    normal->paragraph.alignment = Alignment::both;
    styles.push_back(std::move(normal));

    auto font = style(StyleType::character, U"DefaultParagraphFont", U"Default Paragraph Font");
    font->is_default = true;
    styles.push_back(std::move(font));

    auto normal_table = style(StyleType::table, U"TableNormal", U"Normal Table");
    normal_table->is_default = true;
    normal_table->table.indent = Length::twips(0);
    // The four margins are 0, 108, 0 and 108 twips, in the order CellMargins lists them.
    normal_table->table.cell_margins = {Length::twips(0), Length::twips(108), Length::twips(0),
                                        Length::twips(108)};
    styles.push_back(std::move(normal_table));

    for (const auto& [id, name] : {std::pair{U"ListBullet", U"List Bullet"},
                                   std::pair{U"ListBullet2", U"List Bullet 2"},
                                   std::pair{U"ListBullet3", U"List Bullet 3"},
                                   std::pair{U"ListNumber", U"List Number"},
                                   std::pair{U"ListNumber2", U"List Number 2"},
                                   std::pair{U"ListNumber3", U"List Number 3"}}) {
        auto list = style(StyleType::paragraph, id, name);
        // based_on takes a style name. It is "Normal" here, and "Normal Table" below, which is the
        // name of the TableNormal style.
        list->based_on = U"Normal";
        styles.push_back(std::move(list));
    }

    auto grid = style(StyleType::table, U"TableGrid", U"Table Grid");
    grid->based_on = U"Normal Table";
    // The one single-line border is used for all six table borders.
    const Border rule{BorderStyle::single, 4, 0, U"auto"};
    grid->table.borders = {rule, rule, rule, rule, rule, rule};
    styles.push_back(std::move(grid));

    return styles;
}

std::unique_ptr<Element> base_document_defaults()
{
    auto defaults = std::make_unique<Element>("w:docDefaults");
    Element& rpr = defaults->append_child("w:rPrDefault").append_child("w:rPr");
    rpr.append_child("w:rFonts")
        .set_attribute("w:ascii", U"Times New Roman")
        .set_attribute("w:eastAsia", U"ＭＳ 明朝")
        .set_attribute("w:hAnsi", U"Times New Roman")
        .set_attribute("w:cs", U"Times New Roman");
    // WordprocessingML measures these in half-points: kerning from 1 pt, text size 10.5 pt, and
    // complex-script size 11 pt.
    rpr.append_child("w:kern").set_attribute("w:val", 2);
    rpr.append_child("w:sz").set_attribute("w:val", 21);
    rpr.append_child("w:szCs").set_attribute("w:val", 22);
    rpr.append_child("w:lang")
        .set_attribute("w:val", U"en-US")
        .set_attribute("w:eastAsia", U"ja-JP")
        .set_attribute("w:bidi", U"ar-SA");
    // An empty paragraph default is still written.
    defaults->append_child("w:pPrDefault");
    return defaults;
}

std::string base_settings_xml()
{
    Element settings("w:settings");
    settings.set_attribute("xmlns:w", common::to_u32(namespace_uri::WORDPROCESSING));
    // The default tab stop is in twips: 840 twips is 42 pt.
    settings.append_child("w:defaultTabStop").set_attribute("w:val", 840);
    settings.append_child("w:characterSpacingControl").set_attribute("w:val", U"compressPunctuation");
    settings.append_child("w:compat")
        .append_child("w:compatSetting")
        .set_attribute("w:name", U"compatibilityMode")
        .set_attribute("w:uri", U"http://schemas.microsoft.com/office/word")
        .set_attribute("w:val", U"15");
    // The declaration is added here because the settings XML is a whole package part.
    return XML_DECLARATION + settings.to_string();
}

} // namespace zelto::ooxml
