/*
 * Checks the inline reader by writing dialect text through InlineFixture and comparing the run
 * descriptions it returns with expected strings, one table of cases per kind of marker.
 * expect_runs builds a fresh fixture for every case, so nothing one case leaves open reaches the
 * next. The tests that build one fixture themselves depend on the opposite: footnote numbers, open
 * bold or deletions, and character spacing stay in the fixture from one write to the next. The
 * last two tests check only that very deep nesting and random marker mixtures are read without
 * failing.
 */
#include "inline_runs.hpp"

#include <gtest/gtest.h>

#include <random>

using inline_runs::InlineFixture;
using zelto::md2docx::InlineMode;

namespace {

// One case: the source text, and the descriptions of the runs it must produce, in order, in the
// form that inline_runs::describe_runs builds.
struct InlineCase {
    std::u32string text;
    std::vector<std::string> runs;
};

// Each case gets its own InlineFixture, so a marker that one case leaves open cannot change the
// runs of a later case. A failing case prints its source text converted to UTF-8.
void expect_runs(const std::vector<InlineCase>& cases, InlineMode mode = InlineMode::normal)
{
    for (const auto& c : cases) {
        InlineFixture fixture;
        EXPECT_EQ(fixture.write(c.text, mode), c.runs) << zelto::common::to_utf8(c.text);
    }
}

// The last two cases show that a marker with nothing visible between its characters still splits
// the text into two runs. In "x**y" nothing closes the bold, so it lasts to the end of the text.
TEST(InlineReader, Toggles)
{
    expect_runs({
        {U"a**b**c", {"a", "b [b]", "c"}},
        {U"*a*", {"a [i]"}},
        {U"***a**b", {"a [b,i]", "b [i]"}},
        {U"~~a~~", {"a [strike]"}},
        {U"[|枠|]外", {"枠 [bdr=single]", "外"}},
        {U"`code`", {"code [font=ＭＳ ゴシック/ＭＳ ゴシック]"}},
        {U"x*<>*y", {"x", "y"}},
        {U"x**y", {"x", "y [b]"}},
    });
}

// Sizes are in half points, so the default is 24 and "@18@" gives 36. In "--a---b", the three
// hyphens close the two-hyphen size and leave one hyphen as text. "<>" is an empty marker that
// lets ">>" start right after it, so "x<>>>y" opens the narrow width, while in "x<>>y" a single
// ">" is left as text.
TEST(InlineReader, SizesAndWidths)
{
    expect_runs({
        {U"--small--", {"small [sz=19]"}},
        {U"---tiny---", {"tiny [sz=14]"}},
        {U"++big++", {"big [sz=29]"}},
        {U"+++huge+++", {"huge [sz=34]"}},
        {U"--a---b", {"a [sz=19]", "-b"}},
        {U"++a+++b", {"a [sz=29]", "+b"}},
        {U"@18@big@18@x", {"big [sz=36]", "x"}},
        {U"@0@x", {"x"}},
        {U"<<wide>>", {"wide [w=120]"}},
        {U"<<<>wide>>", {"wide [w=120]"}},
        {U">>narrow<<", {"narrow [w=80]"}},
        {U"<<<very>>>", {"very [w=140]"}},
        {U">>>very<<<", {"very [w=60]"}},
        {U">>a<<<b", {"a [w=80]", "<b"}},
        {U"<<a>>>b", {"a [w=120]", ">b"}},
        {U"x<>>>y", {"x", "y [w=80]"}},
        {U"x<>>y", {"x>y"}},
    });
}

// A hex colour is taken only in upper case, so "^f00^" stays text. A named colour or highlight is
// closed by its own name or by another name for the same colour, as "_R_" and "_red_" are.
// "_a120_" is no highlight, even though "^a120^" is a colour. "_==_" names no underline style and
// stays text, and underscores inside a plain word are never markers.
TEST(InlineReader, ColoursHighlightsUnderlines)
{
    expect_runs({
        {U"^^white^^", {"white [color=FFFFFF]"}},
        {U"^f00^x", {"^f00^x"}},
        {U"^F00^x", {"x [color=FF0000]"}},
        {U"^R^x^R^y", {"x [color=FF0000]", "y"}},
        {U"^a120^x", {"x [color=00B200]"}},
        {U"^123456^x", {"x [color=123456]"}},
        {U"_R_x_red_y", {"x [hl=red]", "y"}},
        {U"_DB_x", {"x [hl=darkBlue]"}},
        {U"_a120_x", {"_a120_x"}},
        {U"__x__", {"x [u=single]"}},
        {U"_=_x", {"x [u=double]"}},
        {U"_==_x", {"_==_x"}},
        {U"_$_x", {"x [u=words]"}},
        {U"_..-#_x", {"x [u=dashDotDotHeavy]"}},
        {U"_~=_x", {"x [u=wavyDouble]"}},
        {U"_-+#_x", {"x [u=dashLongHeavy]"}},
        {U"my_var_name", {"my_var_name"}},
    });
}

// "@name@" is closed by the same name. "a / b" sets the ASCII and East Asian fonts in that order,
// and "=" puts the East Asian font in the ASCII slot as well. Circled numbers get the mincho font
// without any marker, as one run apart from the text that follows.
TEST(InlineReader, Fonts)
{
    expect_runs({
        {U"@ＭＳ ゴシック@g@ＭＳ ゴシック@m", {"g [font=ＭＳ ゴシック/ＭＳ ゴシック]", "m"}},
        {U"@Arial / ＭＳ ゴシック@g", {"g [font=Arial/ＭＳ ゴシック]"}},
        {U"@ = / ＭＳ ゴシック@g", {"g [font=ＭＳ ゴシック/ＭＳ ゴシック]"}},
        {U"①②x", {"①② [font=ＭＳ 明朝/ＭＳ 明朝]", "x"}},
        {U"㉑㊿", {"㉑㊿ [font=ＭＳ 明朝/ＭＳ 明朝]"}},
    });
}

// An ideograph followed by a number and ";" becomes the ideograph plus the selector U+E0100 +
// number: 1 gives U+E0101 and 239 gives U+E01EF. 240 is out of range and stays text. The default
// font for such a sequence gives way to an explicit font marker. Ideographs from the extension
// blocks and the compatibility block also count.
TEST(InlineReader, VariationSequences)
{
    expect_runs({
        {U"葛1;城", {"葛\U000E0101 [font=IPAmj明朝/IPAmj明朝]", "城"}},
        {U"葛0;", {"葛\U000E0100 [font=IPAmj明朝/IPAmj明朝]"}},
        {U"葛239;", {"葛\U000E01EF [font=IPAmj明朝/IPAmj明朝]"}},
        {U"葛240;", {"葛240;"}},
        {U"\\葛1;", {"葛1;"}},
        {U"@游明朝@葛1;", {"葛\U000E0101 [font=游明朝/游明朝]"}},
        // Only an ideograph takes a selector.
        {U"step1;", {"step1;"}},
        {U"あ1;", {"あ1;"}},
        {U"\U00020BB71;", {"\U00020BB7\U000E0101 [font=IPAmj明朝/IPAmj明朝]"}},
        {U"\uFA111;", {"\uFA11\U000E0101 [font=IPAmj明朝/IPAmj明朝]"}},
        {U"\u34001;", {"\u3400\U000E0101 [font=IPAmj明朝/IPAmj明朝]"}},
    });
}

// A reading gets size 12 in half points, and a ruby with an empty reading stays text. "<n>" writes
// full-width spaces whose width is n × 100 percent: 2 gives 200 and 0.5 gives 50. 12 is written as
// two spaces at 500 plus one at 200. An open "<<" scales a space's width: 200 × 1.2 gives 240.
// "<0>" writes nothing but still splits the runs.
TEST(InlineReader, RubyAndSpaces)
{
    expect_runs({
        {U"<東京/とうきょう>へ", {"ruby(東京/とうきょう) rt [sz=12] align=center", "へ"}},
        {U"**<東京/とうきょう>", {"ruby(東京/とうきょう) [b] rt [b,sz=12] align=center"}},
        {U"<東京/>", {"<東京/>"}},
        {U"<2>", {"\u3000 [w=200]"}},
        {U"< 0.5 >", {"\u3000 [w=50]"}},
        {U"<12>", {"\u3000\u3000 [w=500]", "\u3000 [w=200]"}},
        {U"<<x<2>", {"x [w=120]", "\u3000 [w=240]"}},
        {U"a<0>b", {"a", "b"}},
    });
}

// Scripts nest, and each level sets its own vertical alignment. Braces balanced inside a script
// are kept as text, as "{y}" is. An unclosed "_{" stays text. Both forms of break become a line
// break inside one run, and "\[...\]" writes a formula between runs.
TEST(InlineReader, ScriptsBreaksAndMath)
{
    expect_runs({
        {U"x^{2}", {"x", "2 [va=superscript]"}},
        {U"H_{2}O", {"H", "2 [va=subscript]", "O"}},
        {U"x^{a_{b}c}d", {"x", "a [va=superscript]", "b [va=subscript]", "c [va=superscript]", "d"}},
        {U"x^{**b**}", {"x", "b [b,va=superscript]"}},
        {U"x^{{y}}", {"x", "{y} [va=superscript]"}},
        {U"x_{open", {"x", "_{open"}},
        {U"a<br>b<br/>c", {"a\nb\nc"}},
        {U"a\\<br>b", {"a<br>b"}},
        {U"a\\[x^2\\]b", {"a", "math(sSup(e(\"x\") sup(\"2\")))", "b"}},
        // The formula's italic is its own; the sentence's is the same after it.
        {U"*a\\[x\\]b", {"a [i]", "math(\"x\")", "b [i]"}},
    });
}

// A backslash escapes only the next character, so "\**a" writes one star and leaves the second to
// open italic. The "//" after a URL scheme is no italic, but a later "//", as in "x.jp//y", opens
// italic again.
TEST(InlineReader, EscapesAndAddresses)
{
    expect_runs({
        {U"\\\\", {"\\"}},
        {U"\\*a", {"*a"}},
        {U"\\**a", {"*", "a [i]"}},
        {U"a\\\\**b**", {"a\\", "b [b]"}},
        {U"\\<>", {"<>"}},
        {U"\\__x__", {"__x"}},
        {U"http://example.com/a", {"http://example.com/a"}},
        {U"see https://x.jp//y//", {"see https://x.jp", "y [i]"}},
        {U"//text//", {"text [i]"}},
        {U"1//2", {"1", "2 [i]"}},
    });
}

// "+>" inside an open deletion ends the deletion, and the text after it carries no change. A "<-"
// with nothing open is dropped. A ruby inside a deletion marks both its base and its reading as
// deleted.
TEST(InlineReader, TrackedChanges)
{
    expect_runs({
        {U"a->b<-c", {"a", "b [del]", "c"}},
        {U"a+>b<+c", {"a", "b [ins]", "c"}},
        {U"->a+>b", {"a [del]", "b"}},
        {U"<-a", {"a"}},
        {U"+>**b**<+", {"b [b,ins]"}},
        {U"-><東京/とうきょう><-", {"ruby(東京/とうきょう) [del] rt [sz=12,del] align=center"}},
    });
}

TEST(InlineReader, FootnoteReferencesShareNumbers)
{
    // One fixture, so all three writes share the same footnote numbers. The same label always gets
    // the same number, and the number is written as a superscript run.
    InlineFixture fixture;
    EXPECT_EQ(fixture.write(U"甲[^a]乙[^a]"), (std::vector<std::string>{"甲", "1） [va=superscript]", "乙",
                                                                    "1） [va=superscript]"}));
    // number_of gives the unseen label "c" number 2, which is why "b" in the next write gets 3
    // while "a" keeps 1.
    EXPECT_EQ(fixture.footnotes.number_of(U"c"), 2);
    EXPECT_EQ(fixture.write(U"^{x[^b]}y[^a]"),
              (std::vector<std::string>{"x [va=superscript]", "3） [va=superscript]", "y", "1） [va=superscript]"}));
    // A space after "[^" makes no reference, and an escaped "[" keeps the whole reference as text.
    EXPECT_EQ(fixture.write(U"[^ a]\\[^a]"), (std::vector<std::string>{"[^ a]", "[^a]"}));
}

// In footer mode, n, N and M become the PAGE, SECTIONPAGES and NUMPAGES fields, and each field
// takes the run properties that are open. "^M^N" reads "^M^" as a colour name and N as a field.
// The last call runs in normal mode, where the same letters stay text.
TEST(InlineReader, FooterPageNumbers)
{
    expect_runs(
        {
            {U"- n -", {"- ", "field(PAGE)", " -"}},
            {U"n/N", {"field(PAGE)", "/", "field(SECTIONPAGES)"}},
            {U"M", {"field(NUMPAGES)"}},
            {U"**n**", {"field(PAGE) [b]"}},
            {U"\\n", {"n"}},
            {U"@Century@n", {"field(PAGE) [font=Century/Century]"}},
            {U"Page", {"Page"}},
            // Letters of a marker's own syntax are no page fields.
            {U"^green^n^green^", {"field(PAGE) [color=00FF00]"}},
            {U"^M^N", {"field(SECTIONPAGES) [color=FF00FF]"}},
            {U"_cyan_x_cyan_n", {"x [hl=cyan]", "field(PAGE)"}},
            {U"<本/ほn>n", {"ruby(本/ほn) rt [sz=12] align=center", "field(PAGE)"}},
            {U"<Nn/よみ>", {"ruby(Nn/よみ) rt [sz=12] align=center"}},
            // A name that is none, or an escaped opener, leaves the letters fields.
            {U"^n^", {"^", "field(PAGE)", "^"}},
            {U"\\^green^", {"^gree", "field(PAGE)", "^"}},
            {U"<n>", {"<", "field(PAGE)", ">"}},
        },
        InlineMode::footer);
    expect_runs({{U"- n -", {"- n -"}}});
}

TEST(InlineReader, StateCarriesOver)
{
    // The fixture's state outlives each write. Bold opened in one paragraph lasts into the next
    // until "**" closes it, and a deletion carries on in the same way. After "<-" the state is
    // back to no change.
    InlineFixture fixture;
    fixture.write(U"**開く");
    EXPECT_EQ(fixture.write(U"続き**終わり"), (std::vector<std::string>{"続き [b]", "終わり"}));
    fixture.write(U"->消す");
    EXPECT_EQ(fixture.write(U"まだ<-"), (std::vector<std::string>{"まだ [del]"}));
    EXPECT_EQ(fixture.state.track_changes, zelto::md2docx::TrackChange::none);
}

TEST(InlineReader, CharacterSpacing)
{
    InlineFixture fixture;
    // The spacing is in twentieths of a point and scales with the 12 pt character: 0.5 × 12 × 20 =
    // 120, and -0.1 × 12 × 20 = -24.
    fixture.state.char_spacing = 0.5;
    EXPECT_EQ(fixture.write(U"字"), (std::vector<std::string>{"字 [sp=120]"}));
    fixture.state.char_spacing = -0.1;
    EXPECT_EQ(fixture.write(U"字"), (std::vector<std::string>{"字 [sp=-24]"}));
}

} // namespace

namespace {

TEST(InlineReader, DeepScriptsAreWrittenWithoutExhaustingTheStack)
{
    InlineFixture fixture;
    // Each level adds "^{" and a closing "}", so the source is 4 × 20000 + 2 characters long. The
    // reader must handle this without recursing once per level.
    const size_t depth = 20000;
    std::u32string text = U"x";
    for (size_t i = 0; i < depth; ++i)
        text += U"^{";
    text += U"y";
    text += std::u32string(depth, U'}');
    auto runs = fixture.write(text);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], "x");
    // The innermost scripts stay as written, still balanced, in superscript.
    const std::string suffix = " [va=superscript]";
    ASSERT_TRUE(runs[1].ends_with(suffix));
    std::string inner = runs[1].substr(0, runs[1].size() - suffix.size());
    // Every "^{" is two characters, so half of y's position is the number of levels kept as text.
    size_t opened = inner.find('y') / 2;
    EXPECT_GT(opened, 0u);
    EXPECT_EQ(inner, [&] {
        std::string expected;
        for (size_t i = 0; i < opened; ++i)
            expected += "^{";
        return expected + "y" + std::string(opened, '}');
    }());
}

// Any mixture of marker characters is read without failing; text without
// markers comes out as it is.
TEST(InlineReader, AnyMixtureOfMarkerCharacters)
{
    // Every marker character of the dialect is in the alphabet, together with footer letters, a
    // digit, an ideograph, a circled number, a line break and a space. The fixed seed makes every
    // run of the test use the same texts.
    const std::u32string alphabet = U"*/^-<>+~[|]_{}`@\\;!()n1ａ葛①\n ";
    std::mt19937 random(20240401);
    for (int round = 0; round < 2000; ++round) {
        std::u32string text;
        size_t length = random() % 40;
        for (size_t i = 0; i < length; ++i)
            text.push_back(alphabet[random() % alphabet.size()]);
        // Both modes share one fixture, so whatever state the normal write leaves open is carried
        // into the footer write.
        InlineFixture fixture;
        for (auto mode : {InlineMode::normal, InlineMode::footer})
            EXPECT_NO_THROW(fixture.write(text, mode)) << zelto::common::to_utf8(text);
    }
    InlineFixture fixture;
    // Full-width letters, ideographs and ASCII punctuation with no marker come back as one plain
    // run.
    EXPECT_EQ(fixture.write(U"甲ａ乙 x.y, z"), std::vector<std::string>{"甲ａ乙 x.y, z"});
}

} // namespace
