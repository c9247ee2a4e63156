#pragma once
// The small questions every stage asks of a part's lines: the body of an
// element, its top-level blocks, one attribute of one tag.

#include "zelto_docx2md/xml/xml_line.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelto::docx2md {

// How often each text was seen, in the order first seen; the most frequent
// is the one first counted among those seen most.
class Tally {
public:
    // Present with no count yet: it wins every tie with the keys after it.
    void hold(std::string_view key);
    void count(std::string_view key);
    const std::string& most_frequent() const;

private:
    long long& entry(std::string_view key);

    std::vector<std::pair<std::string, long long>> counts_;
};

class XML {
public:
    // The lines strictly between the first opening tag of that name and the
    // closing one; every opening or closing tag of the name toggles inside.
    static XmlSpan get_body(std::string_view tag, XmlSpan lines);

    // The top-level elements (and stretches of text) of a body, in order.
    static std::vector<XmlSpan> get_blocks(XmlSpan lines);

    // One attribute of an opening or empty tag with attributes, converted to
    // the type of `current`, which is returned when the line is not that
    // tag, has no such attribute or its value does not convert:
    //   whole number: digits with an optional sign; "true" 1, "false" -1 (any case)
    //   decimal: an optional sign, optional digits with a point, digits
    //   flag: "true" or "1", "false" or "-1" (any case)
    //   text: the value as it stands (decoded)
    static long long get_value(std::string_view tag, std::string_view attribute, long long current,
                               const XmlLine& line);
    static double get_value(std::string_view tag, std::string_view attribute, double current, const XmlLine& line);
    static bool get_value(std::string_view tag, std::string_view attribute, bool current, const XmlLine& line);
    static std::string get_value(std::string_view tag, std::string_view attribute, std::string current,
                                 const XmlLine& line);

    // Counts the attribute's text when the line is that tag and has it.
    static void count_values(std::string_view tag, std::string_view attribute, Tally& counts,
                             const XmlLine& line);

    // Whether the line opens that tag (empty or not); `current` otherwise.
    static bool is_this_tag(std::string_view tag, bool current, const XmlLine& line);
};

// A decimal number: an optional sign, optional digits with a point, digits.
bool read_decimal(std::string_view text, double& value);

} // namespace zelto::docx2md
