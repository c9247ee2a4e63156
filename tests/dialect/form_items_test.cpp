/*
 * Checks the FORM_ITEMS table of form-item specs and the lookups built on it. It tests that names
 * and keys never collide, that every item with an option has help text for both converters and a
 * short letter of its own, that each group remark is a header comment line, and that lookup by
 * name or key is exact.
 */
#include "dialect/form_items.hpp"

#include "common/utf.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace zelto::dialect;

namespace {

TEST(FormItems, NamesAndKeysAreUniqueAndKeysHaveThreeCharacters)
{
    // Names and keys share one set, so a key equal to any name or any other key also fails its
    // insert.
    std::set<std::u32string_view> keys;
    for (const FormItemSpec& spec : FORM_ITEMS) {
        SCOPED_TRACE(zelto::common::to_utf8(spec.name));
        EXPECT_EQ(spec.key.size(), 3u);
        EXPECT_TRUE(keys.insert(spec.name).second);
        EXPECT_TRUE(keys.insert(spec.key).second);
    }
    EXPECT_EQ(FORM_ITEMS.size(), 23u);
}

TEST(FormItems, OptionLettersAreUniqueForEachConverter)
{
    // Seeded with "-h" and "-v" so that no form item's short option may reuse either of them.
    std::set<std::string_view> letters = {"-h", "-v"};
    size_t options = 0;
    for (const FormItemSpec& spec : FORM_ITEMS) {
        if (!spec.has_option())
            continue;
        ++options;
        for (Converter converter : {Converter::md2docx, Converter::docx2md})
            EXPECT_FALSE(spec.help_of(converter).empty());
        if (!spec.option.short_name.empty()) {
            EXPECT_TRUE(letters.insert(spec.option.short_name).second) << spec.option.short_name;
        }
    }
    // 21 of the 23 items carry an option, so exactly two have none.
    EXPECT_EQ(options, 21u);
}

TEST(FormItems, EachGroupOfTheHeaderStartsWithARemark)
{
    // The first item must carry a remark, because the header opens its first group with it.
    EXPECT_FALSE(FORM_ITEMS.front().remark.empty());
    for (const FormItemSpec& spec : FORM_ITEMS) {
        if (!spec.remark.empty()) {
            EXPECT_TRUE(spec.remark.starts_with(U"# ")) << zelto::common::to_utf8(spec.name);
        }
    }
}

TEST(FormItems, FoundByEitherKeyExactly)
{
    EXPECT_EQ(find_form_item(U"font_size"), FormItem::font_size);
    EXPECT_EQ(find_form_item(U"文字サ"), FormItem::font_size);
    EXPECT_EQ(find_form_item(U"更新時"), FormItem::modified_time);
    // Lookup is exact: a change of case or a dropped underscore gives nullopt.
    EXPECT_EQ(find_form_item(U"Font_Size"), std::nullopt);
    EXPECT_EQ(find_form_item(U"fontsize"), std::nullopt);
}

TEST(FormItems, ConvertersDifferOnlyWhereTheyShould)
{
    EXPECT_EQ(spec_of(FormItem::page_number).rule_of(Converter::md2docx), SetterRule::page_format_or_none);
    EXPECT_EQ(spec_of(FormItem::page_number).rule_of(Converter::docx2md), SetterRule::page_format);
    EXPECT_EQ(spec_of(FormItem::content_status).help_of(Converter::md2docx), "文書の状態");
    EXPECT_EQ(spec_of(FormItem::content_status).help_of(Converter::docx2md), "書面の状態");
}

} // namespace
