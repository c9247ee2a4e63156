/*
 * Fills a Word document's core properties. The identifier and creator are built from pseudonyms of
 * the login user and the host plus the tool version, and the title, category, version and status
 * come from the form. The pseudonyms are eight letters from a fixed arithmetic hash of the name,
 * so the same name gives the same letters on every run without the name itself being written. Form
 * times are read as ISO 8601 and turned into UTC; a time that cannot be read falls back to the
 * time passed in.
 */
#include "zelto_md2docx/output/core_properties.hpp"

#include "common/regex.hpp"
#include "common/utf.hpp"
#include "zelto_md2docx/form/form.hpp"

#include <cstdint>
#include <cstdio>
#include <pwd.h>
#include <unistd.h>

namespace zelto::md2docx {

namespace {

// Fixed, so that the same user on the same machine keeps the same pseudonyms.
constexpr std::uint64_t pseudonym_seed = 3141592653;
constexpr std::uint64_t pseudonym_multiplier = 1000003;
constexpr std::uint64_t pseudonym_modulus = 999999999989; // prime
constexpr std::uint64_t pseudonym_mask = 0x9E3779B97;
constexpr std::u32string_view pseudonym_suffix = U"zelto-pseudonym-salt";
static_assert(pseudonym_suffix.size() == 20 && pseudonym_mask < pseudonym_modulus);

// Tries the password entry of the effective user first, then the session's login name; gives "="
// when neither yields a non-empty name.
std::string login_name()
{
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name && *entry->pw_name)
        return entry->pw_name;
    char name[256];
    if (::getlogin_r(name, sizeof name) == 0 && *name)
        return name;
    return "=";
}

std::string host_name()
{
    // The buffer is zeroed and gethostname gets one byte less than its size, so the last byte
    // stays a terminator even when the name is cut short.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) == 0 && *name)
        return name;
    return "-";
}

// Names that are not valid UTF-8 are widened byte by byte, so a pseudonym can still be made from
// them.
std::u32string lenient_u32(const std::string& bytes)
{
    auto text = common::decode_utf8(bytes);
    return text ? *text : std::u32string(bytes.begin(), bytes.end());
}

// Any other style value, including an empty one, gives the ordinary category.
std::u32string category_of(std::u32string_view document_style)
{
    if (document_style == U"k")
        return U"（契約）";
    if (document_style == U"j")
        return U"（条文）";
    return U"（普通）";
}

// An unmatched optional group reads as 0, so a missing minute or second counts as zero.
int number(const common::Match& m, size_t group)
{
    return m.matched(group) ? std::stoi(common::to_utf8(m.str(group))) : 0;
}

} // namespace

// Each character of the name, followed by the suffix, is folded in by a multiply-add modulo the
// modulus and an XOR with the mask. The result is written as eight base-26 digits, least
// significant first: a final value of 27 gives 'b', then 1 gives 'b', then 0 gives 'a' six times,
// "bbaaaaaa". An empty name still hashes the suffix.
std::string pseudonym(std::u32string_view name)
{
    std::uint64_t value = pseudonym_seed;
    std::u32string text(name);
    text += pseudonym_suffix;
    for (char32_t c : text) {
        value = (value * pseudonym_multiplier + c) % pseudonym_modulus;
        value ^= pseudonym_mask;
    }
    std::string letters;
    for (int i = 0; i < 8; ++i) {
        letters.push_back(static_cast<char>('a' + value % 26));
        value /= 26;
    }
    return letters;
}

std::string user_pseudonym()
{
    return pseudonym(lenient_u32(login_name()));
}

std::string host_pseudonym()
{
    return pseudonym(lenient_u32(host_name()));
}

std::string utc_text(std::chrono::sys_seconds time)
{
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<std::string> iso_to_utc_text(std::u32string_view text)
{
    // The extended form ("2024-04-01T09:00") or the basic one ("20240401T0900").
    static const common::Regex pattern(
        U"([0-9]{4})-?([0-9]{2})-?([0-9]{2})"
        U"(?:[T ]([0-9]{2})(?::?([0-9]{2})(?::?([0-9]{2})(?:[.,][0-9]+)?)?)?"
        U"(Z|([-+])([0-9]{2})(?::?([0-9]{2}))?)?)?");
    auto m = pattern.full_match(text);
    if (!m)
        return std::nullopt;
    const int year = number(*m, 1);
    const unsigned month = static_cast<unsigned>(number(*m, 2));
    const unsigned day = static_cast<unsigned>(number(*m, 3));
    const int hour = number(*m, 4), minute = number(*m, 5), second = number(*m, 6);
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    // date.ok() rejects impossible dates such as month 13 or day 31 of a 30-day month; an hour of
    // 24 and a second of 60 are rejected as well.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    // A time with no offset is taken as nine hours ahead of UTC: 09:00 becomes 00:00Z on the same
    // day, and 08:00 becomes 23:00Z on the day before, because the chrono sum carries across days.
    // A date given alone reads as midnight in that zone.
    int offset_minutes = 9 * 60; // Japan Standard Time when no offset is given
    // "Z" matches group 7 without groups 9 and 10, so its offset is 0. "+05:30" gives 330 minutes
    // and "-05:30" gives -330.
    if (m->matched(7)) {
        offset_minutes = number(*m, 9) * 60 + number(*m, 10);
        if (number(*m, 9) > 23 || number(*m, 10) > 59)
            return std::nullopt;
        if (m->str(8) == U"-")
            offset_minutes = -offset_minutes;
    }
    const auto utc = std::chrono::sys_days(date) + std::chrono::hours(hour) +
                     std::chrono::minutes(minute - offset_minutes) + std::chrono::seconds(second);
    // The package's dates have four-digit years from 1.
    const std::chrono::year utc_year = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(utc)).year();
    if (utc_year < std::chrono::year(1) || utc_year > std::chrono::year(9999))
        return std::nullopt;
    return utc_text(utc);
}

void write_property(ooxml::Document& ms_doc, const Form& frm, std::chrono::sys_seconds now)
{
    // The identifier keeps only the version text before its first space, while the creator carries
    // the whole version. created and modified use `now` unless the form gives a readable date.
    const std::string version = ZELTO_VERSION;
    const std::string user_at_host = user_pseudonym() + "@" + host_pseudonym();
    const std::string time = utc_text(now);
    ooxml::CoreProperties& properties = ms_doc.core_properties();
    properties.identifier =
        common::to_u32("zelto(" + version.substr(0, version.find(' ')) + ");" + user_at_host + ";" + time);
    properties.title = frm.document_title;
    properties.category = category_of(frm.document_style);
    properties.creator = common::to_u32(user_at_host + " (zelto " + version + ")");
    properties.version = frm.version_number;
    properties.created = common::to_u32(iso_to_utc_text(frm.created_time).value_or(time));
    properties.modified = common::to_u32(iso_to_utc_text(frm.modified_time).value_or(time));
    properties.content_status = frm.content_status;
}

} // namespace zelto::md2docx
