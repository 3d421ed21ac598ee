/*
 * Checks the three level readers against files written into the temporary tree: GetMap builds the
 * play map from a pack's level, GetLevel fills the editor grid LevEd, and GetThumb fills
 * ThumbData. A play test writes a pack, lists it with GetLevs, picks it as playlevel and then
 * calls GetMap with a play number. The results are read back from the map tables, the level
 * globals and what the fixture's hooks recorded. In the play map a level's own cells sit three
 * columns and three rows in, inside a wall border with a row of 5s under the level.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "levels/loader.h"
#include "levels/packing.h"
#include "music/music.h"
#include "levels_fixture.h"
#include "packs.h"
#include "platform/random.h"

using namespace levels_test;

namespace {

class Loader : public LevelsTest {
protected:
    // A pack of packed levels, one per text, each named L<position>.
    void PackedPack(const std::string& file, const std::vector<std::string>& texts) {
        // The pack's author and each level's zoom are left unset, so each level carries only its
        // name and packed text.
        testing_support::FixturePack pack;
        pack.name = file;
        pack.author.reset();
        for (size_t i = 0; i < texts.size(); ++i) {
            testing_support::FixtureLevel l;
            l.name = "L" + std::to_string(i + 1);
            l.zoom.reset();
            l.packed = texts[i];
            pack.levels.push_back(l);
        }
        Pack(file, testing_support::PackText(pack));
    }
    void Choose(const std::string& file) {
        // GetLevs rescans the levels folder first, so a pack written after SetUp is in packs
        // before it is looked up by filename.
        hv::GetLevs();
        hv::playlevel = PackNamed(file);
        ASSERT_TRUE(hv::playlevel);
    }
    static bool IsWall(int v) { return v == 2; }
};

TEST_F(Loader, PackedLevelFillsTheMapWithItsBorder) {
    // Height 2 and width 3 are last indexes, giving 3 rows of 4 cells: 2222, S00X, 2222. They land
    // at columns 3 to 6 and rows 3 to 5, with MapW 9 and MapH 8; border walls stand at columns 0
    // and MapW - 1 and at rows 0 and MapH, and the row just above the bottom wall is all 5.
    PackedPack("p.lev", {hv::QVZrunch("2|3|2222S00X2222")});
    Choose("p.lev");
    tree.Write("Files/117/music/Hopvane.ini", "");
    hv::QVZM_Playing = 0;
    hv::QVZM_Tempo = 0;
    hv::QVZM_SongSeed = -1;
    EXPECT_EQ(hv::GetMap("p.lev", 1), 1);
    EXPECT_EQ(hv::MapW, 9);
    EXPECT_EQ(hv::MapH, 8);
    for (int x = 0; x < 9; ++x) {
        EXPECT_EQ(MapAt(x, 0), 2) << x;
        EXPECT_EQ(MapAt(x, 8), 2) << x;
    }
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(MapAt(0, y), 2) << y;
        EXPECT_EQ(MapAt(8, y), 2) << y;
    }
    for (int x = 1; x <= 7; ++x) EXPECT_EQ(MapAt(x, 7), 5) << x;
    // The level's own rows, open-topped where nothing wall-like stands above.
    for (int x = 3; x <= 6; ++x) EXPECT_EQ(MapAt(x, 3), 64) << x;
    EXPECT_EQ(MapAt(3, 4), 0);   // the start leaves its cell empty
    EXPECT_EQ(MapAt(6, 4), -1);  // the exit
    for (int x = 3; x <= 6; ++x) EXPECT_EQ(MapAt(x, 5), 64) << x;
    EXPECT_EQ(hv::px, 3);
    EXPECT_EQ(hv::py, 4);
    EXPECT_EQ(playersX, 3);
    EXPECT_EQ(playersY, 4);
    // The camera centres on the start: 3 * 64 - 640 = -448, which takes off half the 1280 screen
    // width, and both camera pairs get the same point.
    EXPECT_FLOAT_EQ(cam[0], 3 * 64 - 640);
    EXPECT_FLOAT_EQ(cam[1], 4 * 64 - 480);
    EXPECT_FLOAT_EQ(cam[2], cam[0]);
    EXPECT_FLOAT_EQ(cam[3], cam[1]);
    EXPECT_EQ(hv::LevelName, "L1");
    EXPECT_EQ(hv::LevelWrap, 0);
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0], hv::PlayReset::LevelLoad);
    // A new song from the rules in the game folder, at one of the tempos 95 to
    // 120 in steps of 5 (its rows last half the tempo in ms).
    EXPECT_EQ(hv::QVZM_Playing, 1);
    // These are integer halves of the tempos, so 95 / 2 is 47 and 120 / 2 is 60.
    EXPECT_TRUE(std::set<int>({95 / 2, 100 / 2, 105 / 2, 110 / 2, 115 / 2, 120 / 2}).count(hv::QVZM_Tempo))
        << hv::QVZM_Tempo;
    EXPECT_GE(hv::QVZM_SongSeed, 0);
    EXPECT_LE(hv::QVZM_SongSeed, hv::NoTime);
    // Every cell of the play area drops in, rows and columns 256 and 257 too.
    for (int x = 0; x < 258; x += 257)
        for (int y = 0; y < 258; ++y) {
            EXPECT_EQ(hv::MapDrop[hv::MapIndex(x, y)], -2400);
            EXPECT_GE(hv::MapDropGo[hv::MapIndex(x, y)], 28);
            EXPECT_LE(hv::MapDropGo[hv::MapIndex(x, y)], 36);
        }
}

TEST_F(Loader, OpenToppedWallsAndPassableWalls) {
    // Column 0: three walls under an empty cell; column 1: under a passable wall;
    // column 2: under a ladder.
    PackedPack("w.lev", {hv::QVZrunch("3|2|0\"3222222222")});
    Choose("w.lev");
    ASSERT_EQ(hv::GetMap("w.lev", 1), 1);
    // Rows 0 to 3 and columns 0 to 2 are used, and only the top row differs: the wall under the
    // empty cell and the one under the ladder 3 become 64, while the wall under the passable wall
    // 56 stays 2.
    EXPECT_EQ(MapAt(3, 4), 64);
    EXPECT_EQ(MapAt(3, 5), 2);
    EXPECT_EQ(MapAt(3, 6), 2);
    EXPECT_EQ(MapAt(4, 3), 56);
    EXPECT_EQ(MapAt(4, 4), 2);
    EXPECT_EQ(MapAt(5, 3), 3);
    EXPECT_EQ(MapAt(5, 4), 64);
}

TEST_F(Loader, NothingReadGivesTheFiveByFiveBox) {
    PackedPack("p.lev", {hv::QVZrunch("0|0|2")});
    Choose("p.lev");
    // A one-cell level asked for as play number 2 is never found, so GetMap returns -1 but still
    // builds a 5 x 5 box with its start at (2, 2) and clears the 7 put at (100, 100).
    hv::Map[hv::MapIndex(100, 100)] = 7;
    EXPECT_EQ(hv::GetMap("p.lev", 2), -1);
    EXPECT_EQ(hv::MapW, 5);
    EXPECT_EQ(hv::MapH, 5);
    EXPECT_EQ(hv::px, 2);
    EXPECT_EQ(hv::py, 2);
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(MapAt(x, 0), 2);
        EXPECT_EQ(MapAt(x, 5), 2);
    }
    for (int y = 0; y < 5; ++y) {
        EXPECT_EQ(MapAt(0, y), 2);
        EXPECT_EQ(MapAt(4, y), 2);
    }
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(MapAt(x, 4), 5);
    EXPECT_EQ(MapAt(2, 2), 0);
    EXPECT_EQ(MapAt(100, 100), 0);
    // Play number 0 and a file not in the folder also give -1.
    EXPECT_EQ(hv::GetMap("p.lev", 0), -1);
    EXPECT_EQ(hv::GetMap("missing.lev", 1), -1);
}

TEST_F(Loader, PlayNumbersCountPlayableLevelsWithoutFallback) {
    // Positions 1, 2, 5 and 7 packed; 3, 4 and 6 plain.
    std::vector<std::string> lines = {"Name = Mixed"};
    for (int i = 1; i <= 7; ++i) {
        const bool packed = i == 1 || i == 2 || i == 5 || i == 7;
        lines.insert(lines.end(), {"[Level]", "\tName = L" + std::to_string(i)});
        if (packed) lines.insert(lines.end(), {"\t[DataCMP]", "A0A|A0A|A2", ""});
        else lines.insert(lines.end(), {"\t[Data]", "\t2", ""});
    }
    Pack("m.lev", Crlf(lines));
    Choose("m.lev");
    // Play numbers count packed levels only: positions 1, 2, 5 and 7 become play levels 1 to 4,
    // and play 5 runs past the last of them.
    const std::pair<int, const char*> cases[] = {{1, "L1"}, {2, "L2"}, {3, "L5"}, {4, "L7"}};
    for (const auto& [n, name] : cases) {
        EXPECT_EQ(hv::GetMap("m.lev", n), 1) << n;
        EXPECT_EQ(hv::LevelName, name);
    }
    EXPECT_EQ(hv::GetMap("m.lev", 5), -1);
    EXPECT_EQ(hv::LevelName, "L7");  // kept from the last level read

    // 121 levels, level 120 packed but beyond the tables: play level 2 does not exist.
    std::vector<std::string> big = {"Name = Big"};
    for (int i = 1; i <= 121; ++i) {
        big.insert(big.end(), {"[Level]", "\tName = B" + std::to_string(i)});
        if (i == 1 || i == 120) big.insert(big.end(), {"\t[DataCMP]", "A0A|A0A|A2", ""});
        else big.insert(big.end(), {"\t[Data]", "\t2", ""});
    }
    Pack("big.lev", Crlf(big));
    Choose("big.lev");
    // Level 120 is not reached as play level 2, and the failed load falls back to the 5-wide box.
    EXPECT_EQ(hv::GetMap("big.lev", 2), -1);
    EXPECT_EQ(hv::MapW, 5);
}

TEST_F(Loader, TileSetFollowsTheLevelNumber) {
    // Each pair holds a level number and the LevelBGUse it must give; across these cases the set
    // changes at 4, 8 and 12, and -1 gives set 1.
    const std::pair<int, int> cases[] = {{1, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {11, 3}, {12, 1}, {-1, 1}};
    for (const auto& [level, set] : cases) {
        hv::GetMap("", level);
        EXPECT_EQ(hv::LevelBGUse, set) << level;
    }
}

TEST_F(Loader, PlainRowsAndTheirSize) {
    Pack("plain.lev", Crlf({"[Level]", "\tName = Flat", "\t[Data]", "\tX0S", "\t0000", "[Level]", "\t[Data]", "\t22"}));
    Pack("last.lev", "[Level]\r\n\t[Data]\r\n\t2b\r\n\tqBQ");  // the last row is the file's last line
    hv::GetLevs();
    // A fresh ck whose LevKey[1] is 1 becomes playlevel without calling Choose.
    hv::playlevel = std::make_shared<hv::ck>();
    hv::playlevel->LevKey[1] = 1;  // plain levels are read when asked for by position
    EXPECT_EQ(hv::GetMap("plain.lev", 1), 1);
    EXPECT_EQ(hv::MapW, 10);
    EXPECT_EQ(hv::MapH, 8);
    // X is the exit at level column 0 of row 0, and S the start at column 2; with the three-cell
    // inset they sit at (3, 3) and (5, 3).
    EXPECT_EQ(MapAt(3, 3), -1);
    EXPECT_EQ(hv::px, 5);
    EXPECT_EQ(hv::py, 3);
    EXPECT_EQ(MapAt(4, 5), 0);  // the next level's header ended the rows

    EXPECT_EQ(hv::GetMap("last.lev", 1), 1);
    EXPECT_EQ(hv::MapH, 8);
    EXPECT_EQ(MapAt(4, 3), 11);  // "b" is a Movable Block
    // Row 1, qBQ, becomes a Bat, a DropBlock and a Jack at columns 3 to 5 of map row 4, reported
    // in column order with directions 1, 2 and 1, and their cells stay empty.
    const std::vector<Mover> want = {{hv::MoverBat, 3, 4, 1}, {hv::MoverDropBlock, 4, 4, 2}, {hv::MoverJack, 5, 4, 1}};
    EXPECT_EQ(movers, want);
    EXPECT_EQ(MapAt(4, 4), 0);
}

TEST_F(Loader, LevelKeysTimerAndDifficulty) {
    // The key name is matched without regard to case and its value is trimmed; a Description of a
    // = b keeps only the part before the second =.
    Pack("k.lev", Crlf({"[Level]", "  name = My Level  ", "Timer = 600", "Zoom=2", "Difficulty = 4",
                        "Description = a = b", "\t[DataCMP]", "A0A|A0A|A2", "", "[Level]", "Name = Second",
                        "\t[DataCMP]", "A0A|A0A|A2", "", "[Level]", "Timer = 99999999", "[DataCMP]", "A0A|A0A|A2",
                        "[Level]", "Timer = -5", "[DataCMP]", "A0A|A0A|A2", "[Level]", "Timer = 37171650",
                        "[DataCMP]", "A0A|A0A|A2", "[Level]", "Timer = 0", "[DataCMP]", "A0A|A0A|A2"}));
    Choose("k.lev");
    ASSERT_EQ(hv::GetMap("k.lev", 1), 1);
    EXPECT_EQ(hv::LevelName, "My Level");
    EXPECT_EQ(hv::LevelClock, 600);
    EXPECT_EQ(hv::LevelZoom, 2);
    EXPECT_EQ(hv::LevelHard, 4);
    EXPECT_EQ(hv::LevelDesc, "a");
    ASSERT_EQ(hv::GetMap("k.lev", 2), 1);
    EXPECT_EQ(hv::LevelName, "Second");
    EXPECT_EQ(hv::LevelClock, hv::NoTime);  // no par of its own: never the last level's
    EXPECT_EQ(hv::LevelZoom, 2);            // other keys carry over
    // Timers are bounded: 99999999 gives 1000000, -5 gives 0, level 5's timer gives NoTime, and 0
    // stays 0.
    const std::pair<int, int> timers[] = {{3, 1000000}, {4, 0}, {5, hv::NoTime}, {6, 0}};
    for (const auto& [n, clock] : timers) {
        ASSERT_EQ(hv::GetMap("k.lev", n), 1);
        EXPECT_EQ(hv::LevelClock, clock) << n;
    }
}

TEST_F(Loader, FileNamesAreOpenedAsListed) {
    PackedPack("Case.LEV", {hv::QVZrunch("0|1|2X")});
    Choose("Case.LEV");
    // Names match without regard to case and the .lev ending may be left off, but a path that
    // climbs out of the folder through .. is not opened.
    EXPECT_EQ(hv::GetMap("Case.LEV", 1), 1);
    EXPECT_EQ(hv::GetMap("Case", 1), 1);
    EXPECT_EQ(hv::GetMap("case.lev", 1), 1);
    EXPECT_EQ(hv::GetMap("../Hopvane10_Levels/Case.LEV", 1), -1);
    // A name holding .lev twice is opened as written.
    PackedPack("Y.lev.lev", {hv::QVZrunch("0|1|2X")});
    EXPECT_EQ(hv::GetMap("Y.lev.lev", 1), 1);
}

TEST_F(Loader, FaultyPackedSizesNeverReachPastTheGrid) {
    // Sizes far past the grid are cut to 256 x 256, and a start beyond the kept columns is
    // dropped, which leaves px at 1.
    const std::string huge = hv::QVZrunch("2147483647|2147483647|" + std::string(3000, '2') + "S");
    // Height 1 and width 300: the width is cut to 256, the 2 rows give MapH 7, and both the Bat
    // and the start at column 300 are dropped.
    const std::string wide = hv::QVZrunch("1|300|" + std::string(300, '0') + "q" + std::string(300, '0') + "S");
    const std::string negative = hv::QVZrunch("-5|3|2222S");
    const std::string negW = hv::QVZrunch("0|-2147483648|2222");
    // Each zz pair stands for 52 copies of z, and the trailing 2 sits in count position with no
    // character after it.
    const std::string manyRuns = std::string(200000, 'z') + "2";  // unpacks to millions of characters
    PackedPack("f.lev", {huge, wide, negative, negW, manyRuns});
    Choose("f.lev");

    ASSERT_EQ(hv::GetMap("f.lev", 1), 1);
    EXPECT_EQ(hv::MapW, 256);
    EXPECT_EQ(hv::MapH, 256);
    EXPECT_EQ(hv::px, 1);  // the start lies far beyond column 250

    movers.clear();
    ASSERT_EQ(hv::GetMap("f.lev", 2), 1);
    EXPECT_EQ(hv::MapW, 256);
    EXPECT_EQ(hv::MapH, 7);
    EXPECT_TRUE(movers.empty());  // a Bat at column 300 is ignored
    EXPECT_EQ(hv::px, 1);

    // Negative widths or heights leave a 6 x 6 map with nothing at (3, 3).
    for (int n : {3, 4}) {
        ASSERT_EQ(hv::GetMap("f.lev", n), 1);
        EXPECT_EQ(hv::MapW, 6) << n;
        EXPECT_EQ(hv::MapH, 6) << n;
        EXPECT_EQ(MapAt(3, 3), 0) << n;
    }
    ASSERT_EQ(hv::GetMap("f.lev", 5), 1);
    // However long the unpacked text gets, MapW stays at most 257.
    EXPECT_LE(hv::MapW, 257);
}

TEST_F(Loader, LongPlainRowsAndMoversBeyondColumn250) {
    // Row 0 holds 300 cells with the start at column 260 and a Bat at 280, and the last of the 260
    // rows holds a Jack and another start. Every one of them lies past index 250, so no mover is
    // made and px, py stay at 1, while the map grows only to 257 x 257.
    std::string row(300, '2');
    row[260] = 'S';
    row[280] = 'q';
    std::vector<std::string> lines = {"[Level]", "\t[Data]", "\t" + row};
    for (int i = 1; i < 260; ++i) lines.push_back("\t2");
    lines.back() = "\tQS";  // row 259: beyond row 250 as well
    Pack("long.lev", Crlf(lines));
    hv::playlevel = std::make_shared<hv::ck>();
    hv::playlevel->LevKey[1] = 1;
    movers.clear();
    ASSERT_EQ(hv::GetMap("long.lev", 1), 1);
    EXPECT_EQ(hv::MapW, 257);
    EXPECT_EQ(hv::MapH, 257);
    EXPECT_EQ(MapAt(253, 3), 64);  // column 250, open-topped
    EXPECT_EQ(MapAt(254, 3), 0);   // column 251 is not stored
    EXPECT_EQ(MapAt(256, 3), 2);   // the right-hand wall
    EXPECT_TRUE(movers.empty());
    EXPECT_EQ(hv::px, 1);
    EXPECT_EQ(hv::py, 1);
    EXPECT_EQ(MapAt(3, 256), 5);   // spike row
    EXPECT_EQ(MapAt(3, 257), 2);   // the wall row below it
}

TEST_F(Loader, NothingCarriesOverFromTheEdges) {
    // Loading a one-cell level must clear the stale 9s at column 256, at row 257 and in the far
    // corner of all five grids.
    for (int* grid : {hv::Map, hv::MapWas, hv::MapT, hv::MapOX, hv::MapOY}) {
        grid[hv::MapIndex(257, 257)] = 9;
        grid[hv::MapIndex(256, 40)] = 9;
        grid[hv::MapIndex(40, 257)] = 9;
    }
    PackedPack("s.lev", {hv::QVZrunch("0|0|2")});
    Choose("s.lev");
    ASSERT_EQ(hv::GetMap("s.lev", 1), 1);
    for (int* grid : {hv::Map, hv::MapWas, hv::MapT, hv::MapOX, hv::MapOY}) {
        EXPECT_EQ(grid[hv::MapIndex(257, 257)], 0);
        EXPECT_EQ(grid[hv::MapIndex(256, 40)], 0);
        EXPECT_EQ(grid[hv::MapIndex(40, 257)], 0);
    }
}

TEST_F(Loader, EditorGridBuildsTheTestPlayMap) {
    // put writes an editor code into an editor cell; the loader shifts each cell three columns and
    // three rows, so (0, 0) becomes map (3, 3).
    auto put = [](int x, int y, int code) { hv::LevEd[hv::MapIndex(x, y)] = code; };
    put(5, 9, hv::TileStart);
    put(6, 2, hv::TileStart);  // later column wins
    put(0, 0, 243);            // orange key
    put(1, 0, 250);            // blue door
    put(2, 0, hv::TileExit);
    put(3, 1, hv::TileDropBlock);
    put(4, 1, hv::TileBat);
    put(4, 2, hv::TileJack);
    put(10, 4, 56);
    put(7, 12, 2);
    hv::LevelEdName = "Ed";
    hv::LevelEdDesc = "";
    hv::LevelEdClock = hv::NoTime;
    hv::LevelEdHard = 3;
    hv::LevelEdZoom = 2;
    hv::LevelDesc = "old";
    EXPECT_EQ(hv::GetMap("", -1), -1);
    // The furthest cells used are column 10 and row 12, and the map comes out 6 wider and 6 taller
    // than that: 16 x 18.
    EXPECT_EQ(hv::MapW, 16);
    EXPECT_EQ(hv::MapH, 18);
    // Start (6, 2) plus the inset of 3 gives px 9 and py 5.
    EXPECT_EQ(hv::px, 9);
    EXPECT_EQ(hv::py, 5);
    // The orange key becomes Map 49 with MapT -2, the blue door Map 50 with MapT -5, and the exit
    // -1.
    EXPECT_EQ(MapAt(3, 3), 49);
    EXPECT_EQ(MapTAt(3, 3), -2);
    EXPECT_EQ(MapAt(4, 3), 50);
    EXPECT_EQ(MapTAt(4, 3), -5);
    EXPECT_EQ(MapAt(5, 3), -1);
    EXPECT_EQ(MapAt(13, 7), 56);
    EXPECT_EQ(MapAt(10, 15), 64);
    // Movers come column by column and down each column: x 3 row 1, then x 4 rows 1 and 2, each
    // shifted by 3.
    const std::vector<Mover> want = {{hv::MoverDropBlock, 6, 4, 0}, {hv::MoverBat, 7, 4, 1}, {hv::MoverJack, 7, 5, 1}};
    EXPECT_EQ(movers, want);
    // The editor's name, description, clock, difficulty and zoom replace the level's, so the empty
    // editor description wipes the old one.
    EXPECT_EQ(hv::LevelName, "Ed");
    EXPECT_EQ(hv::LevelDesc, "");
    EXPECT_EQ(hv::LevelClock, hv::NoTime);
    EXPECT_EQ(hv::LevelHard, 3);
    EXPECT_EQ(hv::LevelZoom, 2);
    EXPECT_EQ(EdAt(5, 9), hv::TileStart);  // the editor grid is only read

    // An empty grid gives a 6 x 6 map with the start at 1; a single wall at (250, 250) widens it
    // to 256, and that wall becomes open-topped at (253, 253).
    std::fill(hv::LevEd, hv::LevEd + hv::MapCells, 0);
    EXPECT_EQ(hv::GetMap("", -1), -1);
    EXPECT_EQ(hv::MapW, 6);
    EXPECT_EQ(hv::MapH, 6);
    EXPECT_EQ(hv::px, 1);
    put(250, 250, 2);
    hv::GetMap("", -1);
    EXPECT_EQ(hv::MapW, 256);
    EXPECT_EQ(MapAt(253, 253), 64);
}

TEST_F(Loader, EditorReaderLoadsEitherForm) {
    Pack("Sample.lev", Crlf({"Name = Two Rooms", "[Level]", "\tName = Warm Up", "\tTimer = 0", "\tZoom = 1",
                             "\tWrap = on", "\t[Data]", "\tS040X", "\t22222", "", "[Level]", "\tName = Long Hall",
                             "\tTimer = 600", "\t[DataCMP]", "A1A|A2A6A|ASL0A4L0AX a2", ""}));
    zoom = 0.5f;
    hv::LevelEdZoom = 3;
    // In the editor grid the row S040X puts the start 255 at (0, 0), code 4 at (2, 0) and the exit
    // 254 at (4, 0), with no inset; here Timer = 0 gives NoTime and Wrap = on gives LevelWrap 1.
    EXPECT_EQ(hv::GetLevel("Sample.lev", 1), 1);
    EXPECT_EQ(EdAt(0, 0), 255);
    EXPECT_EQ(EdAt(2, 0), 4);
    EXPECT_EQ(EdAt(4, 0), 254);
    EXPECT_EQ(EdAt(4, 1), 2);
    EXPECT_EQ(EdAt(5, 1), 0);
    EXPECT_EQ(hv::LevelEdName, "Warm Up");
    EXPECT_EQ(hv::LevelEdClock, hv::NoTime);
    EXPECT_EQ(hv::LevelEdZoom, 1);
    EXPECT_EQ(hv::LevelWrap, 1);
    EXPECT_EQ(hv::px, 1);
    EXPECT_EQ(hv::py, 1);
    // Camera x is 96 minus half the screen width divided by the 0.5 zoom: 96 - 640 / 0.5 = -1184.
    EXPECT_FLOAT_EQ(cam[0], 96 - 1280);
    EXPECT_FLOAT_EQ(cam[2], 64 - 640);
    ASSERT_EQ(resets.back(), hv::PlayReset::EditorLoad);

    // In the packed level, A2A6 is the width 26, so there are 27 columns; L0 is 12 zeros, so the 4
    // lands at column 13 and the exit at 26, and a2 fills row 1 with 27 walls.
    EXPECT_EQ(hv::GetLevel("sample.LEV", 2), 1);
    EXPECT_EQ(hv::LevelWrap, 0);
    EXPECT_EQ(hv::LevelEdClock, 600);
    EXPECT_EQ(EdAt(0, 0), 255);
    EXPECT_EQ(EdAt(13, 0), 4);
    EXPECT_EQ(EdAt(26, 0), 254);
    EXPECT_EQ(EdAt(26, 1), 2);
    EXPECT_EQ(EdAt(27, 1), 0);
    EXPECT_EQ(EdAt(4, 1), 2);  // nothing of level 1 is left

    hv::LevelEdName = "keep";
    // A position the file lacks returns -1 and leaves the editor grid empty, yet LevelEdName keeps
    // its value.
    for (int bad : {0, -1, 3}) {
        EXPECT_EQ(hv::GetLevel("Sample.lev", bad), -1) << bad;
        EXPECT_EQ(EdAt(0, 0), 0);
        EXPECT_EQ(hv::LevelEdName, "keep");
    }
    EXPECT_EQ(hv::GetLevel("nothing.lev", 1), -1);
}

// Where the reading of one level ends: keys go on past the next header until a
// data marker, plain rows end at a blank line or a header, the packed line is
// the one after its marker, and what comes before the level is passed over
// however long it is.
TEST_F(Loader, EditorReaderReadsALevelToTheEndOfItsData) {
    const std::string megabyte(size_t{1} << 20, 'm');
    struct Case {
        const char* what;
        std::string bytes;
        int position;
        int result;
        std::string name;          // LevelEdName afterwards ("keep" when untouched)
        std::vector<int> firstRow;  // editor codes of cells 0.. of row 0
        int rows;                   // rows holding a code
    } cases[] = {
        {"keys run on into the next level", Crlf({"[Level]", "Name = A", "[Level]", "Name = B", "[Data]", "S0X", ""}),
         1, 1, "B", {255, 0, 254}, 1},
        {"rows end at a header", Crlf({"[Level]", "Name = A", "[Data]", "S2", "22", "[Level]", "Name = B", "[Data]", "X"}),
         1, 1, "A", {255, 2}, 2},
        {"the level after it", Crlf({"[Level]", "Name = A", "[Data]", "S2", "22", "[Level]", "Name = B", "[Data]", "X"}),
         2, 1, "B", {254}, 1},
        {"a marker on the last line", Crlf({"[Level]", "Name = A", "[Data]"}), 1, -1, "A", {0}, 0},
        {"a header on the last line", Crlf({"Name = P", "[Level]"}), 1, -1, "keep", {0}, 0},
        {"packed line without a line end",
         Crlf({"[Level]", "\tName = End", "\t[DataCMP]"}) + testing_support::PackedRows({"S0X"}), 1, 1, "End",
         {255, 0, 254}, 1},
        {"after a megabyte name",
         Crlf({"[Level]", "Name = " + megabyte, "[DataCMP]", testing_support::PackedRows({"X"}), "", "[Level]",
               "Name = Second", "[Data]", "S", ""}),
         2, 1, "Second", {255}, 1},
        {"a megabyte name", Crlf({"[Level]", "Name = " + megabyte, "[DataCMP]", testing_support::PackedRows({"X"})}), 1,
         1, megabyte, {254}, 1},
    };
    // Each case rewrites the same file and resets LevelEdName to keep, so an untouched name shows
    // that the level's keys were never read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pack("case.lev", c.bytes);
        hv::LevelEdName = "keep";
        EXPECT_EQ(hv::GetLevel("case.lev", c.position), c.result);
        EXPECT_EQ(hv::LevelEdName, c.name);
        for (size_t x = 0; x < c.firstRow.size(); ++x) EXPECT_EQ(EdAt(static_cast<int>(x), 0), c.firstRow[x]) << x;
        // rows ends as one past the lowest row in 0..250 that holds any nonzero code.
        int rows = 0;
        for (int y = 0; y <= 250; ++y)
            for (int x = 0; x <= 250; ++x)
                if (EdAt(x, y) != 0) rows = std::max(rows, y + 1);
        EXPECT_EQ(rows, c.rows);
        // The thumbnail reader takes the same cells.
        hv::GetThumb("case.lev", c.position);
        // Wherever GetLevel failed, every checked thumbnail cell must be 0.
        for (size_t x = 0; x < c.firstRow.size(); ++x)
            EXPECT_EQ(ThumbAt(static_cast<int>(x), 0), c.result == 1 ? c.firstRow[x] : 0) << x;
    }
}

TEST_F(Loader, EditorCameraSurvivesAZeroZoom) {
    Pack("z.lev", Crlf({"[Level]", "\t[Data]", "\t0S"}));
    // The camera comes out as it would with a zoom of 1: the start at column 1 gives 64 * 2 + 32 -
    // 640 = -480.
    zoom = 0.0f;
    ASSERT_EQ(hv::GetLevel("z.lev", 1), 1);
    EXPECT_TRUE(std::isfinite(cam[0]) && std::isfinite(cam[1]));
    EXPECT_FLOAT_EQ(cam[0], 64 * 2 + 32 - 640);
}

TEST_F(Loader, EditorReaderIgnoresCellsBeyond250) {
    std::string row(300, '0');
    row[299] = 'S';
    row[250] = '4';
    Pack("w.lev", Crlf({"[Level]", "\t[Data]", "\t" + row, ""}));
    // Only cells 0 to 250 of a row are stored, so the 4 at 250 is kept and the start at 299 is
    // dropped; px and py keep the 7 set here.
    hv::px = hv::py = 7;
    ASSERT_EQ(hv::GetLevel("w.lev", 1), 1);
    EXPECT_EQ(EdAt(250, 0), 4);
    EXPECT_EQ(hv::LevEd[hv::MapIndex(251, 0)], 0);
    EXPECT_EQ(hv::px, 7);
    EXPECT_EQ(hv::py, 7);
}

TEST_F(Loader, ThumbnailReaderTouchesOnlyItsGrid) {
    // Height 2 and width 300 give a row of 301 walls, a row with the start at column 4, and a row
    // of 301 code-4 cells.
    Pack("t.lev", Crlf({"[Level]", "\tName = T", "\t[DataCMP]",
                        hv::QVZrunch("2|300|" + std::string(301, '2') + std::string(4, '0') + "S" +
                                            std::string(296, '0') + std::string(301, '4')),
                        ""}));
    hv::LevEd[hv::MapIndex(1, 1)] = 9;
    hv::LevelEdName = "editor";
    hv::ThumbData[hv::MapIndex(255, 255)] = 5;
    hv::ThumbData[hv::MapIndex(40, 40)] = 5;
    // The thumbnail read must leave the random generator's seed as it was.
    const int32_t seed = pf::RndSeed();
    EXPECT_EQ(hv::GetThumb("t.lev", 1), 0);
    EXPECT_EQ(pf::RndSeed(), seed);
    EXPECT_EQ(ThumbAt(0, 0), 2);
    EXPECT_EQ(ThumbAt(250, 0), 2);
    EXPECT_EQ(ThumbAt(251, 0), 0);
    EXPECT_EQ(ThumbAt(4, 1), 255);
    EXPECT_EQ(ThumbAt(0, 2), 4);  // rows keep their stride of 301 cells
    EXPECT_EQ(ThumbAt(255, 255), 0);
    EXPECT_EQ(ThumbAt(40, 40), 0);
    // MapW and MapH report 250 and 2, and px, py give the start at (5, 2), one column and one row
    // on from (4, 1).
    EXPECT_EQ(hv::MapW, 250);
    EXPECT_EQ(hv::MapH, 2);
    EXPECT_EQ(hv::px, 5);
    EXPECT_EQ(hv::py, 2);
    EXPECT_EQ(EdAt(1, 1), 9);
    EXPECT_EQ(hv::LevelEdName, "editor");
    EXPECT_EQ(resets.back(), hv::PlayReset::Thumbnail);
    // The missing level 2 also returns 0 and empties the grid.
    EXPECT_EQ(hv::GetThumb("t.lev", 2), 0);
    EXPECT_EQ(ThumbAt(0, 0), 0);
}

}  // namespace

namespace {

// The drop-in speeds of the 256 x 256 square as the generator gives them from
// `seed`, column by column, and the draw that follows them.
std::vector<int> DropSpeeds(int32_t seed, int& next) {
    // Draws run with x outer and y inner, so out[x * 256 + y] is the speed of cell (x, y), and
    // next is the draw after all 65536.
    pf::SeedRnd(seed);
    std::vector<int> out;
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) out.push_back(pf::Rand(28, 36));
    next = pf::Rand(28, 36);
    return out;
}

}  // namespace

TEST_F(Loader, DropInTakesOneDrawPerCellOfTheSquare) {
    PackedPack("d.lev", {hv::QVZrunch("0|255|" + std::string(256, '2'))});
    Choose("d.lev");
    int next = 0;
    const std::vector<int> want = DropSpeeds(777, next);
    struct Case {
        const char* what;
        std::function<void()> load;
        bool generatorGoesOn;  // GetMap reseeds for its song afterwards
    };
    const std::vector<Case> cases = {
        {"play load", [] { hv::GetMap("d.lev", 1); }, false},
        {"editor load", [] { hv::GetLevel("d.lev", 1); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both loads start from seed 777, so the square's speeds must match DropSpeeds(777) cell
        // for cell; failures stop after five to keep the log short.
        pf::SeedRnd(777);
        c.load();
        int bad = 0;
        for (int x = 0; x < 256 && bad < 5; ++x)
            for (int y = 0; y < 256 && bad < 5; ++y) {
                const int i = hv::MapIndex(x, y);
                if (hv::MapDropGo[i] != want[x * 256 + y] || hv::MapDrop[i] != -2400) {
                    ADD_FAILURE() << "cell " << x << "," << y;
                    ++bad;
                }
            }
        // Only the editor load leaves the generator where the drop-in left it, so its next draw
        // equals next.
        if (c.generatorGoesOn) {
            EXPECT_EQ(pf::Rand(28, 36), next);
        }
        // The edge rows and columns drop in as well, at a speed within the range.
        for (int k : {0, 100, 257}) {
            for (int i : {hv::MapIndex(256, k), hv::MapIndex(257, k), hv::MapIndex(k, 256), hv::MapIndex(k, 257)}) {
                EXPECT_EQ(hv::MapDrop[i], -2400);
                EXPECT_GE(hv::MapDropGo[i], 28);
                EXPECT_LE(hv::MapDropGo[i], 36);
            }
        }
    }
}
