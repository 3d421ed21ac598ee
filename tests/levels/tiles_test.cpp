/*
 * Checks the tile symbol tables. GetBits fills hv::Bits, whose 260 entries hold symbols for codes
 * 0 to 255 and nothing above. EditorToAscii and EditorFromAscii translate between editor codes and
 * one-character symbols, and CanDraw says whether a code can be painted. EditorToName gives a
 * code's label, and GetASCII reads a symbol into the globals GetAsciiOut and GetAsciiT.
 */
#include <set>

#include "levels_fixture.h"

using namespace levels_test;

namespace {

class Tiles : public LevelsTest {};

// Each of the 71 codes with a symbol must have a one-character symbol shared with no other code,
// map back to itself and be drawable; every code without a symbol must not be drawable.
TEST_F(Tiles, SeventyOneDistinctSymbolsRoundTrip) {
    int withSymbol = 0;
    std::set<std::string> seen;
    for (int code = 0; code <= 255; ++code) {
        const std::string s = hv::EditorToAscii(code);
        if (s.empty()) {
            EXPECT_EQ(hv::CanDraw(code), 0) << code;
            continue;
        }
        ++withSymbol;
        EXPECT_EQ(s.size(), 1u) << code;
        EXPECT_TRUE(seen.insert(s).second) << "symbol shared: " << s;
        EXPECT_EQ(hv::EditorFromAscii(s), code) << s;
        EXPECT_EQ(hv::CanDraw(code), 1) << code;
    }
    EXPECT_EQ(withSymbol, 71);
    EXPECT_EQ(hv::Bits[0], "0");
    EXPECT_EQ(hv::Bits[254], "X");
    EXPECT_EQ(hv::Bits[255], "S");
    for (int i = 256; i < 260; ++i) EXPECT_TRUE(hv::Bits[i].empty());
}

TEST_F(Tiles, GetBitsIsRepeatable) {
    std::vector<std::string> before(hv::Bits, hv::Bits + 260);
    hv::GetBits();
    EXPECT_EQ(std::vector<std::string>(hv::Bits, hv::Bits + 260), before);
}

// Codes outside 0 to 255 read as "0", like code 0, while 18 has no symbol. Unknown symbols,
// lower-case x and texts longer than one character all give code 0.
TEST_F(Tiles, EditorToAsciiAndFromAsciiEdges) {
    EXPECT_EQ(hv::EditorToAscii(-1), "0");
    EXPECT_EQ(hv::EditorToAscii(256), "0");
    EXPECT_EQ(hv::EditorToAscii(0), "0");
    EXPECT_EQ(hv::EditorToAscii(18), "");
    EXPECT_EQ(hv::EditorFromAscii("X"), 254);
    EXPECT_EQ(hv::EditorFromAscii("S"), 255);
    EXPECT_EQ(hv::EditorFromAscii("0"), 0);
    EXPECT_EQ(hv::EditorFromAscii("x"), 0);
    EXPECT_EQ(hv::EditorFromAscii("|"), 0);
    EXPECT_EQ(hv::EditorFromAscii("22"), 0);
    // The empty text matches every code without a symbol; the last is 253.
    EXPECT_EQ(hv::EditorFromAscii(""), 253);
}

// Code 67 gets the label "ERR 67", which counts as named, while 0 and 18 get none; the count of 73
// takes every code whose label is not empty.
TEST_F(Tiles, EditorNames) {
    EXPECT_EQ(hv::EditorToName(0), "");
    EXPECT_EQ(hv::EditorToName(18), "");
    EXPECT_EQ(hv::EditorToName(67), "ERR 67");
    EXPECT_EQ(hv::EditorToName(255), "Ledgekid Starts Here");
    EXPECT_EQ(hv::EditorToName(13), "\\ Zipline, Right");
    EXPECT_EQ(hv::EditorToName(80), "SeeSaw \\");
    int named = 0;
    for (int c = 0; c <= 255; ++c) named += hv::EditorToName(c).empty() ? 0 : 1;
    EXPECT_EQ(named, 73);
}

struct AsciiCase {
    const char* ch;
    int out, t;
};

// Both globals start at 99 in each case, so a case passes only if GetASCII writes both, even when
// the answer is 0. Of each pair from j to ~, the first gives 49 and the second 50, with T running
// from -1 to -6. X gives -1, and S, B, 0, x, an empty text and a two-character text all give 0 and
// 0.
TEST_F(Tiles, GetAsciiMapsKeysDoorsMoversStartAndExit) {
    const AsciiCase cases[] = {
        {"X", -1, 0},  {"j", 49, -1}, {"J", 50, -1}, {"k", 49, -2}, {"K", 50, -2}, {"l", 49, -3},
        {"L", 50, -3}, {";", 49, -4}, {":", 50, -4}, {"'", 49, -5}, {"@", 50, -5}, {"#", 49, -6},
        {"~", 50, -6}, {"q", 92, 0},  {"Q", 93, 0},  {"B", 0, 0},   {"S", 0, 0},   {"0", 0, 0},
        {"", 0, 0},    {"22", 0, 0},  {"x", 0, 0},   {"2", 2, 0},   {"\"", 56, 0}, {"\\", 13, 0},
        {"z", 239, 0}, {"*", 107, 0}, {"b", 11, 0},
    };
    for (const auto& c : cases) {
        hv::GetAsciiOut = 99, hv::GetAsciiT = 99;
        hv::GetASCII(c.ch);
        EXPECT_EQ(hv::GetAsciiOut, c.out) << c.ch;
        EXPECT_EQ(hv::GetAsciiT, c.t) << c.ch;
    }
}

// For codes 1 to 240 that have a symbol, reading the symbol back with GetASCII gives the same code
// with T 0; code 51 is not compared.
TEST_F(Tiles, GetAsciiAgreesWithTheSymbolTableForPlainTiles) {
    for (int code = 1; code <= 240; ++code) {
        const std::string s = hv::EditorToAscii(code);
        if (s.empty() || code == 51) continue;
        hv::GetASCII(s);
        EXPECT_EQ(hv::GetAsciiOut, code) << s;
        EXPECT_EQ(hv::GetAsciiT, 0) << s;
    }
}

}  // namespace
