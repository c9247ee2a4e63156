/*
 * Tests the pass that evaluates "{{ ... }}" scripts inside Markdown lines: assignments, exact
 * integers and doubles, strings, print options, levels, deletion markers, and the limits on time
 * and printed size. Each case splits its input with lines_of, runs run_scripts over all lines at
 * once, and compares the joined line texts and gathered warnings with what is expected. An
 * evaluation that fails leaves the mark 〓 and a warning for its cause. An undefined name or an
 * expression that cannot be read leaves its source text in place.
 */
#include "zelto_md2docx/scripts/script_pass.hpp"

#include "lines_of.hpp"

#include "common/utf.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zelto::md2docx::run_scripts;

namespace {

// Shared by every case that reads x before any assignment.
const std::u32string undefined_x = U"※ 警告: 「x」という変数は未定義です";

struct ScriptCase {
    std::u32string input;
    std::u32string text;
    // Defaults to empty, so cases without warnings give only input and text.
    std::vector<std::u32string> warnings = {};
};

struct Ran {
    std::u32string text;
    std::vector<std::u32string> warnings;
};

// The lines' texts joined by "|" (the input's line feeds), and the warnings of all lines in order.
Ran ran(std::u32string_view input)
{
    // lines_of gives one line more than the input's lines: "20||" in the level test has three
    // parts for three input lines. The loop leaves that last line out, and writing the test as i +
    // 1 < size keeps an empty vector from underflowing.
    auto lines = lines_of(input);
    run_scripts(lines);
    Ran result;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (i > 0)
            result.text += U"|";
        result.text += lines[i].text;
        result.warnings.insert(result.warnings.end(), lines[i].warning_messages.begin(),
                               lines[i].warning_messages.end());
    }
    return result;
}

void expect_cases(const std::vector<ScriptCase>& cases)
{
    for (const auto& c : cases) {
        // Compared as UTF-8 so a failure prints readable text, with the input as context.
        const Ran result = ran(c.input);
        EXPECT_EQ(zelto::common::to_utf8(result.text), zelto::common::to_utf8(c.text))
            << zelto::common::to_utf8(c.input);
        EXPECT_EQ(result.warnings, c.warnings) << zelto::common::to_utf8(c.input);
    }
}

TEST(Scripts, StatementsAndVariables)
{
    // A bare expression without print, or print without parentheses, is refused as a whole. An
    // undefined name is left as written and warned once per use, so "str(1) + str(2)" warns twice.
    expect_cases({
        {U"a{{ x = 3; print(x * 2) }}b", U"a6b"},
        {U"{{ print(x) }}{{ x = 1 }}", U"x", {undefined_x}},
        {U"{{x=1}}{{ x += 2; print(x) }}", U"3"},
        {U"{{x=10}}{{ x -= 2 + 3; print(x) }}", U"5"},
        {U"{{x=10}}{{ x *= 2 + 3; print(x) }}", U"50"},
        {U"{{x=10}}{{ x /= 4; print(x) }}", U"2.5"},
        {U"{{x=10}}{{ x %= 4; print(x) }}", U"2"},
        {U"{{ print(str(12)) }}", U"12"},
        {U"{{ print(str(1) + str(2)) }}", U"str(1) + str(2)", {U"※ 警告: 「str」という変数は未定義です",
                                                              U"※ 警告: 「str」という変数は未定義です"}},
        {U"{{ ; ;x=1;; print(x); }}", U"1"},
        {U"{{ print(pi) }} {{ print(e) }}", U"3.141592653589793 2.718281828459045"},
        {U"{{ 3 + 4 }}", U"", {U"※ 警告: 「3 + 4」は不正なスクリプトです"}},
        {U"{{ print 3 }}", U"", {U"※ 警告: 「print 3」は不正なスクリプトです"}},
        {U"{{ x //= 2 }}", U"", {U"※ 警告: 「x //= 2」は不正なスクリプトです"}},
        {U"{{ 1x = 2 }}", U"", {U"※ 警告: 「1x = 2」は不正なスクリプトです"}},
        // A final hard line break belongs to the line, not to the script.
        {U"{{ x = 2; print(x)  ", U"2"},
        // Values are numbers, not texts, when read again: 10.0^16 is written
        // "1e+16" but doubles to 2e+16.
        {U"{{ x = 10.0^16; print(x); print(' '); print(x*2) }}", U"1e+16 2e+16"},
    });
}

TEST(Scripts, Operators)
{
    // Division always gives a double, so 6/3 is 2.0. Floor division and % round toward minus
    // infinity: -7//2 is -4 and -7%3 is 2. ^ and ** are both power and group from the right, so
    // 2^3^2 is 2^9 = 64, while -2^2 gives 4. Commas between digits group them, and integers stay
    // exact past 64 bits, as 2^100 shows.
    expect_cases({
        {U"{{ print(7/2) }}", U"3.5"},
        {U"{{ print(6/3) }}", U"2.0"},
        {U"{{ print(7//2) }}", U"3"},
        {U"{{ print(-7//2) }}", U"-4"},
        {U"{{ print(7//-2) }}", U"-4"},
        {U"{{ print(7.5//2) }}", U"3.0"},
        {U"{{ print(-7%3) }}", U"2"},
        {U"{{ print(7%-3) }}", U"-2"},
        {U"{{ print(-7.5%2) }}", U"0.5"},
        {U"{{ print(2+3) }} {{ print(2.5+3) }} {{ print(-2+-3) }}", U"5 5.5 -5"},
        {U"{{ print(2-3) }} {{ print(2-0.5) }} {{ print(5-3-1) }}", U"-1 1.5 1"},
        {U"{{ print(2*3) }} {{ print(2*1.5) }} {{ print(2*-3) }}", U"6 3.0 -6"},
        {U"{{ print(2^10) }} {{ print(2**10) }} {{ print(2^-1) }} {{ print(4^0.5) }}", U"1024 1024 0.5 2.0"},
        {U"{{ print(2^3^2) }}", U"64"},
        {U"{{ print(1-2^2) }} {{ print(-2^2) }} {{ print(1+2*3) }} {{ print((1+2)*3) }}", U"-3 4 7 9"},
        {U"{{ print(2*3^2) }} {{ print(8/2*4) }} {{ print(10-4+3) }} {{ print(7%4*2) }}", U"18 16.0 9 6"},
        {U"{{ print(1,234,567 + 1) }}", U"1234568"},
        {U"{{ print(.5+0) }} {{ print(.5) }}", U"0.5 0.5"},
        {U"{{ print(0.1+0.2) }}", U"0.30000000000000004"},
        {U"{{ print(2^100) }}", U"1267650600228229401496703205376"},
        {U"{{ print(99999999999999999999 * 99999999999999999999) }}", U"9999999999999999999800000000000000000001"},
        {U"{{ print(10.0^16) }} {{ print(1/100000) }} {{ print(1/10000) }}", U"1e+16 1e-05 0.0001"},
        {U"{{ print(int(7.9)) }} {{ print(int(-7.9)) }} {{ print(int(7/2)+1) }}", U"7 -7 4"},
        {U"{{ x = 5; print(-x) }}", U"-5"},
    });
}

TEST(Scripts, StringsAndText)
{
    // Strings take either quote and "\n" escapes. Adding a string to a number, or writing two
    // numbers with no operator, leaves the source text. int of a non-number prints nothing and
    // warns.
    expect_cases({
        {U"{{ print('ab' + 'cd') }}", U"abcd"},
        {U"{{ print(\"ab\" + 'cd') }}", U"abcd"},
        {U"{{ s = 'x'; s += 'y'; print(s + s) }}", U"xyxy"},
        {U"{{ print('a\\nb') }}", U"a\nb"},
        {U"{{ print(\"1+1\") }}", U"1+1"},
        {U"{{ print('a' + 1) }}", U"'a' + 1"},
        {U"{{ print(int('a')) }}", U"", {U"※ 警告: 「'a'」を整数にできません"}},
        {U"{{ print(x + 1) }}", U"x + 1", {undefined_x}},
        {U"{{ print(3 3) }}", U"3 3"},
        {U"{{ y = x; print(y) }}", U"x", {undefined_x}},
    });
}

TEST(Scripts, ErrorsGiveTheMarkAndAWarning)
{
    // The mark spreads through later arithmetic and through variables, but only the first cause is
    // warned. "1e5" is no exponent: "e5" is read as a name. A print option other than those in
    // PrintOptions is warned about and the value printed plain.
    expect_cases({
        {U"{{ print(1/0) }}", U"〓", {U"※ 警告: 「1/0」はゼロで割っています"}},
        {U"{{ print(1//0) }}{{ print(1%0) }}{{ print(1.5/0.0) }}", U"〓〓〓",
         {U"※ 警告: 「1//0」はゼロで割っています", U"※ 警告: 「1%0」はゼロで割っています",
          U"※ 警告: 「1.5/0.0」はゼロで割っています"}},
        {U"{{ print(0^-1) }}", U"〓", {U"※ 警告: 「0^-1」はゼロの負数乗です"}},
        {U"{{ print((-8)^0.5) }}", U"〓", {U"※ 警告: 「(-8)^0.5」は負数の小数乗です"}},
        // The mark takes over the whole expression; only its cause is warned about.
        {U"{{ x = 1/0; print(x + 1) }}", U"〓", {U"※ 警告: 「1/0」はゼロで割っています"}},
        {U"{{ print(2 * (1/0) + 3) }}", U"〓", {U"※ 警告: 「1/0」はゼロで割っています"}},
        {U"{{ print(int(1/0)) }}", U"〓", {U"※ 警告: 「1/0」はゼロで割っています"}},
        // Exact powers are refused beyond 100,000 digits, doubles beyond their range.
        {U"{{ print(10^100000) }}", U"〓", {U"※ 警告: 「10^100000」は大きすぎて計算できません"}},
        {U"{{ print(9^(9^9)) }}", U"〓", {U"※ 警告: 「9^(9^9)」は大きすぎて計算できません"}},
        {U"{{ print(1 + (10^99999 * 10)) }}", U"〓", {U"※ 警告: 「10^99999 * 10」は大きすぎて計算できません"}},
        {U"{{ print(9^99999999999999999999) }}", U"〓",
         {U"※ 警告: 「9^99999999999999999999」は大きすぎて計算できません"}},
        {U"{{ print(10.0^400) }}", U"〓", {U"※ 警告: 「10.0^400」は大きすぎて計算できません"}},
        {U"{{ print(1e5) }}", U"1e5", {U"※ 警告: 「e5」という変数は未定義です"}},
        {U"{{ print(1, '5') }}", U"1", {U"※ 警告: 「5」は不正なオプションです"}},
    });
    // 10^99999 has exactly 100,000 digits and is still computed.
    EXPECT_EQ(ran(U"{{ print(10^99999) }}").text.size(), 100000u);
}

TEST(Scripts, PrintOptions)
{
    // '3' groups by thousands, and '4' uses 万, 億, 兆 and 京 with zero-padded groups of four. With
    // '4s', 100000000 prints 1億, its zero groups dropped. With '4-', 120000000 prints 1億2000万, the
    // trailing 0000 dropped. Negative numbers, doubles in exponent form and strings are printed
    // unchanged.
    expect_cases({
        {U"{{ print(1234567, '3') }}", U"1,234,567"},
        {U"{{ print(1234567.5, \"3\") }}", U"1,234,567.5"},
        {U"{{ print(123, '3') }}", U"123"},
        {U"{{ print(2^70, '3') }}", U"1,180,591,620,717,411,303,424"},
        {U"{{ print(123456789, '4') }}", U"1億2345万6789"},
        {U"{{ print(12345678901234567, '4') }}", U"1京2345兆6789億0123万4567"},
        {U"{{ print(100000000, '4') }}", U"1億0000万0000"},
        {U"{{ print(100000000, '4s') }}", U"1億"},
        {U"{{ print(120000000, '4-') }}", U"1億2000万"},
        {U"{{ print(10000, '4s') }}", U"1万"},
        {U"{{ print(1000000000000, '4s') }}", U"1兆"},
        {U"{{ print(-1234567, '3') }}", U"-1234567"},
        {U"{{ print(10.0^16, '3') }}", U"1e+16"},
        {U"{{ print('1234', '3') }}", U"1234"},
    });
}

TEST(Scripts, LevelsFormulasAndLines)
{
    // Levels run lowest first across the whole input, and "{{ }}" runs before the numbered levels
    // shown here. In the third case x=2 runs first, then x=x*10 at level 3, then the print at
    // level 9, giving 20. A backslash escapes the opening braces, and a doubled backslash is
    // itself escaped, so the script after it still runs. Braces inside "\[ \]" are no script.
    expect_cases({
        {U"{2{ print(x) }2}{{ x=1 }}", U"1"},
        {U"{0{ x=1 }0}{1{ print(x) }1}", U"1"},
        {U"{9{ print(x) }9}\n{{ x=2 }}\n{3{ x=x*10 }3}", U"20||"},
        {U"{5{ print(1) }5}", U"1"},
        // A script left open runs to the end of its line.
        {U"{5{ print(1) }} ", U"", {U"※ 警告: 「print(1) }}」は不正なスクリプトです"}},
        {U"\\{{ print(1) }}", U"\\{{ print(1) }}"},
        {U"\\\\{{ print(1) }}", U"\\\\1"},
        {U"\\[ x^{{2}} \\] {1{ print(2) }1}", U"\\[ x^{{2}} \\] 2"},
        {U"\\[ x \\] {{ print(3) }}", U"\\[ x \\] 3"},
        // A script that goes on over lines runs line by line.
        {U"{{ x = 4;\nprint(x) }}", U"|4"},
    });
}

TEST(Scripts, DeletedScriptsPrintButChangeNothing)
{
    // A script between "->" and "<-" still prints, but its assignment is undone afterwards; one
    // between "+>" and "<+" keeps its assignment.
    expect_cases({
        {U"{{x=1}}->{{ x = 2; print(x) }}<-{{ print(x) }}", U"->2<-1"},
        {U"{{x=1}}->\n{{ x = 2 }}\n<-{{ print(x) }}", U"->||<-1"},
        {U"{{x=1}}+>{{ x = 2 }}<+{{ print(x) }}", U"+><+2"},
        // "--->" is no marker of a deletion.
        {U"{{x=1}}--->{{ x = 2 }}{{ print(x) }}", U"--->2"},
    });
}

TEST(Scripts, EachConversionStartsWithItsOwnVariables)
{
    // Each call to ran is a separate conversion, so the x set in the first is undefined in the
    // second.
    EXPECT_EQ(ran(U"{{ x = 1 }}").warnings.size(), 0u);
    EXPECT_EQ(ran(U"{{ print(x) }}").warnings, std::vector<std::u32string>{undefined_x});
}

TEST(Scripts, LongExpressionsStayLinear)
{
    // A hundred thousand additions must finish and sum exactly to 100001.
    std::u32string sum = U"{{ print(1";
    for (int i = 0; i < 100000; ++i)
        sum += U"+1";
    EXPECT_EQ(ran(sum + U") }}").text, U"100001");

    std::u32string nested = U"{{ print(" + std::u32string(100000, U'(') + U"1" + std::u32string(100000, U')') + U") }}";
    // 200,001 is the length of the nested expression itself, parentheses and all.
    EXPECT_EQ(ran(nested).text.size(), 200001u);

    // Forty doublings of 'ab' would reach 2^41 characters. The pass must warn yet go on, so the
    // later print(1) still gives 1.
    std::u32string doubling = U"{{ s = 'ab'";
    for (int i = 0; i < 40; ++i)
        doubling += U"; s = s + s";
    const Ran doubled = ran(doubling + U"; print(1) }}");
    EXPECT_EQ(doubled.text, U"1");
    EXPECT_FALSE(doubled.warnings.empty());
}

TEST(Scripts, PrintedTextIsBoundedInAll)
{
    // Half a million characters printed forty times: a level prints ten
    // million at most.
    std::u32string input = U"{{ s = 'ab'";
    // Eighteen doublings make 2^19 = 524,288 characters, so forty prints would pass twenty
    // million.
    for (int i = 0; i < 18; ++i)
        input += U"; s = s + s";
    input += U" }}";
    for (int i = 0; i < 40; ++i)
        input += U"{{ print(s) }}";
    const Ran printed = ran(input);
    // The extra 40 allows a mark for each print.
    EXPECT_LE(printed.text.size(), 10'000'000u + 40u);
    // The print that crosses the limit is replaced by the mark; the warning quotes that script's
    // text, spaces included.
    EXPECT_TRUE(printed.text.ends_with(U"〓")) << printed.text.size();
    ASSERT_FALSE(printed.warnings.empty());
    EXPECT_EQ(printed.warnings.front(), U"※ 警告: 「 print(s) 」は大きすぎて計算できません");
}

TEST(Scripts, UnreadableTextValuesStayBounded)
{
    // "x" is no number: each statement keeps x as its text with x put in,
    // twice, which would double it every time.
    std::u32string input = U"{{ x = 'a' / z";
    for (int i = 0; i < 40; ++i)
        input += U"; x = x / z / x";
    input += U" }}{{ print(x) }}";
    const Ran printed = ran(input);
    // Unbounded, the text would have reached 2^40 characters.
    EXPECT_LT(printed.text.size(), 200'000u);
    EXPECT_FALSE(printed.warnings.empty());
}

} // namespace

