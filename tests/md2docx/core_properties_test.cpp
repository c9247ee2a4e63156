/*
 * Tests how the package's core properties are derived. pseudonym must map any name, the empty one
 * included, to eight lowercase letters, the same each time. iso_to_utc_text turns extended and
 * basic ISO 8601 texts into UTC and reads a text without an offset as nine hours ahead of UTC. It
 * returns nothing for an impossible date or time, for other separators, and for a year that leaves
 * 0001 to 9999 once converted. write_property fills the properties from a form and a caller-given
 * current time, which also stamps the identifier.
 */
#include "zelto_md2docx/output/core_properties.hpp"

#include "common/regex.hpp"
#include "common/utf.hpp"
#include "zelto_md2docx/form/form.hpp"

#include <gtest/gtest.h>

using namespace zelto::md2docx;
namespace ooxml = zelto::ooxml;

namespace {

TEST(Pseudonym, EightLettersTheSameForTheSameName)
{
    // A full match of eight letters rejects any output that is longer, shorter or holds other
    // characters.
    const zelto::common::Regex letters(U"[a-z]{8}");
    for (std::u32string name : {U"", U"=", U"-", U"taro", U"山田", U"a-very-long-host.example.jp"}) {
        const std::u32string made = zelto::common::to_u32(pseudonym(name));
        EXPECT_TRUE(letters.full_match(made));
        EXPECT_EQ(pseudonym(name), pseudonym(name));
    }
    // Names that differ by one letter or by a trailing space must give different pseudonyms, so
    // the name is not trimmed.
    EXPECT_NE(pseudonym(U"taro"), pseudonym(U"tarp"));
    EXPECT_NE(pseudonym(U"taro"), pseudonym(U"taro "));
}

TEST(DateTime, IsoTextsAsUtc)
{
    // A text with no offset is read as +09:00, so 09:00:00 becomes 00:00:00Z. A date alone is
    // local midnight, so 2024-04-01 becomes 2024-03-31T15:00:00Z. Fractions of a second are
    // dropped: 09:00 at -05:30 gives 14:30:00Z.
    const std::pair<std::u32string, std::optional<std::string>> cases[] = {
        {U"2024-04-01T09:00:00", "2024-04-01T00:00:00Z"},
        {U"2024-04-01T09:00:00+00:00", "2024-04-01T09:00:00Z"},
        {U"2024-04-01T09:00:00Z", "2024-04-01T09:00:00Z"},
        {U"2024-04-01T09:00:00.987654-05:30", "2024-04-01T14:30:00Z"},
        {U"2024-04-01 08:30", "2024-03-31T23:30:00Z"},
        {U"2024-04-01T10", "2024-04-01T01:00:00Z"},
        {U"2024-04-01", "2024-03-31T15:00:00Z"},
        {U"2024-01-01T05:00:00+0100", "2024-01-01T04:00:00Z"},
        {U"2024-02-29T12:00:00", "2024-02-29T03:00:00Z"},
        {U"2023-02-29T12:00:00", std::nullopt},
        {U"2024-13-01", std::nullopt},
        {U"2024-04-01T24:00:00", std::nullopt},
        {U"2024-04-01T09:00:00+24:00", std::nullopt},
        {U"2024/04/01", std::nullopt},
        // The basic form; years the package cannot hold once in UTC.
        {U"20240401T090000", "2024-04-01T00:00:00Z"},
        {U"20240401T0900+0000", "2024-04-01T09:00:00Z"},
        {U"20240401", "2024-03-31T15:00:00Z"},
        {U"0000-01-01T00:00", std::nullopt},
        {U"0001-01-01T09:00", "0001-01-01T00:00:00Z"},
        {U"0001-01-01T08:59", std::nullopt},
        {U"9999-12-31T23:59:59-12:00", std::nullopt},
        {U"9999-12-31T23:59:59", "9999-12-31T14:59:59Z"},
        {U"昨日", std::nullopt},
        {U"", std::nullopt},
    };
    for (const auto& [text, utc] : cases) {
        SCOPED_TRACE(zelto::common::to_utf8(text));
        EXPECT_EQ(iso_to_utc_text(text), utc);
    }
}

TEST(CoreProperties, WrittenFromTheForm)
{
    Form frm;
    frm.document_title = U"売買契約書";
    frm.document_style = U"k";
    frm.version_number = U"第2版";
    frm.content_status = U"草稿";
    frm.created_time = U"2024-04-01T09:00:00";
    // A modified time that is not a date is expected to be replaced by the current time passed in.
    frm.modified_time = U"いつか";
    ooxml::Document ms_doc;
    // A fixed current time of 2025-01-02 03:00 UTC, floored to whole seconds, makes the modified
    // time and the identifier's stamp predictable.
    const auto now = std::chrono::sys_days(std::chrono::year(2025) / 1 / 2) + std::chrono::hours(3);
    write_property(ms_doc, frm, std::chrono::floor<std::chrono::seconds>(now));

    const ooxml::CoreProperties& core = ms_doc.core_properties();
    const std::u32string who = zelto::common::to_u32(user_pseudonym() + "@" + host_pseudonym());
    EXPECT_EQ(core.title, U"売買契約書");
    EXPECT_EQ(core.category, U"（契約）");
    EXPECT_EQ(core.version, U"第2版");
    EXPECT_EQ(core.content_status, U"草稿");
    EXPECT_EQ(core.created, U"2024-04-01T00:00:00Z");
    EXPECT_EQ(core.modified, U"2025-01-02T03:00:00Z");
    // The identifier joins the program version, the user@host pseudonyms and the time of writing,
    // separated by semicolons.
    EXPECT_EQ(core.identifier, U"zelto(" + zelto::common::to_u32(ZELTO_VERSION) + U");" + who + U";2025-01-02T03:00:00Z");
    EXPECT_EQ(core.creator, who + U" (zelto " + zelto::common::to_u32(ZELTO_VERSION) + U")");
}

TEST(CoreProperties, CategoryByDocumentStyle)
{
    const std::pair<std::u32string, std::u32string> cases[] = {
        {U"n", U"（普通）"}, {U"k", U"（契約）"}, {U"j", U"（条文）"}};
    for (const auto& [style, category] : cases) {
        Form frm;
        frm.document_style = style;
        ooxml::Document ms_doc;
        // A zero time is enough here, since only the category is checked.
        write_property(ms_doc, frm, std::chrono::sys_seconds{});
        EXPECT_EQ(ms_doc.core_properties().category, category);
    }
}

} // namespace
