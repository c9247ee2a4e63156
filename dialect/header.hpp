#pragma once
// The configuration header: an HTML-style comment at the very top of a
// Markdown file whose lines "key: value" set the form's items.
//
//   <!--------------------------【設定】-----------------------------
//
//   # 3つの書式（普通、契約、条文）を指定できます。
//   文書式: 契約
//   ...
//   ---------------------------------------------------------------->

#include "dialect/form_values.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zelto::dialect {

struct HeaderSetting {
    std::u32string_view key;
    std::u32string_view value;
};

// The setting of one comment of the header: the key before the first colon
// (":" or "："), the value after it, both without surrounding white space.
// None for a remark (a comment beginning with "#") or a comment without colon.
std::optional<HeaderSetting> read_header_setting(std::u32string_view comment);

// The header as the Word-to-Markdown converter writes it, every line ended
// by a line feed, with an empty line after the closing one.
std::u32string get_configurations(const FormValues& form);

} // namespace zelto::dialect
