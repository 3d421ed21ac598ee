/*
 * Tests the level writer on real pack files. WriteLevel saves the editor grid hv::LevEd and the
 * LevelEd settings as one level block at a given position, as rows under [Data] for mode 0 or as a
 * packed line under [DataCMP] for mode 1. MoveLevel exchanges a level with its neighbour above or
 * below, and WriteFailure gives the message of the last failed save. Results are compared as whole
 * file text against blocks the fixture builds, and read back through GetLevel, GetLevs and GetMap.
 * The Move tests reuse the Writer fixture.
 */
#include "levels/loader.h"
#include "levels/packing.h"
#include "levels/writer.h"
#include "levels_fixture.h"

using namespace levels_test;

namespace {

class Writer : public LevelsTest {
protected:
    // Every test starts from these editor settings, which Block spells out line by line.
    void SetUp() override {
        LevelsTest::SetUp();
        tree.Write("Hopvane10_Levels/Available Levels.dat", "");
        hv::LevelEdName = "New";
        hv::LevelEdDesc = "Desc";
        hv::LevelEdAuthor = "Me";
        hv::LevelEdHard = 1;
        hv::LevelEdZoom = 2;
        hv::LevelEdClock = hv::NoTime;
    }
    static void Put(int x, int y, int code) { hv::LevEd[hv::MapIndex(x, y)] = code; }
    // The block the writer emits for the settings above and the grid S at (0, 0), X at (1, 0).
    static std::vector<std::string> Block(int mode) {
        // For the NoTime clock Block expects Timer = 0 in rows mode and 37171650 in packed mode.
        // It takes its packed line from QVZrunch of "0|1|SX", so it follows that function rather
        // than a fixed text.
        std::vector<std::string> b = {"[Level]",         "\tName = New", "\tDescription = Desc", "\tAuthor = Me", "",
                                      "\tDifficulty = 1", mode == 0 ? "\tTimer = 0" : "\tTimer = 37171650",
                                      "\tZoom = 2",       ""};
        if (mode == 0) b.insert(b.end(), {"\t[Data]", "\tSX", ""});
        else b.insert(b.end(), {"\t[DataCMP]", hv::QVZrunch("0|1|SX"), ""});
        return b;
    }
    // A minimal rows level whose one data row is the last digit of n, so Level(12) holds "2".
    static std::vector<std::string> Level(int n) {
        return {"[Level]", "\tName = L" + std::to_string(n), "", "\t[Data]", "\t" + std::to_string(n % 10), ""};
    }
    static std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
    const std::vector<std::string> head = {"Name = W", ""};
};

// Replacing level 3 drops everything from its header to the next [Level] header, including the
// Wrap line and the [MIDPOINT] in front of level 4. The [MIDPOINT] before level 3 lies in level
// 2's stretch and stays. Block ends with a blank line, so Level(4) follows with no extra one, and
// the temporary tmp.tmp is gone afterwards.
TEST_F(Writer, ReplacesALevelAndKeepsEverythingAround) {
    auto five = Join({head, Level(1), Level(2), {"[MIDPOINT]"}, Level(3), {"\tWrap = on", "[MIDPOINT]"}, Level(4),
                      Level(5)});
    Pack("w.lev", Crlf(five));
    Put(0, 0, hv::TileStart);
    Put(1, 0, hv::TileExit);
    EXPECT_EQ(hv::WriteLevel("w.lev", 3, 0), 0);
    const auto want = Join({head, Level(1), Level(2), {"[MIDPOINT]"}, Block(0), Level(4), Level(5)});
    EXPECT_EQ(ReadPack("w.lev"), Crlf(want));
    EXPECT_FALSE(InLevels("tmp.tmp"));
    // The same save again changes nothing.
    EXPECT_EQ(hv::WriteLevel("w.lev", 3, 0), 0);
    EXPECT_EQ(ReadPack("w.lev"), Crlf(want));
}

TEST_F(Writer, TableOfPositions) {
    Put(0, 0, hv::TileStart);
    Put(1, 0, hv::TileExit);
    const auto two = Join({head, Level(1), Level(2)});
    const std::vector<std::string> headerLast = {"Name = H", "[Level]"};
    struct Case {
        const char* what;
        std::string before;
        int position, mode;
        std::string after;
    };
    // Positions past the last level, 0 and -1 all append a blank line and then the block, and
    // replacing the last level runs to the end of the file. A header on the last line gives way to
    // a blank line and the block, and an empty file gets two blank lines first. LF ends become CR
    // LF, and a lone CR inside a line is dropped. " [level]\t" counts as a header and "[Level] 2"
    // does not, so level 1 there spans up to "[LEVEL]".
    const std::vector<Case> cases = {
        {"last level", Crlf(two), 2, 1, Crlf(Join({head, Level(1), Block(1)}))},
        {"beyond the last", Crlf(two), 3, 0, Crlf(Join({two, {""}, Block(0)}))},
        {"far beyond", Crlf(two), 600, 1, Crlf(Join({two, {""}, Block(1)}))},
        {"position 0", Crlf(two), 0, 0, Crlf(Join({two, {""}, Block(0)}))},
        {"position -1", Crlf(two), -1, 0, Crlf(Join({two, {""}, Block(0)}))},
        {"header on the last line", Crlf(headerLast), 1, 0, Crlf(Join({{"Name = H"}, {""}, Block(0)}))},
        {"zero-byte pack", "", 1, 0, Crlf(Join({{"", ""}, Block(0)}))},
        {"LF line ends and a CR inside", "Name = L\nX\rY\n[Level]\n\t[Data]\n\t2\n", 5, 0,
         Crlf(Join({{"Name = L", "XY", "[Level]", "\t[Data]", "\t2", ""}, Block(0)}))},
        {"lower-case header with blanks", Crlf({"a", " [level]\t", "b", "[Level] 2", "[LEVEL]", "c"}), 1, 0,
         Crlf(Join({{"a"}, Block(0), {"[LEVEL]", "c"}}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pack("t.lev", c.before);
        EXPECT_EQ(hv::WriteLevel("t.lev", c.position, c.mode), 0);
        EXPECT_EQ(ReadPack("t.lev"), c.after);
    }
}

TEST_F(Writer, ExtentTimerAndTextFields) {
    Pack("e.lev", "");
    // Empty grid: one cell.
    hv::WriteLevel("e.lev", 1, 0);
    EXPECT_NE(ReadPack("e.lev").find("\t[Data]\r\n\t0\r\n\r\n"), std::string::npos);
    Pack("e.lev", "");
    hv::WriteLevel("e.lev", 1, 1);
    EXPECT_NE(ReadPack("e.lev").find("\t[DataCMP]\r\nA0A|A0A|A0\r\n\r\n"), std::string::npos);
    // One tile at column 10 of row 5: six rows of eleven cells.
    Put(10, 5, 2);
    hv::LevelEdClock = 600;
    // The name's CR, LF and tab are each written as "?", which keeps the Name line one line.
    hv::LevelEdName = "Line\r\nbreak\t";
    Pack("e.lev", "");
    hv::WriteLevel("e.lev", 1, 0);
    const std::string text = ReadPack("e.lev");
    EXPECT_NE(text.find("\t[Data]\r\n\t00000000000\r\n\t00000000000\r\n\t00000000000\r\n\t00000000000\r\n"
                        "\t00000000000\r\n\t00000000002\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\tTimer = 600\r\n"), std::string::npos);
    EXPECT_NE(text.find("\tName = Line??break?\r\n"), std::string::npos);
    // The Timer of 600 is written the same way in packed mode.
    Pack("e.lev", "");
    hv::WriteLevel("e.lev", 1, 1);
    EXPECT_NE(ReadPack("e.lev").find("\tTimer = 600\r\n"), std::string::npos);
}

TEST_F(Writer, CodesWithoutASymbolKeepTheirPlace) {
    Put(0, 0, 18);  // no symbol: a play state that the editor never paints
    Put(1, 0, 2);
    Pack("c.lev", "");
    hv::WriteLevel("c.lev", 1, 1);
    // Code 18 reads back as 0 while code 2 stays in column 1, so the cell without a symbol still
    // takes its place in the row.
    ASSERT_EQ(hv::GetLevel("c.lev", 1), 1);
    EXPECT_EQ(EdAt(0, 0), 0);
    EXPECT_EQ(EdAt(1, 0), 2);
}

// Spreads codes over the whole 0 to 250 range, then writes them once packed at position 1 and once
// as rows at position 2 of a pack with no levels. Each must read back cell for cell with the same
// settings, and only the packed one counts as real.
TEST_F(Writer, FinishedLevelReadsBackAndPlays) {
    for (int x = 0; x <= 250; x += 7)
        for (int y = 0; y <= 250; y += 11) Put(x, y, (x + y) % 3 == 0 ? 2 : 241 + (x + y) % 12);
    Put(250, 250, hv::TileExit);
    Put(3, 4, hv::TileStart);
    std::vector<int> grid(hv::LevEd, hv::LevEd + hv::MapCells);
    Pack("r.lev", Crlf({"Name = Round"}));
    ASSERT_EQ(hv::WriteLevel("r.lev", 1, 1), 0);
    ASSERT_EQ(hv::WriteLevel("r.lev", 2, 0), 0);
    hv::GetLevs();
    const auto p = PackNamed("r.lev");
    EXPECT_EQ(p->Levels, 2);
    EXPECT_EQ(p->RealLevels, 1);
    for (int position : {1, 2}) {
        ASSERT_EQ(hv::GetLevel("r.lev", position), 1);
        EXPECT_TRUE(std::equal(grid.begin(), grid.end(), hv::LevEd)) << position;
        EXPECT_EQ(hv::LevelEdName, "New");
        EXPECT_EQ(hv::LevelEdClock, hv::NoTime);
    }
    // GetMap on the packed level: the test expects a 256 by 256 map, px 6 and py 7 for the start
    // placed at (3, 4), and the NoTime clock kept.
    hv::playlevel = p;
    ASSERT_EQ(hv::GetMap("r.lev", 1), 1);
    EXPECT_EQ(hv::MapW, 256);
    EXPECT_EQ(hv::MapH, 256);
    EXPECT_EQ(hv::px, 6);
    EXPECT_EQ(hv::py, 7);
    EXPECT_EQ(hv::LevelClock, hv::NoTime);
}

// A missing pack fails with -1 without creating the file, and the message names the pack. A failed
// write leaves f.lev byte for byte as it was.
TEST_F(Writer, FailureLeavesThePackAndSaysSo) {
    EXPECT_EQ(hv::WriteLevel("missing.lev", 1, 0), -1);
    EXPECT_FALSE(InLevels("missing.lev"));
    EXPECT_EQ(hv::WriteFailure(), "Level not saved: can't read the pack missing.lev");
    const std::string before = Crlf(Join({head, Level(1)}));
    Pack("f.lev", before);
    tree.Write("Hopvane10_Levels/tmp.tmp/blocker", "");  // the temporary cannot be made
    EXPECT_EQ(hv::WriteLevel("f.lev", 1, 1), -1);
    EXPECT_EQ(ReadPack("f.lev"), before);
    EXPECT_EQ(hv::WriteFailure(), "Level not saved: can't write the pack f.lev");
    EXPECT_EQ(hv::MoveLevel("f.lev", 1, 1), -1);  // one level: nothing to exchange
    EXPECT_EQ(ReadPack("f.lev"), before);
    EXPECT_EQ(hv::WriteFailure(), "") << "a refusal is no failure";
    // The editor tells it; the comment lines over its tabs stay clear.
    EXPECT_EQ(hv::comments.Count(), 0);
}

class Move : public Writer {};

// a.lev moves level 2 up and b.lev moves level 1 down, which is the same exchange, so both must
// give the same file. A stale tmp2.tmp must be gone afterwards. The pack list must show the new
// order without a GetLevs call from the test.
TEST_F(Move, ExchangesTwoWholeBlocks) {
    const auto two = Join({head, Level(1), Level(2)});
    Pack("a.lev", Crlf(two));
    Pack("b.lev", Crlf(two));
    tree.Write("Hopvane10_Levels/tmp2.tmp", "stale");
    EXPECT_EQ(hv::MoveLevel("a.lev", 2, -1), 0);
    EXPECT_EQ(hv::MoveLevel("b.lev", 1, +1), 0);
    EXPECT_EQ(ReadPack("a.lev"), Crlf(Join({head, Level(2), Level(1)})));
    EXPECT_EQ(ReadPack("b.lev"), ReadPack("a.lev"));
    EXPECT_FALSE(InLevels("tmp.tmp"));
    EXPECT_FALSE(InLevels("tmp2.tmp"));
    EXPECT_EQ(PackNamed("a.lev")->LevName[1], "L2");  // the packs were rescanned
}

// Moving position 3 up exchanges levels 2 and 3, and moving position 2 down exchanges them back;
// the [MIDPOINT] in front of level 2 keeps its place ahead of the pair.
TEST_F(Move, DownThenUpRestoresTheFile) {
    const auto four = Join({head, Level(1), {"[MIDPOINT]"}, Level(2), Level(3), Level(4)});
    Pack("m.lev", Crlf(four));
    EXPECT_EQ(hv::MoveLevel("m.lev", 3, -1), 0);  // pair 2 and 3
    const auto moved = ReadPack("m.lev");
    EXPECT_EQ(moved, Crlf(Join({head, Level(1), {"[MIDPOINT]"}, Level(3), Level(2), Level(4)})));
    EXPECT_EQ(hv::MoveLevel("m.lev", 2, +1), 0);
    EXPECT_EQ(ReadPack("m.lev"), Crlf(four));
}

// The level moved up keeps its header line as it was written; the level moved
// down and the one after the pair get the writer's "[Level]". The checksum takes
// every header line as "[Level]", so a move keeps it, and with it the pack's
// progress and high scores, whatever form the headers had.
TEST_F(Move, TheLevelMovedUpKeepsItsHeaderLineTheOthersGetTheWritersForm) {
    // In the first case level 3 moves up with its own tab-led header, while level 2 and level 4,
    // which follows the pair, get "[Level]"; level 1, before the pair, keeps " [level] ". The
    // plain file checks the same move with headers already in the writer's form.
    const auto Headed = [&](int n, const std::string& header) {
        auto l = Level(n);
        l[0] = header;
        return l;
    };
    struct Case {
        const char* what;
        int position, dir;
        std::vector<std::string> before, after;
    };
    const Case cases[] = {
        {"pair 2 and 3 of four", 3, -1,
         Join({head, Headed(1, " [level] "), Headed(2, "[LEVEL]\t"), Headed(3, "\t[Level] "), Headed(4, "[level]")}),
         Join({head, Headed(1, " [level] "), Headed(3, "\t[Level] "), Level(2), Level(4)})},
        {"pair 1 and 2 of two", 1, +1, Join({head, Headed(1, "[level]"), Headed(2, " [LEVEL]")}),
         Join({head, Headed(2, " [LEVEL]"), Level(1)})},
    };
    for (const Case& c : cases) {
        Pack("h.lev", Crlf(c.before));
        hv::GetLevs();
        const int32_t sum = PackNamed("h.lev")->Checksum;
        EXPECT_EQ(hv::MoveLevel("h.lev", c.position, c.dir), 0) << c.what;
        EXPECT_EQ(ReadPack("h.lev"), Crlf(c.after)) << c.what;
        EXPECT_EQ(PackNamed("h.lev")->Checksum, sum) << c.what;
    }
    const auto plain = Join({head, Level(1), Level(2), Level(3)});
    Pack("p.lev", Crlf(plain));
    hv::GetLevs();
    const int32_t sum = PackNamed("p.lev")->Checksum;
    EXPECT_EQ(hv::MoveLevel("p.lev", 1, +1), 0);
    EXPECT_EQ(ReadPack("p.lev"), Crlf(Join({head, Level(2), Level(1), Level(3)})));
    EXPECT_EQ(PackNamed("p.lev")->Checksum, sum);
}

// Each block moves with exactly its own lines: level 2 had no blank line after it and still has
// none, while level 1's blank line now ends the file.
TEST_F(Move, LastLevelWithoutATrailingEmptyLineKeepsEveryLine) {
    const std::vector<std::string> lines = {"Name = T", "[Level]", "\t[Data]", "\t1", "", "[Level]", "\t[Data]", "\t2"};
    Pack("t.lev", Crlf(lines));
    hv::GetLevs();
    const int32_t sum = PackNamed("t.lev")->Checksum;
    EXPECT_EQ(hv::MoveLevel("t.lev", 2, -1), 0);
    EXPECT_EQ(ReadPack("t.lev"), Crlf({"Name = T", "[Level]", "\t[Data]", "\t2", "[Level]", "\t[Data]", "\t1", ""}));
    EXPECT_EQ(PackNamed("t.lev")->Checksum, sum);
}

// Refused moves: the first level up, the last level down, positions 3, 0 and -4 that name no
// level, and steps of 0 or 2. Each leaves the file unchanged and no temporary behind, and a pack
// that does not exist is refused too.
TEST_F(Move, RefusesWhatItCannotDo) {
    const std::string before = Crlf(Join({head, Level(1), Level(2)}));
    Pack("r.lev", before);
    const std::pair<int, int> bad[] = {{1, -1}, {2, +1}, {3, -1}, {0, +1}, {1, 0}, {1, 2}, {-4, -1}};
    for (const auto& [position, dir] : bad) {
        EXPECT_EQ(hv::MoveLevel("r.lev", position, dir), -1) << position << " " << dir;
        EXPECT_EQ(ReadPack("r.lev"), before);
    }
    EXPECT_FALSE(InLevels("tmp.tmp"));
    EXPECT_EQ(hv::MoveLevel("none.lev", 1, 1), -1);
}

// With tmp.tmp blocked by a directory the move fails, the original stays, and the message says
// "moved" rather than "saved".
TEST_F(Move, WriteFailureKeepsTheOriginal) {
    const std::string before = Crlf(Join({head, Level(1), Level(2)}));
    Pack("k.lev", before);
    tree.Write("Hopvane10_Levels/tmp.tmp/blocker", "");
    EXPECT_EQ(hv::MoveLevel("k.lev", 1, 1), -1);
    EXPECT_EQ(ReadPack("k.lev"), before);
    EXPECT_EQ(hv::WriteFailure(), "Level not moved: can't write the pack k.lev");
}

}  // namespace
