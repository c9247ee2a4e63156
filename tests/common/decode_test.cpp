/*
 * Tests strict decoding by encoding name with decode_as, the list of accepted encoding names, and
 * decode_input's guessing on whole inputs. The sample text is repeated over many lines so
 * detection has enough to work on, and MessageCapture collects any warning the decoder writes.
 */
#include "common/decode.hpp"
#include "common/messages.hpp"

#include <gtest/gtest.h>

using namespace zelto::common;

namespace {

// "第１条　契約書の\作成について" in several encodings; repeated so the detector has enough to go on.
const std::u32string sample = U"第１条　契約書の\\作成について";
const std::string sjis = "\x91\xe6\x82\x50\x8f\xf0\x81\x40\x8c\x5f\x96\xf1\x8f\x91\x82\xcc\x5c\x8d\xec\x90\xac"
                         "\x82\xc9\x82\xc2\x82\xa2\x82\xc4";
const std::string euc = "\xc2\xe8\xa3\xb1\xbe\xf2\xa1\xa1\xb7\xc0\xcc\xf3\xbd\xf1\xa4\xce\x5c\xba\xee\xc0\xae"
                        "\xa4\xcb\xa4\xc4\xa4\xa4\xa4\xc6";
const std::string jis = "\x1b\x24\x42\x42\x68\x23\x31\x3e\x72\x21\x21\x37\x40\x4c\x73\x3d\x71\x24\x4e\x1b\x28"
                        "\x42\x5c\x1b\x24\x42\x3a\x6e\x40\x2e\x24\x4b\x24\x44\x24\x24\x24\x46\x1b\x28\x42";
// "第１条　①㈱Ⅰ\ 契約" in CP932: characters that plain Shift_JIS lacks.
const std::string cp932 = "\x91\xe6\x82\x50\x8f\xf0\x81\x40\x87\x40\x87\x8a\x87\x54\x5c\x20\x8c\x5f\x96\xf1";
const std::u32string cp932_text = U"第１条　①㈱Ⅰ\\ 契約";

// Adds a line feed after each copy; zero copies give an empty string.
std::string repeat_lines(const std::string& line, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += line + "\n";
    return out;
}

std::u32string repeat_lines(const std::u32string& line, int times)
{
    std::u32string out;
    for (int i = 0; i < times; ++i)
        out += line + U"\n";
    return out;
}

TEST(DecodeAs, StrictDecodingOfJapaneseEncodings)
{
    // The byte string labelled sjis must decode the same under CP932 as under the Shift_JIS
    // spellings.
    const std::pair<std::string, const std::string*> cases[] = {
        {"SHIFT_JIS", &sjis}, {"Shift-JIS", &sjis}, {"CP932", &sjis}, {"EUC-JP", &euc}, {"ISO-2022-JP", &jis},
    };
    for (const auto& [encoding, bytes] : cases)
        EXPECT_EQ(decode_as(*bytes, encoding), sample) << encoding;
}

TEST(DecodeAs, ShiftJisIsReadAsCp932WithBackslash)
{
    // Asking for SHIFT_JIS still decodes the characters only CP932 has, and keeps byte 0x5C as a
    // backslash.
    EXPECT_EQ(decode_as(cp932, "SHIFT_JIS"), cp932_text);
}

TEST(DecodeAs, InvalidBytesFail)
{
    // Each failure is an empty result rather than an exception: a bad Shift_JIS sequence, invalid
    // EUC-JP bytes, an unknown name and a cut-off UTF-8 sequence.
    EXPECT_FALSE(decode_as("\x81\x20", "SHIFT_JIS").has_value()); // lead byte without a trail byte
    EXPECT_FALSE(decode_as("\xff\xfe\xfd", "EUC-JP").has_value());
    EXPECT_FALSE(decode_as("abc", "NO-SUCH-ENCODING").has_value());
    EXPECT_FALSE(decode_as("\xe3\x81", "UTF-8").has_value());
}

TEST(AcceptedEncoding, Names)
{
    // Names match regardless of case, with the hyphen or underscore optional, but a space is
    // refused; Western, Chinese and empty names are refused.
    const std::pair<const char*, bool> cases[] = {
        {"UTF-8", true},       {"utf-16le", true},    {"SHIFT_JIS", true}, {"shift-jis", true},
        {"ShiftJIS", true},    {"CP932", true},       {"EUC-JP", true},    {"euc_jis_2004", true},
        {"EUCJP", true},       {"ISO-2022-JP", true}, {"iso2022jp", true}, {"ASCII", true},
        {"WINDOWS-1252", false}, {"ISO-8859-1", false}, {"GB18030", false}, {"", false},
        {"shift jis", false},
    };
    for (const auto& [name, accepted] : cases)
        EXPECT_EQ(is_accepted_encoding(name), accepted) << name;
}

struct InputCase {
    const char* name;
    std::string bytes;
    std::u32string text;
};

TEST(DecodeInput, SameTextFromEveryEncoding)
{
    const std::u32string expected = repeat_lines(sample, 20);
    const InputCase cases[] = {
        {"utf-8", repeat_lines(std::string("第１条　契約書の\\作成について"), 20), expected},
        {"shift_jis", repeat_lines(sjis, 20), expected},
        {"euc-jp", repeat_lines(euc, 20), expected},
        {"iso-2022-jp", repeat_lines(jis, 20), expected},
        {"cp932", repeat_lines(cp932, 20), repeat_lines(cp932_text, 20)},
    };
    for (const auto& c : cases) {
        MessageCapture capture;
        auto decoded = decode_input(c.bytes);
        ASSERT_TRUE(decoded.has_value()) << c.name;
        // On failure the message includes the encoding that was detected.
        EXPECT_EQ(decoded->text, c.text) << c.name << " read as " << decoded->encoding;
        // No warning may be produced for any accepted encoding.
        EXPECT_EQ(capture.text(), "") << c.name;
    }
}

TEST(DecodeInput, ByteOrderMarkIsKeptForTheCleanser)
{
    // A UTF-8 byte order mark comes through as U+FEFF instead of being stripped.
    auto decoded = decode_input("\xef\xbb\xbf# 見出し\n");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->text, U"\uFEFF# 見出し\n");
}

TEST(DecodeInput, EmptyInputIsShiftJis)
{
    // Empty input is reported as SHIFT_JIS.
    auto decoded = decode_input("");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->text, U"");
    EXPECT_EQ(decoded->encoding, "SHIFT_JIS");
}

TEST(DecodeInput, ShortUtf8StaysUtf8)
{
    MessageCapture capture;
    // A short word with one non-ASCII character must stay UTF-8 with no warning.
    auto decoded = decode_input("café");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->text, U"café");
    EXPECT_EQ(capture.text(), "");
}

TEST(DecodeInput, UnacceptedGuessBecomesShiftJisWithWarning)
{
    // Latin-1 French: not UTF-8, guessed as a Western encoding, which we do not accept.
    std::string latin1 = repeat_lines("Le caf\xe9 est tr\xe8s bon, d\xe9j\xe0 vu \xe0 la fran\xe7" "aise.", 10);
    MessageCapture capture;
    auto decoded = decode_input(latin1);
    // The exact warning, ending in two line feeds, is written when an unaccepted guess is
    // replaced.
    EXPECT_EQ(capture.text(), "※ 警告: 文字コードを「SHIFT_JIS」に修正しました\n\n");
    // As CP932 these bytes either decode to other characters or fail; either way no crash.
    if (decoded) {
        EXPECT_EQ(decoded->encoding, "SHIFT_JIS");
    }
}

TEST(DecodeInput, BytesThatDecodeNowhereFail)
{
    std::string bad;
    // Forty repeats of a pattern that is invalid in every accepted encoding; the capture keeps any
    // output out of the test log.
    for (int i = 0; i < 40; ++i)
        bad += "\x81\x7f\xff\xfe\xa0";
    MessageCapture capture;
    EXPECT_FALSE(decode_input(bad).has_value());
}

} // namespace
