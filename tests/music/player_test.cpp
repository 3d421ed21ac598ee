// Samples, the per-frame player, stopping, and a rendered song.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/log.h"
#include "music_test_util.h"

using namespace hv;

namespace {

// Each test runs on the headless backend with reset engine tables and a temporary data tree as
// root. TearDown stops the music and resets again, so no song, channel or table carries into the
// next test.
class MusicPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        head = &pf::UseHeadless();
        music_test::ResetEngine();
        // Points the engine at the temporary tree, so the samples and Hopvane.ini written below
        // Files/117/music are what QVZM_Load and QVZM_NewSong read.
        SetDataRoot(tree.Root());
    }
    void TearDown() override {
        // Stop runs before the reset, which zeroes Channel, so the stop still holds the handles of
        // the channels it must silence.
        QVZM_Stop();
        music_test::ResetEngine();
    }
    // Every sample a different pitch, long enough to ring for a second.
    void WriteSamples(const std::vector<std::string>& names) {
        double f = 200;
        for (const std::string& n : names) {
            tree.Write("Files/117/music/" + n + ".wav", music_test::Wav(22050, f));
            f += 10;
        }
    }
    void WriteAllSamples() {
        std::vector<std::string> names;
        // File d1-n fills slot n, d2-n slot 10+n, bassn 20+n, leadn 30+n and accompanyn 40+n.
        for (int n = 1; n <= 8; ++n) {
            names.push_back("d1-" + std::to_string(n));
            names.push_back("d2-" + std::to_string(n));
        }
        for (int n = 1; n <= 3; ++n) names.push_back("bass" + std::to_string(n));
        for (int n = 1; n <= 2; ++n) names.push_back("lead" + std::to_string(n));
        for (int n = 1; n <= 2; ++n) names.push_back("accompany" + std::to_string(n));
        // Twenty-three files in all, giving counts of 3 bass, 2 lead and 2 accompaniment voices.
        WriteSamples(names);
    }
    // Rules lands where QVZM_NewSong("Hopvane", ...) looks for its rule file.
    void Rules(const std::string& text) { tree.Write("Files/117/music/Hopvane.ini", text); }
    // Plays into a fresh song with hand-set state: one pattern, chord "qrtb".
    void HandSong() {
        QVZM_Playing = 1;
        QVZM_Tempo = 50;
        // With RowAt at -1 the next tick plays row 0, since BeatAt is already due.
        QVZM_BeatAt = head->Clock();
        QVZM_RowAt = -1;
        QVZM_PatternAt = 1;
        QVZM_Chord = "qrtb";
        QVZM_StereoSeperation = 0.3f;
        // Voices: bass 3 (slot 23), lead 1 (slot 31), accompaniment 2 (slot 42).
        QVZM_PatternUse[1] = 3;
        QVZM_PatternUse[2] = 1;
        QVZM_PatternUse[3] = 2;
    }
    // Moves the clock on and ticks once; returns the plays this tick made.
    std::vector<pf::SoundPlay> Tick(int ms) {
        const size_t before = head->SoundPlays().size();
        pf::Delay(ms);
        QVZM_Play();
        // SoundPlays is the backend's running log, so slicing from the earlier size keeps only
        // this tick's plays.
        return std::vector<pf::SoundPlay>(head->SoundPlays().begin() + static_cast<long>(before), head->SoundPlays().end());
    }

    pf::Headless* head = nullptr;
    testing_support::TempTree tree;
};

// ---------------------------------------------------------------- samples

TEST_F(MusicPlayer, LoadCountsToTheHighestNumberPresent) {
    // PatternHave counts up to the highest number present, gaps included: bass is 5 though bass3
    // and bass4 are absent.
    WriteSamples({"d1-1", "d1-2", "d2-1", "d2-6", "bass1", "bass2", "bass5", "lead1", "accompany3"});
    tree.Write("Files/117/music/lead2.wav", "not a sound");  // counts, but loads as none
    QVZM_Load();
    EXPECT_EQ(QVZM_PatternHave[1], 5);
    EXPECT_EQ(QVZM_PatternHave[2], 2);
    EXPECT_EQ(QVZM_PatternHave[3], 3);
    for (int i = 0; i < 50; ++i) {
        // Slot 32 is absent because lead2.wav fails to load.
        const bool present = i == 1 || i == 2 || i == 11 || i == 16 || i == 21 || i == 22 || i == 25 ||
                             i == 31 || i == 43;
        EXPECT_EQ(QVZM_inst[i] != 0, present) << "slot " << i;
    }
    // A reload without the bass files keeps the bass samples and count; drum
    // slots whose files went become none.
    const int bass5 = QVZM_inst[25];
    for (const char* n : {"bass1", "bass2", "bass5", "d1-2"}) std::remove(tree.Path(std::string("Files/117/music/") + n + ".wav").c_str());
    QVZM_Load();
    EXPECT_EQ(QVZM_PatternHave[1], 5);
    // The bass slot still holds the very handle from the first load.
    EXPECT_EQ(QVZM_inst[25], bass5);
    // d1-2 was removed, so slot 2 empties, while d1-1 stays loaded.
    EXPECT_EQ(QVZM_inst[2], 0);
    EXPECT_NE(QVZM_inst[1], 0);
}

// A drum sample that is missing, a sample that cannot be read and a gap below
// an instrument's highest number are each named in the log.
TEST_F(MusicPlayer, LoadNamesTheSamplesThatCannotBeHad) {
    // Missing here: bass2 (a gap below bass3), d1-3, and lead1, which is written as junk below.
    std::vector<std::string> names = {"bass1", "bass3", "accompany1"};
    for (int n = 1; n <= 8; ++n) {
        if (n != 3) names.push_back("d1-" + std::to_string(n));
        names.push_back("d2-" + std::to_string(n));
    }
    WriteSamples(names);
    tree.Write("Files/117/music/lead1.wav", "not a sound");
    std::filesystem::create_directories(tree.Path("Files/117"));
    OpenLog();
    QVZM_Load();
    CloseLog();
    const std::string log = tree.Read("Files/Debug.txt");
    const std::string want = "Loading\r\n"
                             "\tCould Not Load : Files/117/music/lead1.wav\r\n"
                             "\tCould Not Load : Files/117/music/d1-3.wav\r\n"
                             "\tCould Not Load : Files/117/music/bass2.wav\r\n";
    ASSERT_GE(log.size(), want.size());
    // Only the tail is compared, so lines the log holds before "Loading" do not matter; the order
    // is the unreadable file, the missing drum, then the gap.
    EXPECT_EQ(log.substr(log.size() - want.size()), want);
    // The bass count is 3 despite the missing bass2.
    EXPECT_EQ(QVZM_PatternHave[1], 3);
}

// No files are written, so the music folder does not exist; loading still runs and leaves all 50
// slots and five counts at zero.
TEST_F(MusicPlayer, LoadWithoutMusicFolderLeavesEverythingNone) {
    QVZM_Load();
    for (int i = 0; i < 50; ++i) EXPECT_EQ(QVZM_inst[i], 0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(QVZM_PatternHave[k], 0);
}

// ---------------------------------------------------------------- player

TEST_F(MusicPlayer, IdleTickDoesNothing) {
    WriteAllSamples();
    QVZM_Load();
    HandSong();
    QVZM_Playing = 0;
    QVZM_Pattern[70] = 1;
    // Ten seconds would cover many rows, yet a stopped song plays none and its row and beat stay
    // where HandSong put them.
    EXPECT_TRUE(Tick(10000).empty());
    EXPECT_EQ(QVZM_RowAt, -1);
    EXPECT_EQ(QVZM_BeatAt, 0);
}

TEST_F(MusicPlayer, EachTrackPlaysWithItsPanRateAndVolume) {
    WriteAllSamples();
    QVZM_Load();
    HandSong();
    // Row 16 (chord letter "r") of every track holds a note.
    QVZM_Pattern[16] = 3;
    QVZM_Pattern[70 + 16] = 3;
    QVZM_Pattern[140 + 16] = QVZM_NoteVal("q");
    QVZM_Pattern[210 + 16] = QVZM_NoteVal("e");
    QVZM_Pattern[280 + 16] = QVZM_NoteVal("t");
    // Row 15 already played, so the next tick plays row 16, whose quarter reads chord letter r.
    QVZM_RowAt = 15;
    QVZM_BeatAt = head->Clock();
    Options[13] = 60;
    Options[11] = 80;
    const std::vector<pf::SoundPlay> plays = Tick(1);
    ASSERT_EQ(plays.size(), 5u);
    const float root = 1.335f;
    struct Expect {
        int sound;
        float pan, rate, volume;
    };
    // Volume is Options[13] times Options[11] over 10000, so 60*80/10000 = 0.48; the accompaniment
    // gets half, 0.24. Pans use the separation 0.3 in the order +, -, -, centre, +. Melodic rates
    // are the note ratio times the chord root, so the lead's e on root r gives 1.26 * 1.335.
    const Expect want[5] = {
        {QVZM_inst[3], 0.3f, 1.0f, 4800.0f / 100.0f / 100.0f},
        {QVZM_inst[13], -0.3f, 1.0f, 0.48f},
        {QVZM_inst[23], -0.3f, 1.0f * root, 0.48f},
        {QVZM_inst[31], 0.0f, 1.26f * root, 0.48f},
        {QVZM_inst[42], 0.3f, 1.498f * root, 4800.0f / 100.0f / 200.0f},
    };
    for (int t = 0; t < 5; ++t) {
        EXPECT_EQ(plays[t].sound, want[t].sound) << "track " << t;
        EXPECT_FLOAT_EQ(plays[t].pan, want[t].pan) << "track " << t;
        EXPECT_FLOAT_EQ(plays[t].rate, want[t].rate) << "track " << t;
        EXPECT_FLOAT_EQ(plays[t].volume, want[t].volume) << "track " << t;
        // Each play's channel is the one recorded in Channel for its track.
        EXPECT_EQ(plays[t].channel, Channel[t]) << "track " << t;
    }
    // After this tick the accompaniment track's ChannelVol entry reads 0.5.
    EXPECT_FLOAT_EQ(ChannelVol[4], 0.5f);
}

TEST_F(MusicPlayer, PanSetsTheSideTracksUntilTheNextSong) {
    WriteAllSamples();
    QVZM_Load();
    Rules("[DRUMS]\nSTRETCH FALSE\n\"1\"\n[CHORDS]\n\"qqqq\"\n[BASS]\n\"q\"\n[MELODY]\n\"q\"\n[ACCOMPANY]\n\"q\"\n");
    QVZM_NewSong("Hopvane", 5, 100);
    // NewSong draws mutes for the first cycle; clearing them lets all five tracks play from row 0.
    for (int t = 0; t < 5; ++t) QVZM_Mute[t] = 0;
    QVZM_Pan(0.5f);
    std::vector<pf::SoundPlay> p;
    while (p.size() < 5) p = Tick(1);
    const float pans[5] = {0.5f, -0.5f, -0.5f, 0.0f, 0.5f};
    for (int t = 0; t < 5; ++t) EXPECT_FLOAT_EQ(p[t].pan, pans[t]) << t;
    QVZM_NewSong("Hopvane", 5, 100);
    // A new song brings the separation back to 0.3.
    EXPECT_FLOAT_EQ(QVZM_StereoSeperation, 0.3f);
}

TEST_F(MusicPlayer, RestsAndOddDrumValuesLeaveRingingNotesAlone) {
    WriteAllSamples();
    QVZM_Load();
    HandSong();
    QVZM_Pattern[0] = 2;
    // The bass plays note value 1.0 at row 0, alongside kit 1's sample 2.
    QVZM_Pattern[140] = 1.0f;
    QVZM_Pattern[1] = 9;   // no sample 9: a rest
    QVZM_Pattern[141] = 0;
    ASSERT_EQ(Tick(1).size(), 2u);
    const int drum = Channel[0], bass = Channel[2];
    // Row 1 holds only rests, so nothing is played or cut and both one-second samples ring on.
    EXPECT_TRUE(Tick(50).empty());
    EXPECT_EQ(Channel[0], drum);
    EXPECT_EQ(Channel[2], bass);
    EXPECT_TRUE(pf::ChannelPlaying(drum));
    EXPECT_TRUE(pf::ChannelPlaying(bass));
    // The track's next note cuts the ringing one.
    QVZM_Pattern[2] = 4;
    // Only kit 1 has a note on row 2, so the bass channel keeps ringing.
    ASSERT_EQ(Tick(50).size(), 1u);
    EXPECT_NE(Channel[0], drum);
    EXPECT_FALSE(pf::ChannelPlaying(drum));
    EXPECT_TRUE(pf::ChannelPlaying(bass));
}

TEST_F(MusicPlayer, MissingSampleIsARest) {
    WriteAllSamples();
    QVZM_Load();
    HandSong();
    // Slot 14 is kit 2's sample 4, so row 1's value 4 finds no sound and acts as a rest.
    QVZM_inst[14] = 0;
    QVZM_Pattern[70] = 1;
    QVZM_Pattern[71] = 4;
    ASSERT_EQ(Tick(1).size(), 1u);
    const int ch = Channel[1];
    EXPECT_TRUE(Tick(50).empty());
    EXPECT_EQ(Channel[1], ch);
    EXPECT_TRUE(pf::ChannelPlaying(ch));
}

// Without any bass file the bass voice is drawn as 0 or 1, both empty slots:
// the bass stays silent while the other tracks play.
TEST_F(MusicPlayer, NoBassSamplesKeepsTheBassSilent) {
    std::vector<std::string> names;
    for (int n = 1; n <= 2; ++n)
        for (const char* fam : {"d1-", "d2-", "lead", "accompany"}) names.push_back(fam + std::to_string(n));
    WriteSamples(names);
    QVZM_Load();
    ASSERT_EQ(QVZM_PatternHave[1], 0);
    Rules("[DRUMS]\nSTRETCH FALSE\n\"1\"\n[CHORDS]\n\"qqqq\"\n[BASS]\nSTRETCH FALSE\n\"q\"\n"
          "[MELODY]\nSTRETCH FALSE\n\"q\"\n[ACCOMPANY]\nSTRETCH FALSE\n\"q\"\n");
    for (int seed = 0; seed < 16; ++seed) {
        QVZM_NewSong("Hopvane", seed, 100);
        // Every seed from 0 to 15 draws one of those two empty voices.
        ASSERT_TRUE(QVZM_PatternUse[1] == 0 || QVZM_PatternUse[1] == 1) << seed;
        for (int t = 0; t < 5; ++t) QVZM_Mute[t] = 0;
        std::vector<pf::SoundPlay> p;
        while (p.empty()) p = Tick(1);
        ASSERT_EQ(p.size(), 4u) << seed;  // both kits, lead, accompaniment
        // Channel[2] staying 0 shows the bass never got a channel.
        EXPECT_EQ(Channel[2], 0) << seed;
        QVZM_Stop();
    }
}

TEST_F(MusicPlayer, LeadInPhasesFollowTheChordLength) {
    WriteAllSamples();
    QVZM_Load();
    struct Case {
        const char* chord;
        int patternAt;
        int go;
        // In the table, a muted track whose MuteAhead is 0 comes in at the row where this
        // pattern's last chord starts, 16 rows per chord, or 8 rows later when MuteAheadGo is 2. A
        // pattern that does not hold the cycle's last chord never leads in, and an empty chord
        // brings the track in from row 0.
        int firstRow;  // first row a muted track comes in, 64 for never
    };
    const Case cases[] = {
        {"qqqq", 1, 1, 48}, {"qqqq", 1, 2, 56}, {"qqqqrrrr", 1, 1, 64}, {"qqqqrrrr", 2, 1, 48},
        {"qqqqrrrr", 2, 2, 56}, {"qqqqr", 1, 1, 64}, {"qqqqrr", 1, 2, 64}, {"qq", 1, 1, 16},
        {"qq", 1, 2, 24}, {"qqq", 1, 2, 40}, {"", 1, 1, 0}, {"", 1, 2, 0},
    };
    for (const Case& c : cases) {
        HandSong();
        QVZM_Chord = c.chord;
        QVZM_PatternAt = c.patternAt;
        for (int r = 0; r < 64; ++r) QVZM_Pattern[r] = 1;
        QVZM_Mute[0] = 1;
        QVZM_MuteAhead[0] = 0;
        QVZM_MuteAheadGo[0] = c.go;
        int first = 64;
        for (int r = 0; r < 64; ++r) {
            const std::vector<pf::SoundPlay> p = Tick(50);
            if (!p.empty() && first == 64) first = r;
            if (r >= first) {
                // Once in, the track plays on every row for the rest of the pattern.
                EXPECT_EQ(p.size(), 1u) << c.chord << " row " << r;
            }
        }
        EXPECT_EQ(first, c.firstRow) << c.chord << " pattern " << c.patternAt << " go " << c.go;
        QVZM_Stop();
    }
    // A muted track that stays muted next cycle never leads in.
    HandSong();
    for (int r = 0; r < 64; ++r) QVZM_Pattern[r] = 1;
    QVZM_Mute[0] = 1;
    QVZM_MuteAhead[0] = 1;
    QVZM_MuteAheadGo[0] = 2;
    for (int r = 0; r < 64; ++r) EXPECT_TRUE(Tick(50).empty());
}

TEST_F(MusicPlayer, ChordRootZeroGivesRateZeroButLeavesDrums) {
    WriteAllSamples();
    QVZM_Load();
    HandSong();
    QVZM_Chord = "qz";  // row 16 reads "z", row 32 lies past the end
    QVZM_Pattern[16] = 1;
    QVZM_Pattern[140 + 16] = 1.0f;
    QVZM_Pattern[32] = 1;
    QVZM_Pattern[210 + 32] = 1.0f;
    QVZM_RowAt = 15;
    // One tick plays only row 16: the drum keeps rate 1, while the bass on chord letter z gets
    // rate 0.
    std::vector<pf::SoundPlay> p = Tick(1);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_FLOAT_EQ(p[0].rate, 1.0f);
    EXPECT_EQ(p[1].rate, 0.0f);
}

// Row k of a song falls due at its start + 250 + k * Tempo and plays on the
// first tick after that; after row 63 the next pattern comes.
TEST_F(MusicPlayer, RowsKeepTheirGridThroughPatternsAndStalls) {
    WriteAllSamples();
    QVZM_Load();
    Rules("[DRUMS]\nSTRETCH FALSE\n\"1\"\n[CHORDS]\n\"qqqqrrrr\"\n[BASS]\n\"q\"\n[MELODY]\n\"q\"\n[ACCOMPANY]\n\"q\"\n");
    // The song starts at clock 1000, so its first row is due 250 ms later, at 1250.
    head->AdvanceClock(1000);
    QVZM_NewSong("Hopvane", 606, 100);
    for (int t = 0; t < 5; ++t) QVZM_Mute[t] = 0;
    ASSERT_EQ(QVZM_BeatAt, 1250);
    std::vector<int> rowTimes;
    int lastRow = -1;
    // 140 rows cross two pattern ends; a change of RowAt marks a tick that played a row.
    while (rowTimes.size() < 140) {
        const std::vector<pf::SoundPlay> p = Tick(1);
        if (QVZM_RowAt != lastRow) {
            lastRow = QVZM_RowAt;
            rowTimes.push_back(head->Clock());
            EXPECT_FALSE(p.empty());  // kit 1 plays every row
            // The 65th row is row 0 of the second pattern; the 8-chord line spans two patterns.
            if (rowTimes.size() == 65) {
                EXPECT_EQ(QVZM_RowAt, 0);
                EXPECT_EQ(QVZM_SongAt, 1);
                EXPECT_EQ(QVZM_PatternAt, 2);
            }
            // After the second pattern the chord line starts again at pattern 1, with SongAt
            // counting patterns played.
            if (rowTimes.size() == 129) {
                EXPECT_EQ(QVZM_SongAt, 2);
                EXPECT_EQ(QVZM_PatternAt, 1);
            }
        } else {
            EXPECT_TRUE(p.empty());
        }
    }
    // With a tick each millisecond, every row plays 1 ms after it falls due, 50 ms apart.
    for (size_t k = 0; k < rowTimes.size(); ++k) ASSERT_EQ(rowTimes[k], 1251 + 50 * static_cast<int>(k)) << k;

    // A stall of ten rows: the next ten ticks each play one row, on the grid.
    const int beat = QVZM_BeatAt;
    const int row = QVZM_RowAt;
    // 500 ms is ten rows of 50 ms, all overdue at once.
    pf::Delay(500);
    for (int i = 0; i < 10; ++i) {
        QVZM_Play();
        EXPECT_EQ(QVZM_RowAt, (row + 1 + i) % 64);
    }
    EXPECT_EQ(QVZM_BeatAt, beat + 500);
    const int r = QVZM_RowAt;
    QVZM_Play();
    // The eleventh tick plays nothing, because the next row is not yet due.
    EXPECT_EQ(QVZM_RowAt, r);
}

// The hand-worked first pattern of seed 12345 (see rules_test.cpp), played:
// kit 1 is muted but leads in from row 48 (the last chord), kit 2 plays
// "1020", the bass "q" every 8 rows, the lead its line, each melodic note at
// its ratio times the chord root of its quarter (q r t b); the accompaniment
// stays muted all cycle.
TEST_F(MusicPlayer, WorkedExamplePlaysRowByRow) {
    WriteAllSamples();
    QVZM_Load();
    ASSERT_EQ(QVZM_PatternHave[1], 3);
    ASSERT_EQ(QVZM_PatternHave[2], 2);
    Rules(music_test::kWorkedRules);
    QVZM_NewSong("Hopvane", 12345, 100);
    // Ratios of the chord letters, used both as note ratios and as chord roots.
    const float q = 1.0f, w = 1.122f, e = 1.26f, r = 1.335f, t = 1.498f, b = 0.749f;
    struct Note {
        int row;
        float rate;
    };
    const Note lead[] = {{0, q * q}, {4, w * q},  {8, e * q},  {16, r * r}, {20, q * r}, {24, w * r}, {28, e * r},
                         {36, r * t}, {40, q * t}, {44, w * t}, {48, e * b}, {56, r * b}, {60, q * b}};
    const Note bass[] = {{0, q}, {8, q}, {16, r}, {24, r}, {32, t}, {40, t}, {48, b}, {56, b}};
    // For kit 1 the rate field holds the sample number, used below to pick the slot.
    const Note kit1[] = {{49, 5}, {50, 3}, {52, 4}, {54, 5}, {55, 3}, {57, 4}, {59, 5}, {60, 3}, {62, 4}};
    std::vector<std::vector<pf::SoundPlay>> rows;
    while (rows.size() < 64) {
        std::vector<pf::SoundPlay> p = Tick(1);
        // A row is recorded only on the tick that reached it; ticks in between play nothing.
        if (QVZM_RowAt == static_cast<int>(rows.size())) rows.push_back(p);
    }
    auto find = [&](int row, int sound) -> const pf::SoundPlay* {
        for (const pf::SoundPlay& p : rows[static_cast<size_t>(row)])
            if (p.sound == sound) return &p;
        return nullptr;
    };
    size_t expected = 0;
    for (const Note& n : lead) {
        const pf::SoundPlay* p = find(n.row, QVZM_inst[32]);
        ASSERT_NE(p, nullptr) << "lead row " << n.row;
        EXPECT_FLOAT_EQ(p->rate, n.rate) << "lead row " << n.row;
        EXPECT_FLOAT_EQ(p->pan, 0.0f);
        ++expected;
    }
    for (const Note& n : bass) {
        const pf::SoundPlay* p = find(n.row, QVZM_inst[22]);
        ASSERT_NE(p, nullptr) << "bass row " << n.row;
        EXPECT_FLOAT_EQ(p->rate, n.rate) << "bass row " << n.row;
        EXPECT_FLOAT_EQ(p->pan, -0.3f);
        ++expected;
    }
    for (const Note& n : kit1) {
        const pf::SoundPlay* p = find(n.row, QVZM_inst[static_cast<int>(n.rate)]);
        ASSERT_NE(p, nullptr) << "kit 1 row " << n.row;
        EXPECT_FLOAT_EQ(p->pan, 0.3f);
        ++expected;
    }
    for (int row = 0; row < 64; row += 2) {
        // Kit 2's "1020" puts sample 1 (slot 11) on rows divisible by 4 and sample 2 (slot 12) two
        // rows later.
        const pf::SoundPlay* p = find(row, QVZM_inst[row % 4 == 0 ? 11 : 12]);
        ASSERT_NE(p, nullptr) << "kit 2 row " << row;
        EXPECT_FLOAT_EQ(p->pan, -0.3f);
        EXPECT_FLOAT_EQ(p->rate, 1.0f);
        ++expected;
    }
    size_t total = 0;
    for (const auto& row : rows) total += row.size();
    EXPECT_EQ(total, expected);  // nothing else: no accompaniment, no early kit 1

    // Row 0 of the next pattern starts a new cycle with the drawn mutes
    // 0 1 1 0 1: kit 1 and the lead play, kit 2 and the bass do not.
    std::vector<pf::SoundPlay> next;
    while (QVZM_RowAt != 0) next = Tick(1);
    EXPECT_EQ(QVZM_SongAt, 1);
    EXPECT_EQ((std::vector<int>(QVZM_Mute, QVZM_Mute + 5)), (std::vector<int>{0, 1, 1, 0, 1}));
    for (const pf::SoundPlay& p : next) {
        // Slots 11 to 28 cover kit 2 and the bass; accompaniment slots are checked only where a
        // sample is loaded.
        for (int n = 11; n <= 28; ++n) EXPECT_NE(p.sound, QVZM_inst[n]) << n;
        for (int n = 41; n <= 48; ++n)
            if (QVZM_inst[n]) {
                EXPECT_NE(p.sound, QVZM_inst[n]) << n;
            }
    }
}

TEST_F(MusicPlayer, VolumeZeroStillStartsAndCutsNotes) {
    WriteAllSamples();
    QVZM_Load();
    HandSong();
    // Options[13] at 0 gives every play a volume of 0.
    Options[13] = 0;
    QVZM_Pattern[0] = 1;
    QVZM_Pattern[1] = 2;
    std::vector<pf::SoundPlay> p = Tick(1);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].volume, 0.0f);
    const int first = Channel[0];
    ASSERT_EQ(Tick(50).size(), 1u);
    // Row 1's note still cuts the first, silent one.
    EXPECT_FALSE(pf::ChannelPlaying(first));
}

TEST_F(MusicPlayer, StopSilencesEveryMusicChannel) {
    WriteAllSamples();
    QVZM_Load();
    HandSong();
    for (int t = 0; t < 5; ++t) QVZM_Pattern[t * 70] = 1;
    ASSERT_EQ(Tick(1).size(), 5u);
    int held[5];
    for (int t = 0; t < 5; ++t) {
        held[t] = Channel[t];
        ASSERT_TRUE(pf::ChannelPlaying(held[t]));
    }
    // A sound effect on slot 20 is not the music's to stop.
    const int effect = pf::PlaySound(QVZM_inst[1]);
    Channel[20] = effect;
    // Slot 7 belongs to no track, yet it lies below 20 and so counts as music.
    Channel[7] = pf::PlaySound(QVZM_inst[2]);
    const int spare = Channel[7];
    QVZM_Stop();
    EXPECT_EQ(QVZM_Playing, 0);
    // Stop clears slots 0 to 19 and leaves slot 20 and above alone.
    for (int s = 0; s < 20; ++s) EXPECT_EQ(Channel[s], 0) << s;
    for (int t = 0; t < 5; ++t) EXPECT_FALSE(pf::ChannelPlaying(held[t])) << t;
    EXPECT_FALSE(pf::ChannelPlaying(spare));
    EXPECT_EQ(Channel[20], effect);
    EXPECT_TRUE(pf::ChannelPlaying(effect));
    // Nothing sounds after a stop, though the pattern is still there.
    EXPECT_TRUE(Tick(500).empty());
    QVZM_Stop();  // twice is harmless
    EXPECT_EQ(QVZM_Playing, 0);
}

// ---------------------------------------------------------------- a rendered song

std::string TreeDir() {
    // A non-empty HOPVANE_TREE overrides the built-in HOPVANE_TREE_DIR.
    const char* env = std::getenv("HOPVANE_TREE");
    return env && *env ? env : HOPVANE_TREE_DIR;
}

TEST_F(MusicPlayer, ShippedSongIsNeitherSilentNorClipped) {
    SetDataRoot(TreeDir());
    const std::string music = Paths.game + "music/";
    if (pf::FileType(music + "d1-1.wav") != pf::FILETYPE_FILE || pf::FileType(music + "bass1.wav") != pf::FILETYPE_FILE)
        GTEST_SKIP() << "no generated samples in " << music;
    // The rule file as shipped in the source tree.
    std::string rules;
    ASSERT_TRUE(pf::LoadText(std::string(HOPVANE_SOURCE_DIR) + "/data/music/Hopvane.ini", rules));
    // Back on the temporary tree, only the shipped rules and samples are copied in, so the shipped
    // tree is only read.
    SetDataRoot(tree.Root());
    tree.Write("Files/117/music/Hopvane.ini", rules);
    // Numbers 1 to 8 are tried for every family, and only files that load are copied.
    for (const char* fam : {"d1-", "d2-", "bass", "lead", "accompany"})
        for (int n = 1; n <= 8; ++n) {
            std::string data;
            const std::string name = std::string(fam) + std::to_string(n) + ".wav";
            if (pf::LoadText(music + name, data)) tree.Write("Files/117/music/" + name, data);
        }
    QVZM_Load();
    ASSERT_GT(QVZM_PatternHave[1], 0);
    ASSERT_GT(QVZM_PatternHave[2], 0);

    for (int seed : {1234567, 42}) {
        QVZM_NewSong("Hopvane", seed, 100);
        ASSERT_EQ(QVZM_Playing, 1);
        const int seconds = 20, step = 10;
        // Frames per 10 ms step at the mixing rate; the buffer holds two samples per frame.
        const int frames = pf::kMixRate * step / 1000;
        std::vector<int16_t> buf(static_cast<size_t>(frames) * 2);
        double sumSq = 0;
        long clipped = 0, total = 0;
        int peak = 0;
        // Each 10 ms step ticks the player and then mixes that step's audio, covering 20 seconds.
        for (int ms = 0; ms < seconds * 1000; ms += step) {
            head->AdvanceClock(step);
            QVZM_Play();
            pf::MixAudio(buf.data(), frames);
            for (int16_t s : buf) {
                const int a = std::abs(static_cast<int>(s));
                peak = std::max(peak, a);
                // Full scale on either side counts, since -32768 gives 32768.
                if (a >= 32767) ++clipped;
                sumSq += static_cast<double>(s) * s;
                ++total;
            }
        }
        const double rms = std::sqrt(sumSq / static_cast<double>(total));
        EXPECT_GT(rms, 600.0) << "seed " << seed;
        EXPECT_GT(peak, 4000) << "seed " << seed;
        // The song must average above 600 RMS, peak above 4000 and clip on fewer than 0.05% of
        // samples.
        EXPECT_LT(static_cast<double>(clipped) / static_cast<double>(total), 0.0005) << "seed " << seed;
        RecordProperty("rms_" + std::to_string(seed), std::to_string(rms));
        std::printf("seed %d: rms %.0f peak %d clipped %ld\n", seed, rms, peak, clipped);
        QVZM_Stop();
    }
}

}  // namespace
