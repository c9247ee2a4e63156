#pragma once
// Runs and what holds them: a paragraph's runs, breaks, fields, ruby,
// pictures, tracked changes and raw elements.

#include "common/ooxml/properties.hpp"
#include "common/ooxml/xml.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zelto::ooxml {

class Part;

struct Picture {
    std::string data{};           // the bytes of the image file
    std::u32string name{};        // kept as the picture's name (the file name)
    std::u32string description{}; // alternative text
    // Both unset: the image's own size. One unset: it keeps the proportions.
    std::optional<Length> width{};
    std::optional<Length> height{};
};

enum class BreakType { line, page, column };
enum class RubyAlign { center, distribute_letter, distribute_space, left, right };

// Something that holds runs: a paragraph, or a tracked insertion or deletion
// inside one. A cheap handle, like pugi::xml_node. What it adds is finished
// as it is added; only raw elements are handed out to be filled in.
class RunContainer {
public:
    // Tabs and line feeds in the text become tab and break elements. Inside
    // a deletion the text is written as deleted text.
    void add_run(std::u32string_view text, const RunProperties& properties = {});
    void add_break(BreakType type = BreakType::line, const RunProperties& properties = {});
    // A complex field such as "PAGE", "SECTIONPAGES" or "NUMPAGES"; the
    // result is the text shown until the field is updated.
    void add_field(std::u32string_view instruction, std::u32string_view result,
                   const RunProperties& properties = {});
    // The ruby text is set above the base text; sizes come from the two
    // property sets (10.5 and 5.25 points when they have none).
    void add_ruby(std::u32string_view base, const RunProperties& base_properties,
                  std::u32string_view ruby, const RunProperties& ruby_properties,
                  RubyAlign align = RubyAlign::center);
    // Throws ImageError when the data is no readable picture; then nothing
    // has been added.
    void add_picture(const Picture& picture, const RunProperties& properties = {});
    // Tracked changes. Identifiers and the author are filled in on saving.
    RunContainer add_insertion();
    RunContainer add_deletion();
    // A raw element appended after the runs so far ("m:oMath", ...), for
    // what the model has no class for. Tracked changes inside it are
    // numbered like the others.
    Element& add_element(std::string name);

protected:
    RunContainer(Element& element, Part& part) : element_(&element), part_(&part) {}

private:
    bool is_deletion() const;
    Element* element_;
    Part* part_;
};

} // namespace zelto::ooxml
