/*
 * Builds the line list of a part while storing each distinct tag text once. A tag is composed from
 * its parts or taken as written, then looked up in the store's map of seen texts. On a hit, the
 * new line points at the existing shape. On a miss, its text, name and attributes are copied into
 * the store's blocks and a new shape is recorded. Text lines are copied without sharing. Blocks
 * neither move nor go away while the shared store lives, so the views held by lines and shapes
 * stay valid.
 */
#include "zelto_docx2md/xml/xml_lines.hpp"

#include "common/ooxml/xml_writer.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>

namespace zelto::docx2md {

// Texts, shapes and attribute arrays in blocks that never move, and the
// shape of every distinct tag text seen.
class XmlLines::Store {
public:
    std::string_view copy(std::string_view text)
    {
        // An empty text needs no storage; a default view is returned.
        if (text.empty())
            return {};
        char* out = static_cast<char*>(allocate(text.size(), 1));
        std::memcpy(out, text.data(), text.size());
        return {out, text.size()};
    }

    // `last` grown by `more`: in place when it is the last thing stored and
    // its block has room, else as a new copy.
    std::string_view extend(std::string_view last, std::string_view more)
    {
        // Growing in place is possible only when nothing has been allocated since `last`.
        // Otherwise the joined text is copied whole, and the old copy stays in its block.
        if (!last.empty() && last.data() + last.size() == next_ && more.size() <= left_) {
            std::memcpy(next_, more.data(), more.size());
            next_ += more.size();
            left_ -= more.size();
            return {last.data(), last.size() + more.size()};
        }
        std::string joined(last);
        joined += more;
        return copy(joined);
    }

    template <class T>
    T* allocate_array(std::size_t count)
    {
        // Objects are value-constructed in raw block memory, and no destructor is ever run for
        // them, so only types that need none may be stored.
        T* out = static_cast<T*>(allocate(sizeof(T) * count, alignof(T)));
        for (std::size_t i = 0; i < count; ++i)
            new (out + i) T();
        return out;
    }

    // The shape of a tag text seen before, else null.
    const XmlLine::Shape* find(std::string_view text) const
    {
        const auto found = shapes_.find(text);
        return found == shapes_.end() ? nullptr : found->second;
    }
    // The key views the stored copy, not the scratch string, so it stays valid after scratch is
    // reused.
    void remember(std::string_view stored_text, const XmlLine::Shape* shape) { shapes_.emplace(stored_text, shape); }

    // Where an attribute's name and value stand in a tag's text; a value
    // that needs no entities is read from the text itself.
    struct Place {
        std::size_t name;
        std::size_t value;
        // plain is set when escaping did not change the value's length.
        bool plain;
    };
    // Reused for composing tag texts.
    std::string scratch;
    std::vector<Place> places;

private:
    static constexpr std::size_t BLOCK_SIZE = 64 * 1024;

    void* allocate(std::size_t size, std::size_t alignment)
    {
        // pad is the distance to the next multiple of alignment: with next_ at an address whose
        // remainder by 8 is 5 and alignment 8, pad is 3.
        const std::size_t pad = (alignment - reinterpret_cast<std::uintptr_t>(next_) % alignment) % alignment;
        if (size + pad > left_) {
            // A large item gets a block of its own, so the current block
            // keeps its room for what follows.
            const std::size_t block = std::max(BLOCK_SIZE, size + alignment);
            blocks_.push_back(std::make_unique<char[]>(block));
            char* start = blocks_.back().get();
            // An oversized block is handed out whole and never becomes the current block, so next_
            // and left_ still describe the previous one.
            if (block > BLOCK_SIZE) {
                const std::size_t own_pad = (alignment - reinterpret_cast<std::uintptr_t>(start) % alignment) % alignment;
                return start + own_pad;
            }
            next_ = start;
            left_ = block;
            // The retry now fits, since size + alignment is at most BLOCK_SIZE and pad is less
            // than alignment.
            return allocate(size, alignment);
        }
        char* out = next_ + pad;
        next_ += pad + size;
        left_ -= pad + size;
        return out;
    }

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
    std::unordered_map<std::string_view, const XmlLine::Shape*> shapes_;
};

XmlLines::XmlLines() : store_(std::make_shared<Store>()) {}

void XmlLines::add_tag(XmlLine::Kind kind, std::string_view name, std::span<const XmlAttribute> attributes)
{
    std::string& text = store_->scratch;
    // Values are always double-quoted and escaped the way the writer does it. Tags with equal
    // kind, name and attribute list therefore compose to one text and share a shape.
    text = kind == XmlLine::Kind::close ? "</" : kind == XmlLine::Kind::declaration ? "<?" : "<";
    const std::size_t name_at = text.size();
    text += name;
    std::vector<Store::Place>& places = store_->places;
    places.clear();
    for (const XmlAttribute& attribute : attributes) {
        text += ' ';
        const std::size_t name_place = text.size();
        text += attribute.name;
        text += "=\"";
        const std::size_t value_place = text.size();
        ooxml::append_escaped(text, attribute.value, true);
        places.push_back({name_place, value_place, text.size() - value_place == attribute.value.size()});
        text += '"';
    }
    text += kind == XmlLine::Kind::empty ? "/>" : kind == XmlLine::Kind::declaration ? "?>" : ">";

    // The lookup uses the scratch text, so a repeated tag costs no allocation.
    if (add_seen_tag(text))
        return;
    const std::string_view stored = store_->copy(text);
    XmlAttribute* stored_attributes = store_->allocate_array<XmlAttribute>(attributes.size());
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const XmlAttribute& attribute = attributes[i];
        stored_attributes[i].name = stored.substr(places[i].name, attribute.name.size());
        // A plain value is a view into the stored tag text; a value that needed entities gets its
        // own decoded copy.
        stored_attributes[i].value = places[i].plain ? stored.substr(places[i].value, attribute.value.size())
                                                     : store_->copy(attribute.value);
    }
    add_new_tag(kind, stored, stored.substr(name_at, name.size()), {stored_attributes, attributes.size()});
}

void XmlLines::add(XmlLine::Kind kind, std::string_view name, std::span<const XmlAttribute> attributes,
                   std::string_view text)
{
    if (kind == XmlLine::Kind::text) {
        add_text(text);
        return;
    }
    // Lines added this way are keyed by their text as written, so one tag written two ways gets
    // two shapes.
    if (add_seen_tag(text))
        return;
    XmlAttribute* stored_attributes = store_->allocate_array<XmlAttribute>(attributes.size());
    for (std::size_t i = 0; i < attributes.size(); ++i)
        stored_attributes[i] = {store_->copy(attributes[i].name), store_->copy(attributes[i].value)};
    add_new_tag(kind, store_->copy(text), store_->copy(name), {stored_attributes, attributes.size()});
}

bool XmlLines::add_seen_tag(std::string_view text)
{
    const XmlLine::Shape* shape = store_->find(text);
    if (shape)
        lines_.push_back(XmlLine(shape));
    return shape != nullptr;
}

void XmlLines::add_new_tag(XmlLine::Kind kind, std::string_view stored_text, std::string_view stored_name,
                           std::span<const XmlAttribute> stored_attributes)
{
    XmlLine::Shape* shape = store_->allocate_array<XmlLine::Shape>(1);
    *shape = {kind, stored_text, stored_name, stored_attributes};
    store_->remember(stored_text, shape);
    lines_.push_back(XmlLine(shape));
}

void XmlLines::add_text(std::string_view escaped_text)
{
    lines_.push_back(XmlLine(store_->copy(escaped_text)));
}

void XmlLines::extend_last_text(std::string_view escaped_text)
{
    // The last line must exist and be a text; for a tag line, text() would return the shape's
    // text.
    XmlLine& last = lines_.back();
    last = XmlLine(store_->extend(last.text(), escaped_text));
}

} // namespace zelto::docx2md
