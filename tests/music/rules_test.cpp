// Note table, rule file reading, loop pickers and pattern generation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "music_test_util.h"

using namespace hv;
using music_test::RefPick;
using music_test::RefRng;
using music_test::Wrap32;
using music_test::kWorkedRules;

namespace {

class MusicRules : public ::testing::Test {
protected:
    void SetUp() override {
        pf::UseHeadless();
        music_test::ResetEngine();
        SetDataRoot(tree.Root());
    }
    void TearDown() override { music_test::ResetEngine(); }
    void Rules(const std::string& text, const std::string& name = "Hopvane") {
        tree.Write("Files/117/music/" + name + ".ini", text);
    }
    testing_support::TempTree tree;
};

// ---------------------------------------------------------------- note table

TEST(MusicNoteVal, LettersGiveTheirRatios) {
    struct Case {
        const char* text;
        float ratio;
    };
    const Case cases[] = {
        {"q", 1.0f},    {"Q", 1.0f},     {"W", 1.122f},  {"w", 1.122f},  {"2", 1.059f},  {"e", 1.26f},
        {"t", 1.498f},  {"u", 1.888f},   {"i", 2.0f},    {"9", 2.118f},  {"]", 2.996f},  {"=", 2.828f},
        {"[", 2.67f},   {"s", 0.5295f},  {"m", 0.944f},  {"b", 0.749f},  {"z", 0.0f},    {"Z", 0.0f},
        {"1", 0.0f},    {"4", 0.0f},     {"8", 0.0f},    {"a", 0.0f},    {"k", 0.0f},    {" ", 0.0f},
        {"", 0.0f},     {"qq", 0.0f},    {"q ", 0.0f},   {"-", 0.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(QVZM_NoteVal(c.text), c.ratio) << '"' << c.text << '"';
}

TEST(MusicNoteVal, LowerRowIsExactlyHalfTheOctaveAbove) {
    const std::string low = "sxdcvgbhnjm", mid = "2w3er5t6y7u";
    for (size_t i = 0; i < low.size(); ++i)
        EXPECT_EQ(QVZM_NoteVal(low.substr(i, 1)), QVZM_NoteVal(mid.substr(i, 1)) / 2.0f) << low[i];
    const std::string high = "i9o0p[=]", base = "q2w3er5t";
    for (size_t i = 0; i < high.size(); ++i)
        EXPECT_EQ(QVZM_NoteVal(high.substr(i, 1)), QVZM_NoteVal(base.substr(i, 1)) * 2.0f) << high[i];
}

// ---------------------------------------------------------------- rule file

TEST_F(MusicRules, ReaderSortsLinesIntoSections) {
    Rules(
        "\"1111\"\r\n"              // before any header: ignored
        "STRETCH FALSE\r\n"         // likewise
        "  [drums]  \r\n"           // lower case, padded
        "\t\"1 2 \"  \r\n"          // inner spaces stay, outer blanks go
        "stretch = random+\n"
        "[CHORDS\n"                 // no closing bracket
        "\"qrtb\" trailing\n"       // text after the quote stays
        "Stretch=Double\n"
        "[Chords] comment\n"        // not a header: lines stay in the chords section
        "\"\"\n"                    // an empty rule counts
        "[BASS]]\n"
        "STRETCH TRUE\n"            // no such word: mode stays
        "\"q w\"\n"
        "not a rule\n"
        "[MELODY]\n"
        "STRETCH RANDOM\n"
        "STRETCH FALSE\n"           // the last one decides
        "\"qw\"e\"\n"
        "[ACCOMPANY]\n"
        "[DRUMS]\n"                 // a section may come back
        "\"3\"\n");
    QVZM_NewSong("Hopvane", 1, 100);
    EXPECT_EQ(QVZM_Many[0], 2);
    EXPECT_EQ(QVZM_Set[1], "1 2 ");
    EXPECT_EQ(QVZM_Set[2], "3");
    EXPECT_EQ(QVZM_Stretch[0], 2);
    EXPECT_EQ(QVZM_Many[1], 2);
    EXPECT_EQ(QVZM_Set[1001], "qrtb trailing");
    EXPECT_EQ(QVZM_Set[1002], "");
    EXPECT_EQ(QVZM_Stretch[1], -2);
    EXPECT_EQ(QVZM_Many[2], 1);
    EXPECT_EQ(QVZM_Set[2001], "q w");
    EXPECT_EQ(QVZM_Stretch[2], -1);
    EXPECT_EQ(QVZM_Many[3], 1);
    EXPECT_EQ(QVZM_Set[3001], "qwe");
    EXPECT_EQ(QVZM_Stretch[3], 0);
    EXPECT_EQ(QVZM_Many[4], 0);
    EXPECT_EQ(QVZM_Stretch[4], -1);
    EXPECT_EQ(QVZM_Playing, 1);
}

TEST_F(MusicRules, SectionKeepsAtMost998Rules) {
    std::string text = "[DRUMS]\n";
    for (int i = 1; i <= 1000; ++i) text += "\"" + std::to_string(i) + "\"\n";
    text += "[CHORDS]\n\"qqqq\"\n";
    Rules(text);
    QVZM_NewSong("Hopvane", 3, 100);
    EXPECT_EQ(QVZM_Many[0], 998);
    EXPECT_EQ(QVZM_Set[998], "998");
    EXPECT_EQ(QVZM_Set[999], "");
    EXPECT_EQ(QVZM_Set[1000], "");
    EXPECT_EQ(QVZM_Many[1], 1);
    EXPECT_EQ(QVZM_Set[1001], "qqqq");
}

TEST_F(MusicRules, MissingRuleFileChangesOnlyTheCounts) {
    Rules("[DRUMS]\n\"1\"\nSTRETCH FALSE\n[CHORDS]\n\"qqqq\"\n");
    QVZM_NewSong("Hopvane", 9, 100);
    ASSERT_EQ(QVZM_Playing, 1);
    QVZM_Stop();
    const float cell = QVZM_Pattern[0];
    pf::SeedRnd(777);
    QVZM_NewSong("Nosuch", 11, 120);
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(QVZM_Many[s], 0);
        EXPECT_EQ(QVZM_Stretch[s], -1);
    }
    EXPECT_EQ(QVZM_Playing, 0);
    EXPECT_EQ(QVZM_SongSeed, 9);
    EXPECT_EQ(QVZM_Tempo, 50);
    EXPECT_EQ(QVZM_Pattern[0], cell);
    EXPECT_EQ(pf::RndSeed(), 777);  // no reseed, no draw
}

TEST_F(MusicRules, RuleFileThatIsAFolderCountsAsMissing) {
    tree.Write("Files/117/music/Hopvane.ini/x", "");
    EXPECT_EQ(QVZM_NewSong("Hopvane", 1, 100), 0);
    EXPECT_EQ(QVZM_Playing, 0);
}

TEST_F(MusicRules, SongStartSetsItsState) {
    Rules("[DRUMS]\n\"1\"\n[CHORDS]\n\"qqqq\"\n[BASS]\n\"q\"\n[MELODY]\n\"q\"\n[ACCOMPANY]\n\"q\"\n");
    pf::UseHeadless().AdvanceClock(1000);
    QVZM_Pan(0.8f);
    QVZM_NewSong("Hopvane", 4242, 95);
    EXPECT_EQ(QVZM_Tempo, 47);
    EXPECT_EQ(QVZM_SongSeed, 4242);
    EXPECT_EQ(QVZM_SongAt, 0);
    EXPECT_EQ(QVZM_PatternAt, 1);
    EXPECT_EQ(QVZM_RowAt, -1);
    EXPECT_EQ(QVZM_BeatAt, 1250);
    EXPECT_FLOAT_EQ(QVZM_StereoSeperation, 0.3f);
    EXPECT_EQ(QVZM_Chord, "qqqq");

    // The seed -1 takes the clock.
    QVZM_NewSong("Hopvane", -1, 120);
    EXPECT_EQ(QVZM_SongSeed, 1000);
    EXPECT_EQ(QVZM_Tempo, 60);
}

// ---------------------------------------------------------------- pickers

TEST_F(MusicRules, PickerDependsOnlyOnSeedAndPosition) {
    Rules("[DRUMS]\nSTRETCH FALSE\n\"1\"\n\"2\"\n\"3\"\n\"4\"\n\"5\"\n\"6\"\n\"7\"\n[CHORDS]\n\"qqqq\"\n");
    QVZM_NewSong("Hopvane", 1, 100);
    for (int seed : {1, 99, 123456, 2000000}) {
        for (int songAt : {0, 1, 5}) {
            QVZM_SongSeed = seed;
            QVZM_SongAt = songAt;
            QVZM_PatternAt = 1;
            pf::SeedRnd(seed * 7 + 3);  // whatever drew before
            pf::Rand(0, 5);
            const int expectA = RefPick(seed, songAt, 3, 7).rule;
            const int expectB = RefPick(seed, songAt, 7, 7).rule;
            EXPECT_EQ(QVZM_DrumLoop(3), std::to_string(expectA)) << seed << " " << songAt;
            EXPECT_EQ(QVZM_DrumLoop(7), std::to_string(expectB)) << seed << " " << songAt;
        }
    }
}

TEST_F(MusicRules, LargeSeedsWrapToTheirLow21Bits) {
    Rules("[DRUMS]\nSTRETCH FALSE\n\"1\"\n\"2\"\n\"3\"\n\"4\"\n\"5\"\n\"6\"\n\"7\"\n\"8\"\n\"9\"\n[CHORDS]\n\"qqqq\"\n");
    QVZM_NewSong("Hopvane", 1, 100);
    QVZM_SongAt = 2;
    QVZM_PatternAt = 1;
    std::vector<std::string> small, large, larger;
    for (int s = 1; s <= 40; ++s) {
        QVZM_SongSeed = s;
        small.push_back(QVZM_DrumLoop(3));
        QVZM_SongSeed = s + (1 << 21);
        large.push_back(QVZM_DrumLoop(3));
        QVZM_SongSeed = s + (3 << 21);
        larger.push_back(QVZM_DrumLoop(3));
    }
    EXPECT_EQ(small, large);
    EXPECT_EQ(small, larger);
}

TEST_F(MusicRules, StretchModesTable) {
    struct Case {
        const char* line;  // the section's stretch line, "" for none
        int mode;
    };
    const Case cases[] = {{"", -1}, {"STRETCH FALSE", 0}, {"STRETCH RANDOM", 1}, {"STRETCH RANDOM+", 2}, {"STRETCH DOUBLE", -2}};
    for (const Case& c : cases) {
        Rules(std::string("[CHORDS]\n\"qqqq\"\n[BASS]\n") + c.line + "\n\"a b\"\n");
        QVZM_NewSong("Hopvane", 5, 100);
        ASSERT_EQ(QVZM_Stretch[2], c.mode) << c.line;
        for (int seed = 1; seed <= 12; ++seed) {
            QVZM_SongSeed = seed;
            QVZM_SongAt = 0;
            QVZM_PatternAt = 1;
            const int f = RefPick(seed, 0, 13, 1).stretch;
            int times = 1;
            if (c.mode < 0 || (c.mode > 0 && f > 0)) times = 2;
            if (c.mode == -2 || (c.mode == 2 && f == 2)) times = 4;
            const std::string expect = times == 1 ? "a b" : times == 2 ? "a   b " : "a       b   ";
            EXPECT_EQ(QVZM_BassRhythm(13), expect) << c.line << " seed " << seed << " f " << f;
        }
    }
}

TEST_F(MusicRules, ChordAndBassPicksPairUp) {
    Rules(
        "[CHORDS]\n\"qqqq\"\n\"wwww\"\n\"eeee\"\n\"rrrr\"\n\"tttt\"\n"
        "[BASS]\nSTRETCH FALSE\n\"q\"\n\"w\"\n\"e\"\n\"r\"\n\"t\"\n"
        "[DRUMS]\n\"1\"\n[MELODY]\n\"q\"\n[ACCOMPANY]\n\"q\"\n");
    std::string seen;
    for (int seed = 0; seed < 60; ++seed) {
        QVZM_NewSong("Hopvane", seed, 100);
        ASSERT_EQ(QVZM_Chord.substr(0, 1), QVZM_BassBeat) << seed;
        if (seen.find(QVZM_BassBeat) == std::string::npos) seen += QVZM_BassBeat;
    }
    EXPECT_EQ(seen.size(), 5u);  // and every pair turns up
}

TEST_F(MusicRules, EmptySectionGivesRestsNotAnEarlierSongsRule) {
    Rules("[DRUMS]\nSTRETCH FALSE\n\"1234\"\n[CHORDS]\n\"qqqq\"\n[BASS]\n\"q\"\n[MELODY]\n\"w\"\n[ACCOMPANY]\n\"e\"\n");
    QVZM_NewSong("Hopvane", 77, 100);
    ASSERT_EQ(QVZM_Pattern[1], 2.0f);
    // Same file without drum, bass and accompaniment rules; an empty melody rule.
    Rules("[DRUMS]\n[CHORDS]\n\"qqqq\"\n[BASS]\n[MELODY]\n\"\"\n");
    for (int seed = 0; seed < 8; ++seed) {
        QVZM_NewSong("Hopvane", seed, 100);
        QVZM_NextPattern();
        for (int i = 0; i < 64; ++i) {
            ASSERT_EQ(QVZM_Pattern[i], 0.0f);
            ASSERT_EQ(QVZM_Pattern[70 + i], 0.0f);
            ASSERT_EQ(QVZM_Pattern[140 + i], 0.0f);
            ASSERT_EQ(QVZM_Pattern[210 + i], 0.0f);
            ASSERT_EQ(QVZM_Pattern[280 + i], 0.0f);
        }
    }
}

TEST_F(MusicRules, NoChordRulesMakesEveryPatternACycleStart) {
    Rules("[DRUMS]\n\"1\"\n[BASS]\n\"q\"\n[MELODY]\n\"q\"\n[ACCOMPANY]\n\"q\"\n");
    QVZM_NewSong("Hopvane", 8, 100);
    EXPECT_EQ(QVZM_Chord, "");
    for (int p = 0; p < 3; ++p) {
        QVZM_NextPattern();
        EXPECT_EQ(QVZM_PatternAt, 1);
    }
    EXPECT_EQ(QVZM_SongAt, 3);
}

// ---------------------------------------------------------------- patterns

// Worked by hand for seed 12345 (the draws were followed step by step with the
// generator's definition; RefRng repeats the key ones below):
//   song start: reseed 12345 << 10; mute draws 1 1 0 0 1 for tracks 0..4.
//   pattern start: reseed 12345 * 1024 - 2; samples: bass 2 of 3, lead 2 of 2.
//   chord pick: reseed + 14, skip 13, rule 1 of 2 -> "qrtb";
//   mutes of the next cycle 0 1 1 0 1, lead-ins 1 1 1 2 2; both kits muted, so
//   the fix-up draw unmutes kit 2.
//   kit 1: rule 2 "30405" (FALSE); kit 2: rule 1 "1020";
//   bass: same draw as the chords, rule 1 "qz" stretched twice "q   z   ";
//   melody: stretch draw 2 under RANDOM+, "qwe r" -> "q   w   e       r   ";
//   accompaniment: no stretch line, "i9" -> "i 9 ".
TEST_F(MusicRules, WorkedExampleFirstPattern) {
    Rules(kWorkedRules);
    QVZM_PatternHave[1] = 3;
    QVZM_PatternHave[2] = 2;
    QVZM_NewSong("Hopvane", 12345, 100);

    // The first mute draws, checked against the generator's definition.
    RefRng g;
    g.Seed(Wrap32(12345LL << 10));
    int ahead[5];
    for (int& a : ahead) a = g.Rand(0, 1);
    EXPECT_EQ(std::vector<int>(ahead, ahead + 5), (std::vector<int>{1, 1, 0, 0, 1}));

    EXPECT_EQ(QVZM_PatternUse[1], 2);
    EXPECT_EQ(QVZM_PatternUse[2], 2);
    EXPECT_EQ(QVZM_Chord, "qrtb");
    EXPECT_EQ(QVZM_DrumloopA, "30405");
    EXPECT_EQ(QVZM_DrumloopB, "1020");
    EXPECT_EQ(QVZM_BassBeat, "q   z   ");
    EXPECT_EQ(QVZM_MelodyBeat, "q   w   e       r   ");
    EXPECT_EQ(QVZM_MelodyBeatB, "i 9 ");
    EXPECT_EQ((std::vector<int>(QVZM_Mute, QVZM_Mute + 5)), (std::vector<int>{1, 0, 0, 0, 1}));
    EXPECT_EQ((std::vector<int>(QVZM_MuteAhead, QVZM_MuteAhead + 5)), (std::vector<int>{0, 1, 1, 0, 1}));
    EXPECT_EQ((std::vector<int>(QVZM_MuteAheadGo, QVZM_MuteAheadGo + 5)), (std::vector<int>{1, 1, 1, 2, 2}));

    // Drum kit 1, row by row.
    const float kit1[64] = {3, 0, 4, 0, 5, 3, 0, 4, 0, 5, 3, 0, 4, 0, 5, 3, 0, 4, 0, 5, 3, 0,
                            4, 0, 5, 3, 0, 4, 0, 5, 3, 0, 4, 0, 5, 3, 0, 4, 0, 5, 3, 0, 4, 0,
                            5, 3, 0, 4, 0, 5, 3, 0, 4, 0, 5, 3, 0, 4, 0, 5, 3, 0, 4, 0};
    for (int r = 0; r < 64; ++r) EXPECT_EQ(QVZM_Pattern[r], kit1[r]) << "kit 1 row " << r;
    // Melody: q at rows 0, 20, 40, 60; w at 4, 24, 44; e at 8, 28, 48; r at 16, 36, 56.
    float lead[64] = {};
    for (int r : {0, 20, 40, 60}) lead[r] = 1.0f;
    for (int r : {4, 24, 44}) lead[r] = 1.122f;
    for (int r : {8, 28, 48}) lead[r] = 1.26f;
    for (int r : {16, 36, 56}) lead[r] = 1.335f;
    for (int r = 0; r < 64; ++r) EXPECT_EQ(QVZM_Pattern[210 + r], lead[r]) << "lead row " << r;
    // Bass: q every 8 rows from 0; the "z" at 4, 12, ... is a rest.
    for (int r = 0; r < 64; ++r) EXPECT_EQ(QVZM_Pattern[140 + r], r % 8 == 0 ? 1.0f : 0.0f) << "bass row " << r;
    // Untouched cells stay 0.
    for (int t = 0; t < 5; ++t)
        for (int r = 64; r < 70; ++r) EXPECT_EQ(QVZM_Pattern[t * 70 + r], 0.0f);
    for (int i = 344; i < 1300; ++i) ASSERT_EQ(QVZM_Pattern[i], 0.0f);
}

// What each character of a loop becomes in its cell: drums keep digits 0..9
// (9 included) and rest on anything else; melodic lines read every character,
// digits too, through the note table, so "1" and "z" are rests there.
TEST_F(MusicRules, LoopCharactersBecomeCells) {
    Rules("[DRUMS]\nSTRETCH FALSE\n\"19a0 8-Q\"\n[CHORDS]\n\"qqqq\"\n"
          "[BASS]\nSTRETCH FALSE\n\"2 1z]Q9s\"\n[MELODY]\nSTRETCH FALSE\n\"q\"\n[ACCOMPANY]\nSTRETCH FALSE\n\"w\"\n");
    QVZM_NewSong("Hopvane", 3, 100);
    ASSERT_EQ(QVZM_DrumloopA, "19a0 8-Q");
    ASSERT_EQ(QVZM_BassBeat, "2 1z]Q9s");
    const float drums[8] = {1, 9, 0, 0, 0, 8, 0, 0};
    const float bass[8] = {1.059f, 0, 0, 0, 2.996f, 1.0f, 2.118f, 0.5295f};
    for (int r = 0; r < 64; ++r) {
        EXPECT_EQ(QVZM_Pattern[r], drums[r % 8]) << "kit 1 row " << r;
        EXPECT_EQ(QVZM_Pattern[70 + r], drums[r % 8]) << "kit 2 row " << r;
        EXPECT_EQ(QVZM_Pattern[140 + r], bass[r % 8]) << "bass row " << r;
        EXPECT_EQ(QVZM_Pattern[210 + r], 1.0f) << "lead row " << r;
        EXPECT_EQ(QVZM_Pattern[280 + r], 1.122f) << "accompaniment row " << r;
    }
}

TEST_F(MusicRules, MelodicLinesRunOnAcrossACycle) {
    // An 8-letter chord sequence: cycles of two patterns. A 100-character bass
    // line continues at its 65th character in the second pattern.
    std::string bass;
    for (int i = 0; i < 100; ++i) bass += (i == 0 ? 'q' : i == 64 ? 'w' : i == 99 ? 'e' : ' ');
    Rules("[DRUMS]\nSTRETCH FALSE\n\"12345\"\n[CHORDS]\n\"qqqqrrrr\"\n[BASS]\nSTRETCH FALSE\n\"" + bass +
          "\"\n[MELODY]\n\"q\"\n[ACCOMPANY]\n\"q\"\n");
    QVZM_NewSong("Hopvane", 31, 100);
    EXPECT_EQ(QVZM_Pattern[140 + 0], 1.0f);
    EXPECT_EQ(QVZM_Pattern[140 + 63], 0.0f);
    pf::SeedRnd(5);
    const int before = pf::RndSeed();
    QVZM_NextPattern();
    EXPECT_EQ(QVZM_PatternAt, 2);
    EXPECT_EQ(QVZM_SongAt, 1);
    // No cycle start: nothing drawn after the reseed with seed * 1024 + 1.
    RefRng g;
    g.Seed(31 * 1024 + 1);
    EXPECT_EQ(pf::RndSeed(), g.s);
    EXPECT_NE(pf::RndSeed(), before);
    EXPECT_EQ(QVZM_Pattern[140 + 0], 1.122f);   // character 65
    EXPECT_EQ(QVZM_Pattern[140 + 35], 1.26f);   // character 100
    EXPECT_EQ(QVZM_Pattern[140 + 36], 1.0f);    // character 1 again
    // The drum loop starts over with the pattern.
    for (int r = 0; r < 64; ++r) ASSERT_EQ(QVZM_Pattern[r], static_cast<float>(r % 5 + 1));
    QVZM_NextPattern();
    EXPECT_EQ(QVZM_PatternAt, 1);
    EXPECT_EQ(QVZM_SongAt, 2);
}

TEST_F(MusicRules, MuteFixUpsKeepADrumKitAndBassOrLead) {
    Rules("[DRUMS]\n\"1\"\n[CHORDS]\n\"qqqq\"\n[BASS]\n\"q\"\n[MELODY]\n\"q\"\n[ACCOMPANY]\n\"q\"\n");
    int bothKitsOff = 0, bothBassLeadOff = 0;
    for (int seed = 0; seed < 40; ++seed) {
        QVZM_NewSong("Hopvane", seed, 100);
        for (int p = 0; p < 6; ++p) {
            int ahead[5];
            for (int t = 0; t < 5; ++t) ahead[t] = QVZM_MuteAhead[t];
            QVZM_NextPattern();  // every pattern is a cycle
            EXPECT_FALSE(QVZM_Mute[0] == 1 && QVZM_Mute[1] == 1);
            EXPECT_FALSE(QVZM_Mute[2] == 1 && QVZM_Mute[3] == 1);
            // Exactly one of a pair is unmuted, and only when both were drawn muted.
            if (ahead[0] == 1 && ahead[1] == 1) {
                ++bothKitsOff;
                EXPECT_EQ(QVZM_Mute[0] + QVZM_Mute[1], 1);
            } else {
                EXPECT_EQ(QVZM_Mute[0], ahead[0]);
                EXPECT_EQ(QVZM_Mute[1], ahead[1]);
            }
            if (ahead[2] == 1 && ahead[3] == 1) {
                ++bothBassLeadOff;
                EXPECT_EQ(QVZM_Mute[2] + QVZM_Mute[3], 1);
            }
            EXPECT_EQ(QVZM_Mute[4], ahead[4]);
        }
    }
    EXPECT_GT(bothKitsOff, 0);
    EXPECT_GT(bothBassLeadOff, 0);
}

// A rule file with a few choices in every section, for song-level checks.
const char* const kVariedRules =
    "[DRUMS]\n\"1 2 \"\n\"3  4 5 \"\n\"1 1 2   \"\n\"6 7 8 \"\n"
    "[CHORDS]\n\"qqrr\"\n\"qvbq\"\n\"rrttqqbb\"\n"
    "[BASS]\nSTRETCH RANDOM\n\"q  w\"\n\"t q \"\n\"e r t\"\n"
    "[MELODY]\nSTRETCH RANDOM+\n\"qwerty\"\n\"i  t e\"\n\"w e t\"\n\"y t e w\"\n"
    "[ACCOMPANY]\n\"q e t\"\n\"i t\"\n";

std::vector<float> Song(int patterns) {
    std::vector<float> out;
    for (int p = 0; p < patterns; ++p) {
        if (p > 0) QVZM_NextPattern();
        out.insert(out.end(), QVZM_Pattern, QVZM_Pattern + 344);
        for (int t = 0; t < 5; ++t) out.push_back(static_cast<float>(QVZM_Mute[t]));
        for (char c : QVZM_Chord) out.push_back(static_cast<float>(c));
        pf::Rand(1, 100);  // other users of the generator in between
    }
    return out;
}

TEST_F(MusicRules, SameSeedSameSongOtherSeedOtherSong) {
    Rules(kVariedRules);
    QVZM_NewSong("Hopvane", 2468, 110);
    const std::vector<float> a = Song(12);
    pf::SeedRnd(99);
    pf::Rand(0, 9);
    QVZM_NewSong("Hopvane", 2468, 95);
    const std::vector<float> b = Song(12);
    QVZM_NewSong("Hopvane", 2469, 110);
    const std::vector<float> c = Song(12);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(MusicRules, HooksReachTheEngine) {
    Rules(kVariedRules);
    hooks = Hooks{};
    InstallMusicHooks();
    ASSERT_TRUE(hooks.musicPlay);
    QVZM_NewSong("Hopvane", 2468, 110);
    EXPECT_EQ(QVZM_Playing, 1);
    EXPECT_EQ(QVZM_RowAt, -1);
    static_cast<pf::Headless&>(pf::CurrentBackend()).AdvanceClock(251);
    hooks.musicPlay();  // the first row is due 250 ms after the start
    EXPECT_EQ(QVZM_RowAt, 0);
    QVZM_Stop();
    EXPECT_EQ(QVZM_Playing, 0);
    hooks = Hooks{};
}

}  // namespace

namespace {

// The shipped rule file: every section has rules, chord lines fill whole
// patterns with real roots, and every step of the other lines is a sound or a
// rest on purpose.
TEST_F(MusicRules, ShippedRuleFileIsWellFormed) {
    std::string text;
    ASSERT_TRUE(pf::LoadText(std::string(HOPVANE_SOURCE_DIR) + "/data/music/Hopvane.ini", text));
    Rules(text);
    QVZM_NewSong("Hopvane", 1, 100);
    for (int s = 0; s < 5; ++s) ASSERT_GE(QVZM_Many[s], 3) << "section " << s;
    for (int k = 1; k <= QVZM_Many[0]; ++k) {
        const std::string& rule = QVZM_Set[k];
        EXPECT_FALSE(rule.empty());
        for (char c : rule) EXPECT_TRUE(c == ' ' || (c >= '1' && c <= '8')) << "drum rule " << k << ": " << rule;
    }
    for (int k = 1; k <= QVZM_Many[1]; ++k) {
        const std::string& rule = QVZM_Set[1000 + k];
        EXPECT_TRUE(!rule.empty() && rule.size() % 4 == 0) << "chord rule " << k << ": " << rule;
        for (char c : rule) EXPECT_GT(QVZM_NoteVal(std::string(1, c)), 0.0f) << "chord rule " << k << ": " << rule;
    }
    for (int s = 2; s <= 4; ++s)
        for (int k = 1; k <= QVZM_Many[s]; ++k) {
            const std::string& rule = QVZM_Set[s * 1000 + k];
            EXPECT_FALSE(rule.empty());
            for (char c : rule)
                EXPECT_TRUE(c == ' ' || QVZM_NoteVal(std::string(1, c)) > 0.0f) << "section " << s << " rule " << k << ": " << rule;
        }
}

}  // namespace
