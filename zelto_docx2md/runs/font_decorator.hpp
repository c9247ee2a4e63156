#pragma once
// One set of the dialect's character decorations, a field per kind, as they
// open in front of a piece of text or close behind it.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::docx2md {

class FontDecorator {
public:
    // In the order opening decorators are written.
    enum Kind : std::size_t {
        font_name,
        font_scale,
        font_width,
        italic,
        bold,
        strike,
        frame,
        underline,
        font_color,
        highlight_color,
        sub_or_sup,
        track_changes,
        kind_count
    };

    std::u32string& operator[](Kind kind) { return fields_[kind]; }
    const std::u32string& operator[](Kind kind) const { return fields_[kind]; }

    // Every kind but the tracked change.
    void reset_fds();
    // Each decorator into its field by its shape; unknown texts are ignored.
    void set_fds(const std::vector<std::u32string>& decorators);
    void set_fd(std::u32string_view decorator);
    // Opening text (fields in order) and closing text (reverse order).
    std::u32string get_ord_fds() const;
    std::u32string get_rev_fds() const;
    bool empty() const;
    // A scale or a width is set.
    bool changes_size() const;

private:
    std::array<std::u32string, kind_count> fields_;
};

// ">>>" for "<<<", "[|" for "|]" ...; a toggling decorator is its own partner.
std::u32string get_partner(std::u32string_view decorator);

// A backslash before each "*", "+", "^", "|", "[" and "]", for patterns.
std::u32string escape_chars(std::u32string_view decorator);

} // namespace zelto::docx2md
