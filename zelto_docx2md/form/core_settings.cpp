/*
 * Reads the core-properties part into the form. Each opening tag followed directly by text can
 * give the title, the style, the version, the status or a time stamp, matched by its lower-cased
 * name. Time stamps go through japan_time_text. It checks an ISO 8601 date and time with an
 * optional fraction and zone, moves it to UTC+9 and writes it with a fixed +09:00 offset. A stamp
 * it rejects leaves the form's value as it was.
 */
#include "zelto_docx2md/form/core_settings.hpp"

#include "common/utf.hpp"
#include "zelto_docx2md/form/form.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace zelto::docx2md {

namespace {

// Only ASCII letters are lowered; other bytes, including those of multibyte UTF-8 characters, pass
// unchanged.
std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// Reads `count` digits at `at`; false when they are not all digits.
bool read_digits(std::string_view text, std::size_t at, std::size_t count, int& value)
{
    // The bounds are checked first, so callers may test a position before they check the text's
    // length.
    if (at + count > text.size())
        return false;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + count, value);
    // Comparing `end` rejects a field that only begins with a number, such as "1x".
    return error == std::errc() && end == text.data() + at + count;
}

} // namespace

std::optional<std::u32string> japan_time_text(std::string_view text)
{
    int year, month, day, hour, minute, second;
    if (!read_digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !read_digits(text, 5, 2, month)
        || text[7] != '-' || !read_digits(text, 8, 2, day) || text[10] != 'T' || !read_digits(text, 11, 2, hour)
        || text[13] != ':' || !read_digits(text, 14, 2, minute) || text[16] != ':'
        || !read_digits(text, 17, 2, second))
        return std::nullopt;
    // The fixed fields take the first 19 characters, "YYYY-MM-DDTHH:MM:SS". Any digits after a dot
    // are skipped, so fractions are dropped, not rounded.
    std::size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
    }
    // No zone and "Z" both leave the offset at zero, so a time without a zone is taken as UTC.
    int offset_minutes = 0;
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int offset_hours, offset_rest;
        if (!read_digits(text, at + 1, 2, offset_hours) || at + 3 >= text.size() || text[at + 3] != ':'
            || !read_digits(text, at + 4, 2, offset_rest) || offset_hours > 23 || offset_rest > 59)
            return std::nullopt;
        // The offset is in signed minutes: "-05:30" gives -330. Subtracting it below turns a local
        // 10:00 into 15:30 UTC.
        offset_minutes = (text[at] == '+' ? 1 : -1) * (offset_hours * 60 + offset_rest);
        at += 6;
    }
    // Anything left over rejects the whole text, for example a zone written "+0900" without its
    // colon.
    if (at != text.size())
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // year_month_day::ok rejects dates such as February 30. A second of 60 is let through and
    // carries into the next minute.
    if (!date.ok() || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    // "2024-01-02T20:00:00Z" becomes 2024-01-03T05:00:00+09:00, because floor<days> takes the date
    // after the nine-hour shift.
    const sys_seconds utc = sys_days(date) + hours(hour) + minutes(minute) + seconds(second) - minutes(offset_minutes);
    const sys_seconds japan = utc + hours(9);
    const year_month_day japan_date{floor<days>(japan)};
    const hh_mm_ss<seconds> clock{japan - floor<days>(japan)};
    // The shift can move a stamp out of the years 1 to 9999, which the four-digit field cannot
    // hold, so such a stamp is refused.
    if (int(japan_date.year()) < 1 || int(japan_date.year()) > 9999)
        return std::nullopt;
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02u-%02uT%02d:%02d:%02d+09:00", int(japan_date.year()),
                  unsigned(japan_date.month()), unsigned(japan_date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()));
    return common::to_u32(out);
}

void read_core_settings(Form& frm, const XmlLines& core)
{
    // The loop stops one line short of the end because each value is the line after its opening
    // tag. An opening tag followed by another tag has no text and is skipped.
    for (std::size_t i = 0; i + 1 < core.size(); ++i) {
        const XmlLine& line = core[i];
        if (line.kind() != XmlLine::Kind::open)
            continue;
        const XmlLine& next = core[i + 1];
        if (next.is_tag())
            continue;
        // The values as written, not as the part escapes them.
        const std::u32string value = common::to_u32(unescape(next.text()));
        const std::string name = lower(line.name());
        // Title and category count only when their tags carry no attributes. Version, status and
        // times are read either way.
        const bool plain = line.attributes().empty();
        if (name == "dc:title" && plain) {
            frm.document_title = value;
        } else if (name == "cp:category" && plain) {
            // The first marker found, in this order, sets the style letter. A category with none
            // of them leaves the style as it was.
            if (value.find(U"（普通）") != std::u32string::npos)
                frm.document_style = U"n";
            else if (value.find(U"（契約）") != std::u32string::npos)
                frm.document_style = U"k";
            else if (value.find(U"（条文）") != std::u32string::npos)
                frm.document_style = U"j";
        } else if (name == "cp:version") {
            frm.version_number = value;
        } else if (name == "cp:contentstatus") {
            frm.content_status = value;
        } else if (name == "dcterms:created" || name == "dcterms:modified") {
            // The time is parsed from the unescaped UTF-8 text. A stamp that fails keeps the
            // earlier value.
            if (const auto time = japan_time_text(unescape(next.text())))
                (name == "dcterms:created" ? frm.created_time : frm.modified_time) = *time;
        }
    }
}

} // namespace zelto::docx2md
