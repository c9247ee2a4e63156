#pragma once
// Property values to their XML elements, children in the schema's order.

#include "common/ooxml/properties.hpp"
#include "common/ooxml/xml.hpp"

#include <functional>
#include <memory>
#include <string>

namespace zelto::ooxml {

// Where properties stand: styles may not hold everything the content may.
enum class Context { content, style };

// A font size in points as the half points Word takes (1 to 1638 points).
long long half_points(double points);

// Each returns null when nothing is set. A style cannot hold a highlight; it
// gets a shading of the same colour instead.
std::unique_ptr<Element> make_run_properties(const RunProperties& properties,
                                             Context context = Context::content);
// The children of "w:rPr" but the style reference, as XML text: all a
// run's properties but the one filled in as the part is written.
void append_run_formatting_xml(std::string& out, const RunProperties& properties,
                               Context context = Context::content);
// Styles may not carry the run properties of the paragraph mark or a section.
std::unique_ptr<Element> make_paragraph_properties(const ParagraphProperties& properties,
                                                   std::unique_ptr<Element> section = nullptr);
std::unique_ptr<Element> make_row_properties(const RowProperties& properties);
std::unique_ptr<Element> make_cell_properties(const CellProperties& properties);

// Tables in the content also state their width (automatic); table styles do not.
std::unique_ptr<Element> make_table_properties(const TableProperties& properties,
                                               Context context);

using RelationshipOf = std::function<std::u32string(const HeaderFooter*)>;
std::unique_ptr<Element> make_section_properties(const SectionProperties& properties,
                                                 const RelationshipOf& relationship_of);

} // namespace zelto::ooxml
