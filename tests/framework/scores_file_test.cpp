// The score file "scores.dat": reading, writing, and what a damaged file gives.
#include <filesystem>

#include "test_scores_support.h"

using namespace scorestest;

namespace {

// Builds the bests line that a record with no bests is written with: thirty zeros joined by "|",
// so 29 separators and no line ending.
std::string Zeros30() {
    std::string s = "0";
    for (int k = 2; k <= 30; ++k) s += "|0";
    return s;
}

// Copies the list into a vector so tests can check records by their position.
std::vector<std::shared_ptr<hv::Scores>> List() { return hv::Highscores.ToVector(); }

// Newer has the later stamp, so it is written first. Each record is two CRLF-ended lines: score,
// name, badges, timestamp, level, game mode, flags and quit, then Best[1..30].
TEST_F(ScoresTest, WritesTheRecordLineAndThirtyBestsNewestFirst) {
    Add(350, Stamp(2026, 12, 13, 9, 5, 7), 3, "Player");
    Add(-20, Stamp(2027, 1, 1), 4, "Newer");
    hv::SaveScores();
    const std::string t1 = std::to_string(Stamp(2026, 12, 13, 9, 5, 7));
    const std::string t2 = std::to_string(Stamp(2027, 1, 1));
    EXPECT_EQ(ScoreFile(), "-20|Newer|0|" + t2 + "|0|4|0|0\r\n" + Zeros30() + "\r\n" + "350|Player|0|" + t1 +
                               "|0|3|0|0\r\n" + Zeros30() + "\r\n");
    // The write goes through scores.tmp, which must be gone once the save succeeded.
    EXPECT_FALSE(tree.Exists("Files/117/scores.tmp"));
}

// An empty file has no first record, so loading it clears the list but leaves MyName as it was.
TEST_F(ScoresTest, EmptyListWritesAnEmptyFileAndReadingItEmptiesTheList) {
    hv::SaveScores();
    ASSERT_TRUE(tree.Exists("Files/117/scores.dat"));
    EXPECT_EQ(ScoreFile(), "");
    Add(5, 1, 1, "Kept?");
    hv::MyName = "Zed";
    hv::LoadScores();
    EXPECT_EQ(hv::Highscores.Count(), 0);
    EXPECT_EQ(hv::MyName, "Zed");
}

// c shares a's timestamp and is added after it, so a stable newest-first sort keeps a before c. b,
// at -42, is the oldest and sorts last.
TEST_F(ScoresTest, RoundTripKeepsEveryFieldAndTheOrder) {
    auto a = Add(-123456789012345, Stamp(2026, 3, 5, 1, 2, 3), 7, "  Ann Lee  ");
    a->Badges = 5;
    a->Level = 2;
    a->GameFlags = 9;
    a->Quit = 1;
    for (int k = 1; k <= 30; ++k) a->Best[k] = k * 11;
    auto b = Add(99, -42, 1, "Bo");  // a negative timestamp stays negative
    auto c = Add(98, Stamp(2026, 3, 5, 1, 2, 3), 2, "Cy");  // same moment as a, after it
    hv::SortScores();
    hv::SaveScores();
    hv::Highscores.Clear();
    hv::LoadScores();
    auto list = List();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Name, "Ann Lee");  // only the blanks around the name are lost
    EXPECT_EQ(list[0]->Score, -123456789012345);
    EXPECT_EQ(list[0]->Timestamp, Stamp(2026, 3, 5, 1, 2, 3));
    EXPECT_EQ(list[0]->Badges, 5);
    EXPECT_EQ(list[0]->Level, 2);
    EXPECT_EQ(list[0]->GameMode, 7);
    EXPECT_EQ(list[0]->GameFlags, 9);
    EXPECT_EQ(list[0]->Quit, 1);
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(list[0]->Best[k], k * 11) << k;
    // Best[0] is never written or read; bests run from index 1 to 30.
    EXPECT_EQ(list[0]->Best[0], 0);
    EXPECT_EQ(list[1]->Name, "Cy");
    EXPECT_EQ(list[2]->Name, "Bo");
    EXPECT_EQ(list[2]->Timestamp, -42);
    EXPECT_EQ(hv::MyName, "Ann Lee");
}

// One file holding a single record, with the fields it should load as. Only the first three bests
// are listed; the test expects the other 27 to be 0.
struct ReadCase {
    const char* what;
    std::string file;
    int64_t score, timestamp;
    const char* name;
    int badges, level, gameMode, flags, quit;
    int best1, best2, best3;
};

class ReadCases : public ScoresTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadCases, FieldsOfOneRecord) {
    const ReadCase& c = GetParam();
    WriteScoreFile(c.file);
    hv::LoadScores();
    ASSERT_EQ(hv::Highscores.Count(), 1) << c.what;
    const auto r = hv::Highscores.First();
    EXPECT_EQ(r->Score, c.score) << c.what;
    EXPECT_EQ(r->Timestamp, c.timestamp) << c.what;
    EXPECT_EQ(r->Name, c.name) << c.what;
    EXPECT_EQ(r->Badges, c.badges) << c.what;
    EXPECT_EQ(r->Level, c.level) << c.what;
    EXPECT_EQ(r->GameMode, c.gameMode) << c.what;
    EXPECT_EQ(r->GameFlags, c.flags) << c.what;
    EXPECT_EQ(r->Quit, c.quit) << c.what;
    EXPECT_EQ(r->Best[1], c.best1) << c.what;
    EXPECT_EQ(r->Best[2], c.best2) << c.what;
    EXPECT_EQ(r->Best[3], c.best3) << c.what;
    // None of the cases puts anything past the third best, so these entries must stay 0.
    for (int k = 4; k <= 30; ++k) EXPECT_EQ(r->Best[k], 0) << c.what;
    EXPECT_EQ(hv::MyName, c.name) << c.what;
}

// In the non-number case, "$10" reads as hexadecimal 16 and "%11" as binary 3, while the words
// read 0. In the 32-bit cases, a negative value loses its sign (-3 gives 3). A value whose size
// passes INT32_MAX clamps to it, so -2147483648 also gives INT32_MAX.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadCases,
    ::testing::Values(
        ReadCase{"missing fields read as 0; the next line is still the best line", "150|Ann\r\n1|2|3\r\n", 150, 0,
                 "Ann", 0, 0, 0, 0, 0, 1, 2, 3},
        ReadCase{"a record line at the end of the file has no bests", "150|Ann\r\n", 150, 0, "Ann", 0, 0, 0, 0, 0, 0,
                 0, 0},
        ReadCase{"a best line without separators gives its number to entries 1 and 2", "7|B\r\n5\r\n", 7, 0, "B", 0, 0,
                 0, 0, 0, 5, 5, 0},
        ReadCase{"fields after the eighth are ignored", "10|A|0|1|0|2|0|1|7\r\n4|4|4\r\n", 10, 1, "A", 0, 0, 2, 0, 1, 4,
                 4, 4},
        ReadCase{"negative 32-bit fields come back positive, 64-bit ones stay negative",
                 "-5|Neg|-3|-9|-4|-6|-7|-1\r\n-1|-2|-3\r\n", -5, -9, "Neg", 3, 4, 6, 7, 1, 1, 2, 3},
        ReadCase{"lines ended by LF alone", "12|Lf|0|3|0|1|0|0\n8|0|0\n", 12, 3, "Lf", 0, 0, 1, 0, 0, 8, 0, 0},
        ReadCase{"lines without a separator before the record are skipped", "garbage\r\n\r\n1|X|0|5|0|1|0|0\r\n0\r\n",
                 1, 5, "X", 0, 0, 1, 0, 0, 0, 0, 0},
        ReadCase{"a field that is no number reads 0", "abc|N|x|y|z|$10|%11|+1\r\n", 0, 0, "N", 0, 0, 16, 3, 1, 0, 0,
                 0},
        ReadCase{"numbers beyond a 64-bit field read as its nearest end",
                 "99999999999999999999|Big|0|-9223372036854775809|0|1|0|0\r\n0\r\n", INT64_MAX, INT64_MIN, "Big", 0,
                 0, 1, 0, 0, 0, 0, 0},
        ReadCase{"the ends of a 64-bit field read as themselves",
                 "9223372036854775807|End|0|-9223372036854775808|0|1|0|0\r\n0\r\n", INT64_MAX, INT64_MIN, "End",
                 0, 0, 1, 0, 0, 0, 0, 0},
        ReadCase{"numbers beyond a 32-bit field read as the largest it holds, whatever their sign",
                 "1|Wide|99999999999|2|-99999999999|4294967297|2147483648|2147483647\r\n"
                 "-2147483648|4294967296|-2147483647\r\n",
                 1, 2, "Wide", INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
                 INT32_MAX}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return "Case" + std::to_string(info.index); });

// The file lists the stamps as 100, 300, 200, and they load sorted as 300, 200, 100. MyName still
// comes from the file's first line, which is read before the sort.
TEST_F(ScoresTest, ReadingSortsNewestFirstButTakesTheNameOfTheFirstLine) {
    WriteScoreFile("1|Old|0|100|0|1|0|0\r\n0\r\n2|New|0|300|0|1|0|0\r\n0\r\n3|Mid|0|200|0|1|0|0\r\n0\r\n");
    hv::LoadScores();
    auto list = List();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Name, "New");
    EXPECT_EQ(list[1]->Name, "Mid");
    EXPECT_EQ(list[2]->Name, "Old");
    EXPECT_EQ(hv::MyName, "Old");
}

// A, B and D share stamp 50 and C has 60. C goes first, and A, B, D keep their file order through
// a load, a save and a second load.
TEST_F(ScoresTest, EqualTimestampsKeepTheirOrderThroughReadingAndWriting) {
    WriteScoreFile("1|A|0|50|0|1|0|0\r\n0\r\n2|B|0|50|0|1|0|0\r\n0\r\n3|C|0|60|0|1|0|0\r\n0\r\n4|D|0|50|0|1|0|0\r\n0\r\n");
    hv::LoadScores();
    hv::SaveScores();
    hv::LoadScores();
    std::string names;
    for (const auto& r : hv::Highscores) names += r->Name;
    EXPECT_EQ(names, "CABD");
}

// With no scores.dat, loading changes neither the list nor the name.
TEST_F(ScoresTest, MissingFileLeavesTheListAndTheName) {
    Add(5, 1, 1, "Still");
    hv::MyName = "Me";
    hv::LoadScores();
    ASSERT_EQ(hv::Highscores.Count(), 1);
    EXPECT_EQ(hv::Highscores.First()->Name, "Still");
    EXPECT_EQ(hv::MyName, "Me");
}

// None of these lines holds a separator, so no record loads; the list is still replaced by an
// empty one.
TEST_F(ScoresTest, AFileWithoutRecordsEmptiesTheListAndKeepsTheName) {
    WriteScoreFile("\r\n\r\nno separators here\r\n");
    Add(5, 1, 1, "Gone");
    hv::MyName = "Me";
    hv::LoadScores();
    EXPECT_EQ(hv::Highscores.Count(), 0);
    EXPECT_EQ(hv::MyName, "Me");
}

// Left in a name, "|", CR or LF would split the written record. They are dropped, so the name
// reads back as "ABCD". Its stamp of 2 beats Plain's 1, so it comes first.
TEST_F(ScoresTest, NamesLoseSeparatorsAndLineBreaksWhenWritten) {
    Add(10, 2, 1, "A|B\rC\nD");
    Add(20, 1, 1, "Plain");
    hv::SaveScores();
    hv::LoadScores();
    auto list = List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Name, "ABCD");
    EXPECT_EQ(list[0]->Score, 10);
    EXPECT_EQ(list[1]->Name, "Plain");
    EXPECT_EQ(list[1]->Score, 20);
    EXPECT_EQ(list[1]->GameMode, 1);
}

// A folder named scores.tmp blocks the temporary file, so the save fails. scores.dat must keep its
// old bytes, and the "Lost" record never reaches it.
TEST_F(ScoresTest, AFailedWriteLeavesTheEarlierFile) {
    WriteScoreFile("1|Earlier|0|5|0|1|0|0\r\n0\r\n");
    // The temporary file cannot be created where a folder of its name stands.
    std::filesystem::create_directories(tree.Path("Files/117/scores.tmp"));
    Add(99, 9, 1, "Lost");
    hv::SaveScores();
    EXPECT_EQ(ScoreFile(), "1|Earlier|0|5|0|1|0|0\r\n0\r\n");
}

// A failed sort or parse here would show up as a wrong count or a break in the order.
TEST_F(ScoresTest, AHugeDamagedFileLoadsAndSorts) {
    // Timestamps in every order, duplicates and garbage: the sort must hold up.
    std::string file;
    // Stamps run from -50 to 50 in a scrambled order. For example, i = 1 gives 7919 % 101 = 41, so
    // a stamp of -9. Every third bests line is "x|y", and each score equals its line's index.
    for (int i = 0; i < 3000; ++i) {
        const int ts = (i * 7919) % 101 - 50;
        file += std::to_string(i) + "|N" + std::to_string(i) + "|0|" + std::to_string(ts) + "|0|1|0|0\r\n";
        file += (i % 3 == 0) ? "x|y\r\n" : "0\r\n";
    }
    WriteScoreFile(file);
    hv::LoadScores();
    ASSERT_EQ(hv::Highscores.Count(), 3000);
    // Starting at INT64_MAX lets the first record pass the order check. Among equal stamps, the
    // scores must rise, which shows the file order was kept.
    int64_t prev = INT64_MAX;
    int prevIndex = -1;
    for (const auto& r : hv::Highscores) {
        ASSERT_LE(r->Timestamp, prev);
        const int index = static_cast<int>(r->Score);
        if (r->Timestamp == prev) EXPECT_GT(index, prevIndex);  // stable
        prev = r->Timestamp;
        prevIndex = index;
    }
}

// The new record's stamp must fall between two readings of the clock taken around the call. Badges
// come from Mybadges and bests from the array.
TEST_F(ScoresTest, AddScoreStampsNowAndCopiesTheGameState) {
    hv::Mybadges = 6;
    hv::GameLevel = 0;
    int best[31] = {};
    best[1] = 3;
    best[30] = 4;
    // The year-2999 and stamp-5 records bracket the present, so the list after AddScore shows
    // where the new record was placed.
    Add(1, Stamp(2999, 1, 1), 2, "Future");
    Add(1, 5, 2, "Past");
    const int64_t before = hv::Timestamp();
    auto r = hv::AddScore(420, "Nia", best, 9, 1);
    const int64_t after = hv::Timestamp();
    EXPECT_GE(r->Timestamp, before);
    EXPECT_LE(r->Timestamp, after);
    EXPECT_EQ(r->Score, 420);
    EXPECT_EQ(r->Name, "Nia");
    EXPECT_EQ(r->Badges, 6);
    EXPECT_EQ(r->GameMode, 9);
    EXPECT_EQ(r->Quit, 1);
    EXPECT_EQ(r->Best[1], 3);
    EXPECT_EQ(r->Best[30], 4);
    auto list = List();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Name, "Future");
    // The list holds the very object AddScore returned, not a copy of it.
    EXPECT_EQ(list[1].get(), r.get());
    EXPECT_EQ(list[2]->Name, "Past");
}

// Forcing all three stamps to INT64_MAX makes them tie. SortScores must then keep the order they
// were added in.
TEST_F(ScoresTest, AnAppendedRecordStaysBehindRecordsOfItsMoment) {
    int best[31] = {};
    auto first = hv::AddScore(1, "A", best, 1, 0);
    // Records of the same second keep the order they were added in.
    first->Timestamp = INT64_MAX;
    auto second = hv::AddScore(2, "B", best, 1, 0);
    second->Timestamp = INT64_MAX;
    auto third = hv::AddScore(3, "C", best, 1, 0);
    third->Timestamp = INT64_MAX;
    hv::SortScores();
    auto list = List();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Name, "A");
    EXPECT_EQ(list[1]->Name, "B");
    EXPECT_EQ(list[2]->Name, "C");
}

// The third argument to Add is the game mode. Sorted newest first (stamps 3, 2, 1), ScoreIds lists
// the modes as 1, 2, 1. DeleteScores(1) removes both mode-1 records.
TEST_F(ScoresTest, PackScanCallsListAndDeleteByPackId) {
    Add(1, 3, 1);
    Add(2, 2, 2);
    Add(3, 1, 1);
    EXPECT_EQ(hv::ScoreIds(), (std::vector<int>{1, 2, 1}));
    hv::DeleteScores(1);
    ASSERT_EQ(hv::Highscores.Count(), 1);
    EXPECT_EQ(hv::Highscores.First()->GameMode, 2);
}

}  // namespace
