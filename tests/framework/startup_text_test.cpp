// Fields of separated text, key = value lines, numbers from text and the small helpers.
#include <gtest/gtest.h>

#include "framework/globals.h"
#include "framework/text.h"

namespace {

// One SplitText call: the text, the separator, the 1-based field wanted, the spaces flag, and the
// expected field.
struct SplitCase {
    const char* text;
    const char* sep;
    int index;
    int spaces;
    const char* want;
};

TEST(SplitText, FieldsByTheSeparatorRule) {
    // The cases show the whole text is trimmed before splitting, so " Width " leaves "Width " and
    // " 1024". Field numbers of 0 or below give field 1, empty fields between separators count,
    // and a field past the last gives "-+-". Text without the separator answers itself for fields
    // 1 and 2. With spaces set to 1, "a b|c d" gives "a", "b" and "c d".
    const SplitCase cases[] = {
        {" Width = 1024 ", "=", 1, 0, "Width "},
        {" Width = 1024 ", "=", 2, 0, " 1024"},
        {" Width = 1024 ", "=", 3, 0, "-+-"},
        {"[Graphics]", "=", 1, 0, "[Graphics]"},
        {"[Graphics]", "=", 2, 0, "[Graphics]"},
        {"[Graphics]", "=", 3, 0, "-+-"},
        {"a|b|c", "|", 1, 0, "a"},
        {"a|b|c", "|", 2, 0, "b"},
        {"a|b|c", "|", 3, 0, "c"},
        {"a|b|c", "|", 4, 0, "-+-"},
        {"a|b|c", "|", 0, 0, "a"},
        {"a|b|c", "|", -5, 0, "a"},
        {"a||b", "|", 2, 0, ""},
        {"a||b", "|", 3, 0, "b"},
        {"|a", "|", 1, 0, ""},
        {"|a", "|", 2, 0, "a"},
        {"a|  ", "|", 2, 0, ""},
        {"a|  ", "|", 3, 0, "-+-"},
        {"", "|", 1, 0, ""},
        {"", "|", 2, 0, ""},
        {"", "|", 3, 0, "-+-"},
        {"a b|c d", "|", 1, 1, "a"},
        {"a b|c d", "|", 2, 1, "b"},
        {"a b|c d", "|", 3, 1, "c d"},
        {"a b|c d", "|", 4, 1, "-+-"},
        {"a, b", ", ", 1, 0, "a"},
        {"a, b", ", ", 2, 0, " b"},
        {"\t 5,38 \r", ",", 2, 0, "38"},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(hv::SplitText(c.text, c.sep, c.index, c.spaces), c.want)
            << '"' << c.text << "\" at \"" << c.sep << "\" field " << c.index;
}

TEST(IniLines, KeyAndValue) {
    // IniLeft trims the key and upper-cases it. IniRight trims the value and stops at the next
    // "=". A line with no "=" gives the whole trimmed text from both.
    EXPECT_EQ(hv::IniLeft("  Width = 1024  "), "WIDTH");
    EXPECT_EQ(hv::IniRight("  Width = 1024  "), "1024");
    EXPECT_EQ(hv::IniRight("Name = a = b"), "a");
    EXPECT_EQ(hv::IniRight("Name ="), "");
    EXPECT_EQ(hv::IniLeft("=b"), "");
    EXPECT_EQ(hv::IniRight("=b"), "b");
    EXPECT_EQ(hv::IniLeft("\tjump style\t=\twimp\t"), "JUMP STYLE");
    EXPECT_EQ(hv::IniRight("\tjump style\t=\twimp\t"), "wimp");
    EXPECT_EQ(hv::IniLeft("ESS"), "ESS");
    EXPECT_EQ(hv::IniRight("ESS"), "ESS");
}

TEST(TextInt, DigitsUpToTheFirstOtherCharacter) {
    struct Case {
        const char* text;
        int want;
    } cases[] = {
        {"1024", 1024},      {"1024 ; comment", 1024}, {"-800", -800}, {"+7", 7},   {"  42", 42},
        {"", 0},             {"abc", 0},               {"$ff", 255},   {"$1A", 26}, {"%101", 5},
        {"-$10", -16},       {"12x4", 12},             {"- 5", 0},     {"%102", 2}, {"4294967297", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(hv::TextInt(c.text), c.want) << '"' << c.text << '"';
}

TEST(SmallRoutines, LimitAndHex) {
    // When the bounds are reversed, as in Limit(5, 8, 2), the result is the lower argument, 8.
    EXPECT_EQ(hv::Limit(15, 0, 10), 10);
    EXPECT_EQ(hv::Limit(-3, 0, 10), 0);
    EXPECT_EQ(hv::Limit(5, 8, 2), 8);
    // Only upper-case hex digits count; any other character adds 0 as its digit, so "1G" is 16 and
    // "ff" is 0. Nine digits overflow 32 bits: "100000000" is 16^8, which wraps to 0.
    EXPECT_EQ(hv::Hex2Int("FF"), 255);
    EXPECT_EQ(hv::Hex2Int("1A"), 26);
    EXPECT_EQ(hv::Hex2Int("ff"), 0);
    EXPECT_EQ(hv::Hex2Int("1G"), 16);
    EXPECT_EQ(hv::Hex2Int("100000000"), 0);
    EXPECT_EQ(hv::Hex2Int(""), 0);
}

TEST(SmallRoutines, MouseWasinUsesThePreviousSampleAndExcludesTheBorder) {
    // MouseWasin tests the previous sample wx, wy rather than mx, my. The point must lie strictly
    // inside x to x + w and y to y + h, so wx 10 against x 10 fails and wx 9 passes.
    hv::wx = 10;
    hv::wy = 20;
    hv::mx = 500;
    hv::my = 500;
    EXPECT_EQ(hv::MouseWasin(10, 0, 100, 100), 0);
    EXPECT_EQ(hv::MouseWasin(9, 0, 100, 100), 1);
    hv::wx = 110;
    EXPECT_EQ(hv::MouseWasin(10, 0, 100, 100), 0);
    hv::wx = 11;
    hv::wy = 1;
    EXPECT_EQ(hv::MouseWasin(10, 0, 100, 100), 1);
    EXPECT_EQ(hv::MouseWasin(10, 0, 1, 100), 0);
}

TEST(SmallRoutines, XorScramblerRoundTrips) {
    // For two characters the first output is their XOR and the second is the first input; a lone
    // character comes out as a zero byte.
    std::string two = "AZ";
    std::string enc = hv::XorEncrypt(two);
    ASSERT_EQ(enc.size(), 2u);
    EXPECT_EQ(enc[0], static_cast<char>('A' ^ 'Z'));
    EXPECT_EQ(enc[1], 'A');
    for (const std::string& s : {std::string("AZ"), std::string("Hopvane 2010 edition"), std::string("xyz"),
                                 std::string("aaaaaaa"), std::string(300, 'q')}) {
        EXPECT_EQ(hv::XorDecrypt(hv::XorEncrypt(s)), s) << s;
    }
    EXPECT_EQ(hv::XorEncrypt("Q"), std::string(1, '\0'));
    EXPECT_EQ(hv::XorEncrypt(""), "");
}

}  // namespace
