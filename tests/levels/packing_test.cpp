/*
 * Checks QVZrunch, which packs text as pairs of a count letter and a character, and QuVZrunch,
 * which unpacks them again. Counts 1 to 26 are A to Z and 27 to 52 are a to z, so CaAb means 3 a
 * then 1 b, and a blank follows every tenth pair except at the end. Unpacking skips blanks, tabs
 * and any count character it cannot read.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "levels/packing.h"

namespace {

TEST(Packing, WorkedExamples) {
    EXPECT_EQ(hv::QVZrunch("aaab"), "CaAb");
    EXPECT_EQ(hv::QVZrunch("2|3|2222S00X2222"), "A2A|A3A|D2ASB0AXD2");
    // The 60 walls split into z (52) and H (8).
    EXPECT_EQ(hv::QVZrunch("0|59|" + std::string(60, '2')), "A0A|A5A9A|z2H2");
    // Here a blank follows the tenth pair.
    EXPECT_EQ(hv::QVZrunch("4|4|22222S0002200022000X22222"), "A4A|A4A|E2ASC0B2C0B2 C0AXE2");
    EXPECT_EQ(hv::QVZrunch("0123456789AB"), "A0A1A2A3A4A5A6A7A8A9 AAAB");
    EXPECT_EQ(hv::QVZrunch("0|0|0"), "A0A|A0A|A0");
    EXPECT_EQ(hv::QVZrunch("x"), "Ax");
    EXPECT_EQ(hv::QVZrunch("xy"), "AxAy");
}

TEST(Packing, LongRunsSplitAt52) {
    EXPECT_EQ(hv::QVZrunch(std::string(52, '0')), "z0");
    // 53 zeros pack as one full run of 52 and then a run of 1.
    EXPECT_EQ(hv::QVZrunch(std::string(53, '0')), "z0A0");
    EXPECT_EQ(hv::QVZrunch(std::string(104, '0')), "z0z0");
    EXPECT_EQ(hv::QVZrunch(std::string(27, 'q')), "aq");
    EXPECT_EQ(hv::QVZrunch(std::string(26, 'q')), "Zq");
}

TEST(Packing, BlankAfterEveryTenthPairButNotAtTheEnd) {
    const std::string ten = "abababab12";           // 10 pairs
    const std::string eleven = ten + "3";             // 11 pairs
    const std::string twentyOne = ten + "cdcdcdcd34" + "5";
    EXPECT_EQ(hv::QVZrunch(ten).find(' '), std::string::npos);
    EXPECT_EQ(hv::QVZrunch(eleven), "AaAbAaAbAaAbAaAbA1A2 A3");
    const std::string p = hv::QVZrunch(twentyOne);
    EXPECT_EQ(std::count(p.begin(), p.end(), ' '), 2);
    // After 10 pairs the blank sits at index 20, and after 20 pairs at 41, because one blank is
    // already in front.
    EXPECT_EQ(p[20], ' ');
    EXPECT_EQ(p[41], ' ');
}

TEST(Packing, UnpacksOddInput) {
    struct Case {
        std::string packed, text;
    } cases[] = {
        {"CaAb", "aaab"},
        {"CaA", "aaa"},                 // the last count has no character
        {"D", ""},
        {"", ""},
        {"Ca Ab", "aaab"},
        {"Ca\tAb", "aaab"},
        {" \tCaAb", "aaab"},           // blanks and a tab in front
        {"D a", "    "},               // the blank is the data character
        {"[a", std::string(21, 'a')},  // codes 91..96 count 21..26
        {"`a", std::string(26, 'a')},
        {"ca", std::string(29, 'a')},
        {"{~Cb", "bbb"},               // above "z" in count position: skipped one by one
        {"12|Ab", "b"},
        {std::string("\xff") + "Ab", "b"},
    };
    for (const auto& c : cases) EXPECT_EQ(hv::QuVZrunch(c.packed), c.text) << c.packed;
}

TEST(Packing, RandomGridsRoundTrip) {
    std::mt19937 rng(1234);
    const std::string symbols = "0000002222SX^vbB|4 ~";
    for (int trial = 0; trial < 300; ++trial) {
        // Heights and widths are last indexes, so the grid has (h + 1) x (w + 1) cells; the
        // symbols include a blank, | and ~, so these must pack as data too.
        const int h = rng() % 30, w = rng() % 80;
        std::string text = std::to_string(h) + "|" + std::to_string(w) + "|";
        for (int i = 0; i < (h + 1) * (w + 1); ++i) {
            // Long runs now and then, past 52 and past 104.
            if (rng() % 40 == 0) {
                text += std::string(rng() % 160 + 1, symbols[rng() % symbols.size()]);
                continue;
            }
            text += symbols[rng() % symbols.size()];
        }
        const std::string packed = hv::QVZrunch(text);
        ASSERT_EQ(hv::QuVZrunch(packed), text);
        ASSERT_EQ(hv::QuVZrunch("\t  " + packed), text);
        // Pairs only, a blank after every tenth.
        size_t pairs = 0, i = 0;
        // The walk steps over one blank before the pair that follows every tenth, checks that each
        // count is a letter, and ending exactly at the size shows nothing trails.
        while (i < packed.size()) {
            if (pairs > 0 && pairs % 10 == 0) {
                ASSERT_EQ(packed[i], ' ');
                ++i;
            }
            const char c = packed[i];
            ASSERT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
            i += 2;
            ++pairs;
        }
        ASSERT_EQ(i, packed.size());
    }
}

}  // namespace
