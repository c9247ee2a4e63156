/*
 * Parses an XML part with pugixml and walks its tree without recursion, writing each element, text
 * and declaration as an XmlLine. run drives the walk: visit handles one element and, when its
 * children must be walked, pushes a Frame, and leave closes the frame once its children run out.
 * Namespace declarations push Scopes that qualified consults to rename prefixes. read_attributes
 * rewrites attribute names and values and puts them in rank order. emit_text merges neighbouring
 * texts, and the lines begin and end with an empty text line.
 */
#include "zelto_docx2md/xml/canonical_lines.hpp"

#include "common/ooxml/xml_writer.hpp"
#include "zelto_docx2md/xml/measure.hpp"
#include "zelto_docx2md/xml/namespaces.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace zelto::docx2md {

namespace {

// The three field character markers and the preserved-space attribute, written by emit_field_start
// and leave when a simple field is spelled out as separate runs.
constexpr XmlAttribute FIELD_BEGIN[] = {{"w:fldCharType", "begin"}};
constexpr XmlAttribute FIELD_SEPARATE[] = {{"w:fldCharType", "separate"}};
constexpr XmlAttribute FIELD_END[] = {{"w:fldCharType", "end"}};
constexpr XmlAttribute PRESERVED_SPACE[] = {{"xml:space", "preserve"}};

// Attributes the reading finds by position go first, in this order; a
// relationship's target goes last.
constexpr std::array<std::string_view, 5> LEADING_ATTRIBUTES = {"w:abstractNumId", "w:ilvl", "w:numId", "w:id",
                                                                "w:val"};

// The leading ones, the others, a relationship's target.
constexpr std::size_t RANK_COUNT = LEADING_ATTRIBUTES.size() + 2;

// For three element names the rank is fixed by name: an Id or id comes first, and a Relationship's
// Target comes last (OTHER + 1). For any other element the rank is the attribute's index in
// LEADING_ATTRIBUTES, and an unlisted name gets find's end, which is OTHER. Examples: w:val is 4,
// w:ilvl is 1, w:rsidR is 5.
std::size_t attribute_rank(std::string_view element, std::string_view attribute)
{
    constexpr std::size_t OTHER = LEADING_ATTRIBUTES.size();
    if (element == "Relationship")
        return attribute == "Id" ? 0 : attribute == "Target" ? OTHER + 1 : OTHER;
    if (element == "pic:cNvPr")
        return attribute == "id" ? 0 : attribute == "name" ? 1 : OTHER;
    if (element == "v:imagedata")
        return attribute == "r:id" ? 0 : attribute == "o:title" ? 1 : OTHER;
    return static_cast<std::size_t>(std::find(LEADING_ATTRIBUTES.begin(), LEADING_ATTRIBUTES.end(), attribute)
                                    - LEADING_ATTRIBUTES.begin());
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// An empty text counts as white, since all_of holds on an empty range.
bool is_white(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), is_blank);
}

bool is_lower_word(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Line feeds of the part are not part of its text.
std::string without_line_feeds(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n')
            out += c;
    return out;
}

// Tells white space laid out between tags apart from a blank that is the whole text of an element.
bool has_element_child(pugi::xml_node node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return true;
    return false;
}

// About as many lines as the part has tags and stretches of text: asked for
// at once, the lines are not moved over and over as they grow.
std::size_t expected_lines(std::string_view xml)
{
    // The two extra lines are the empty text lines that run writes first and last. Example:
    // "<a>x</a>" counts 2, plus 2 tags, plus 1 for the x before "</a>", which gives 5: empty,
    // open, text, close, empty.
    std::size_t count = 2;
    for (std::size_t i = xml.find('<'); i != std::string_view::npos; i = xml.find('<', i + 1)) {
        ++count;
        // Text before the tag.
        if (i > 0 && xml[i - 1] != '>' && !is_blank(xml[i - 1]))
            ++count;
    }
    return count;
}

bool is_line_feed(char c)
{
    return c == '\r' || c == '\n';
}

// Not find_first_of, which searches its set once for every character.
bool has_line_feed(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), is_line_feed);
}

class Canonicaliser {
public:
    explicit Canonicaliser(std::size_t expected_lines) { lines_.reserve(expected_lines); }
    XmlLines run(const pugi::xml_document& document);

private:
    // One namespace declaration in force. canonical holds nothing for a namespace canonical_prefix
    // does not know.
    struct Scope {
        std::string_view prefix;
        std::optional<std::string_view> canonical; // of its namespace, if known
        bool renames() const { return canonical && *canonical != prefix; }
    };
    // On leave, tag writes a close line, transparent writes nothing, and field writes the end run.
    enum class Wrapping { tag, transparent, field };
    // An entry of the explicit walk stack. scope_mark is the size of scopes_ before this element's
    // declarations, so that leaving drops exactly those.
    struct Frame {
        pugi::xml_node node;
        pugi::xml_node next; // the next child to visit
        std::size_t scope_mark;
        Wrapping wrapping;
        std::string_view name;
    };

    // Offsets and percentages of floating pictures would read as text.
    bool is_dropped(pugi::xml_node node, std::string_view name) const;
    bool is_dropped(pugi::xml_node node) const { return is_dropped(node, qualified(node.name(), false)); }
    void visit(pugi::xml_node node);
    void declare(std::string_view prefix, std::string_view uri);
    void drop_scopes(std::size_t mark);
    void leave(Frame& frame);
    pugi::xml_node next_child(pugi::xml_node parent, std::string_view parent_name, pugi::xml_node after) const;
    // Names live in the parsed part or among the names made here, as long as
    // the canonicaliser.
    std::string_view qualified(std::string_view raw, bool is_attribute) const;
    std::string_view made_name(std::string_view prefix, std::string_view local) const;
    // Into attributes_, in canonical order.
    // From written_attributes_.
    void read_attributes(std::string_view element);
    void emit_tag(XmlLine::Kind kind, std::string_view name, std::span<const XmlAttribute> attributes = {});
    void emit_text(std::string_view text);
    void emit_field_start(std::string_view instruction);

    // In document order, innermost last. qualified searches from the back, so inner declarations
    // shadow outer ones.
    std::vector<Scope> scopes_;
    // Scopes whose prefix is not their namespace's usual one: without any,
    // every name stays as it is written.
    std::size_t renaming_scopes_ = 0;
    std::vector<std::size_t> ranks_; // of attributes_, reused for each tag
    std::vector<XmlAttribute> sorted_; // reused for putting attributes_ in order
    std::vector<Frame> frames_;
    XmlLines lines_;
    std::string escaped_; // reused for each text
    std::vector<XmlAttribute> written_attributes_; // of the element visited, as the part writes them
    std::vector<XmlAttribute> attributes_; // reused for each tag
    // A deque, so that adding a value never moves the earlier ones that attributes_ views still
    // point to.
    std::deque<std::string> changed_values_; // values of attributes_ that differ from the part's
    // Mutable because qualified is const. Elements of an unordered_set stay in place when it
    // rehashes, so returned views remain valid.
    mutable std::unordered_set<std::string> made_names_;
};

XmlLines Canonicaliser::run(const pugi::xml_document& document)
{
    // The opening empty text line, matching the text before the first tag as a line of its own.
    emit_text({});
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_declaration) {
            attributes_.clear();
            for (pugi::xml_attribute attribute : node.attributes())
                attributes_.push_back({attribute.name(), attribute.value()});
            emit_tag(XmlLine::Kind::declaration, "xml", attributes_);
        } else if (node.type() == pugi::node_element) {
            visit(node);
            // Each pass either leaves a frame whose children are exhausted or takes its next
            // child.
            while (!frames_.empty()) {
                Frame& frame = frames_.back();
                if (!frame.next) {
                    leave(frame);
                    continue;
                }
                pugi::xml_node child = frame.next;
                // The frame's next child is advanced before visit, because visit may push onto
                // frames_ and invalidate the frame reference.
                frame.next = next_child(frame.node, frame.name, child);
                if (child.type() == pugi::node_element) {
                    visit(child);
                } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                    // White space between tags is layout, not text.
                    if (!is_white(child.value()) || !has_element_child(child.parent()))
                        emit_text(child.value());
                }
            }
        }
    }
    emit_text({});
    return std::move(lines_);
}

pugi::xml_node Canonicaliser::next_child(pugi::xml_node parent, std::string_view parent_name,
                                         pugi::xml_node after) const
{
    // Without after, the walk starts at the first child. With after, it continues from after's
    // next sibling.
    pugi::xml_node child = after ? after.next_sibling() : parent.first_child();
    if (parent_name == "mc:AlternateContent") {
        // One branch only: the first choice, else the fallback.
        if (after)
            return {};
        for (pugi::xml_node branch = child; branch; branch = branch.next_sibling())
            if (branch.type() == pugi::node_element && qualified(branch.name(), false) == "mc:Choice")
                return branch;
        for (pugi::xml_node branch = child; branch; branch = branch.next_sibling())
            if (branch.type() == pugi::node_element && qualified(branch.name(), false) == "mc:Fallback")
                return branch;
        return {};
    }
    if (parent_name == "w:sdt") {
        // Only w:sdtContent children are walked, so the control's properties produce no lines.
        for (; child; child = child.next_sibling())
            if (child.type() == pugi::node_element && qualified(child.name(), false) == "w:sdtContent")
                return child;
        return {};
    }
    return child;
}

bool Canonicaliser::is_dropped(pugi::xml_node node, std::string_view name) const
{
    // wp:align is dropped only when its text is a lower-case word such as left, not when it holds
    // something else.
    return name == "wp:posOffset" || name == "wp14:pctWidth" || name == "wp14:pctHeight"
           || (name == "wp:align" && is_lower_word(node.child_value()));
}

void Canonicaliser::visit(pugi::xml_node node)
{
    const std::size_t mark = scopes_.size();
    written_attributes_.clear();
    // Declarations are read before the element's own name is qualified, because an element may
    // declare the prefix it uses.
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const XmlAttribute& written = written_attributes_.emplace_back(attribute.name(), attribute.value());
        if (written.name == "xmlns")
            declare("", written.value);
        else if (written.name.starts_with("xmlns:"))
            declare(written.name.substr(6), written.value);
    }
    const std::string_view name = qualified(node.name(), false);
    if (is_dropped(node, name)) {
        // Scopes are dropped even for a dropped element, since no frame is pushed that could drop
        // them later.
        drop_scopes(mark);
        return;
    }
    // Wrappers write no lines of their own, but their children are walked.
    if (name == "mc:AlternateContent" || name == "mc:Choice" || name == "mc:Fallback" || name == "w:sdt"
        || name == "w:sdtContent") {
        frames_.push_back({node, next_child(node, name, {}), mark, Wrapping::transparent, name});
        return;
    }
    if (name == "w:fldSimple") {
        std::string_view instruction;
        // If w:instr appears more than once, the last one is used. The element's children become
        // the field's result.
        for (const XmlAttribute& attribute : written_attributes_)
            if (qualified(attribute.name, true) == "w:instr")
                instruction = attribute.value;
        emit_field_start(instruction);
        frames_.push_back({node, next_child(node, name, {}), mark, Wrapping::field, name});
        return;
    }
    read_attributes(name);
    bool has_content = false;
    // The search stops at the first content. Dropped children and texts made only of line feeds do
    // not count, so <w:p>\r\n</w:p> becomes one empty tag.
    for (pugi::xml_node child = node.first_child(); child && !has_content; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            has_content = !is_dropped(child);
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            const std::string_view value = child.value();
            has_content = !std::all_of(value.begin(), value.end(), is_line_feed);
        }
    }
    if (!has_content) {
        emit_tag(XmlLine::Kind::empty, name, attributes_);
        drop_scopes(mark);
        return;
    }
    emit_tag(XmlLine::Kind::open, name, attributes_);
    frames_.push_back({node, next_child(node, name, {}), mark, Wrapping::tag, name});
}

void Canonicaliser::leave(Frame& frame)
{
    // Lines are written before the scopes are dropped and the frame popped. The frame reference is
    // invalid after pop_back.
    if (frame.wrapping == Wrapping::tag) {
        emit_tag(XmlLine::Kind::close, frame.name);
    } else if (frame.wrapping == Wrapping::field) {
        emit_tag(XmlLine::Kind::open, "w:r");
        emit_tag(XmlLine::Kind::empty, "w:fldChar", FIELD_END);
        emit_tag(XmlLine::Kind::close, "w:r");
    }
    drop_scopes(frame.scope_mark);
    frames_.pop_back();
}

void Canonicaliser::declare(std::string_view prefix, std::string_view uri)
{
    scopes_.push_back({prefix, canonical_prefix(uri)});
    // renames is a bool, so the count grows by 0 or 1, and drop_scopes takes it back the same way.
    renaming_scopes_ += scopes_.back().renames();
}

void Canonicaliser::drop_scopes(std::size_t mark)
{
    for (std::size_t i = mark; i < scopes_.size(); ++i)
        renaming_scopes_ -= scopes_[i].renames();
    scopes_.resize(mark);
}

void Canonicaliser::emit_field_start(std::string_view instruction)
{
    emit_tag(XmlLine::Kind::open, "w:r");
    emit_tag(XmlLine::Kind::empty, "w:fldChar", FIELD_BEGIN);
    emit_tag(XmlLine::Kind::close, "w:r");
    emit_tag(XmlLine::Kind::open, "w:r");
    emit_tag(XmlLine::Kind::open, "w:instrText", PRESERVED_SPACE);
    if (const std::string text = without_line_feeds(instruction); !text.empty())
        emit_text(text);
    emit_tag(XmlLine::Kind::close, "w:instrText");
    emit_tag(XmlLine::Kind::close, "w:r");
    emit_tag(XmlLine::Kind::open, "w:r");
    emit_tag(XmlLine::Kind::empty, "w:fldChar", FIELD_SEPARATE);
    emit_tag(XmlLine::Kind::close, "w:r");
}

std::string_view Canonicaliser::qualified(std::string_view raw, bool is_attribute) const
{
    // With no renaming scope in force, every name stays exactly as written.
    if (renaming_scopes_ == 0)
        return raw;
    const std::size_t colon = raw.find(':');
    const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : raw.substr(0, colon);
    const std::string_view local = colon == std::string_view::npos ? raw : raw.substr(colon + 1);
    // Unprefixed attributes belong to no namespace.
    if (prefix == "xml" || (is_attribute && prefix.empty()))
        return raw;
    // The innermost declaration of the prefix decides. An unknown namespace, or a prefix never
    // declared, leaves the name as written. A canonical empty prefix yields only the local part.
    // Example: x:p, where x's namespace has canonical prefix w, becomes the made name w:p.
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
        if (scope->prefix != prefix)
            continue;
        if (!scope->canonical)
            break;
        if (*scope->canonical == prefix)
            return raw;
        return scope->canonical->empty() ? local : made_name(*scope->canonical, local);
    }
    return raw;
}

std::string_view Canonicaliser::made_name(std::string_view prefix, std::string_view local) const
{
    std::string name;
    name.reserve(prefix.size() + 1 + local.size());
    name += prefix;
    name += ':';
    name += local;
    // insert returns the existing string for a duplicate, so each made name is stored once.
    return *made_names_.insert(std::move(name)).first;
}

void Canonicaliser::read_attributes(std::string_view element)
{
    attributes_.clear();
    changed_values_.clear();
    for (const XmlAttribute& attribute : written_attributes_) {
        const std::string_view raw = attribute.name;
        std::string_view name;
        // A declaration is renamed to its namespace's canonical prefix, so xmlns:x becomes xmlns:w
        // when that is the canonical prefix. A canonical empty prefix gives plain xmlns. An
        // unknown namespace keeps its own prefix.
        if (raw == "xmlns" || raw.starts_with("xmlns:")) {
            const auto canonical = canonical_prefix(attribute.value);
            const std::string_view prefix = canonical ? *canonical : raw.size() > 6 ? raw.substr(6) : "";
            name = prefix.empty() ? "xmlns" : made_name("xmlns", prefix);
        } else {
            name = qualified(raw, true);
        }
        std::string_view value = attribute.value;
        if (has_line_feed(value))
            value = changed_values_.emplace_back(without_line_feeds(value));
        // Only w: attributes are offered to measure_without_unit, which is given the element name.
        // A value it returns replaces the one written.
        if (name.starts_with("w:"))
            if (std::optional<std::string> measured = measure_without_unit(element, value))
                value = changed_values_.emplace_back(std::move(*measured));
        attributes_.push_back({name, value});
    }
    // With no or one attribute there is nothing to order.
    if (attributes_.size() < 2)
        return;
    ranks_.clear();
    for (const XmlAttribute& attribute : attributes_)
        ranks_.push_back(attribute_rank(element, attribute.name));
    // The common case, attributes already in order, skips the sort.
    if (std::is_sorted(ranks_.begin(), ranks_.end()))
        return;
    // The ranks are few: a counting sort, stable (attributes of one rank
    // keep their order) and linear however many attributes there are.
    std::array<std::size_t, RANK_COUNT + 1> next{};
    for (const std::size_t rank : ranks_)
        ++next[rank + 1];
    for (std::size_t rank = 1; rank < next.size(); ++rank)
        next[rank] += next[rank - 1];
    sorted_.resize(attributes_.size());
    for (std::size_t i = 0; i < attributes_.size(); ++i)
        sorted_[next[ranks_[i]]++] = attributes_[i];
    // Swapping keeps the old buffer in sorted_ for the next tag.
    attributes_.swap(sorted_);
}

void Canonicaliser::emit_tag(XmlLine::Kind kind, std::string_view name, std::span<const XmlAttribute> attributes)
{
    lines_.add_tag(kind, name, attributes);
}

void Canonicaliser::emit_text(std::string_view text)
{
    escaped_.clear();
    // Line feeds are stripped before escaping, so a text made only of line feeds escapes to
    // nothing.
    ooxml::append_escaped(escaped_, has_line_feed(text) ? without_line_feeds(text) : text, false);
    // Neighbouring text nodes (a character section beside plain text) are
    // one stretch of text.
    if (!escaped_.empty() && lines_.size() > 1 && lines_.back().kind() == XmlLine::Kind::text)
        lines_.extend_last_text(escaped_);
    else
        lines_.add_text(escaped_);
}

} // namespace

std::optional<XmlLines> canonical_lines(std::string xml)
{
    // Counted before parsing, because load_buffer_inplace rewrites the buffer as it parses.
    const std::size_t lines = expected_lines(xml);
    pugi::xml_document document;
    // Line feeds are dropped from texts and values alike, so the parser
    // must not turn them into blanks.
    constexpr unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration)
                                 & ~(pugi::parse_eol | pugi::parse_wconv_attribute);
    if (!document.load_buffer_inplace(xml.data(), xml.size(), options, pugi::encoding_auto))
        return std::nullopt;
    return Canonicaliser(lines).run(document);
}

} // namespace zelto::docx2md
