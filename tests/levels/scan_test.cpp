/*
 * Exercises the pack scan hv::GetLevs over real files in a temporary levels folder. Each test
 * writes one or more .lev files with the fixture's Pack or tree.Write, often through Crlf to give
 * CR LF line ends. It then runs the scan and reads the resulting record from hv::packs by First or
 * PackNamed. Per-level tables such as LevName, LevClock and LevKey are indexed by level position
 * from 1, and index 0 stays empty in every check here. Some tests scan more than once to check
 * that a rescan replaces the records and recounts hv::TotLevs.
 */
#include "levels_fixture.h"
#include "levels/writer.h"

using namespace levels_test;

namespace {

class Scan : public LevelsTest {};

// The worked example of the file format, with CR LF line ends.
const std::vector<std::string> kSample = {
    "Name = Two Rooms",
    "Description = A worked example",
    "Author = Pack Maker",
    "AuthorSubA = Second Maker",
    "Difficulty = 2",
    "",
    "[Level]",
    "\tName = Warm Up",
    "\tDescription = Reach the exit",
    "\tAuthor = Pack Maker",
    "",
    "\tDifficulty = 0",
    "\tTimer = 0",
    "\tZoom = 1",
    "",
    "\t[Data]",
    "\tS040X",
    "\t22222",
    "",
    "[Level]",
    "\tName = Long Hall",
    "\tDescription = Take the sphere on the way",
    "\tAuthor = Pack Maker",
    "",
    "\tDifficulty = 0",
    "\tTimer = 600",
    "\tZoom = 2",
    "",
    "\t[DataCMP]",
    "A1A|A2A6A|ASL0A4L0AX a2",
    "",
};

// The sample has two [Level] blocks: Warm Up stores rows under [Data], and Long Hall is packed
// under [DataCMP]. Only the packed one counts as real, so Levels is 2 but RealLevels and TotLevs
// are 1, and LevKey flags position 2 alone. Header keys before the first [Level] fill the pack
// fields, so AuthorSubA goes to Sub[0] and Difficulty to Hard. Each level's Timer and Zoom land in
// LevClock and LevZoom at its position.
TEST_F(Scan, WorkedExampleGivesEveryField) {
    Pack("Sample.lev", Crlf(kSample));
    hv::GetLevs();
    ASSERT_EQ(hv::packs.Count(), 1);
    const auto p = hv::packs.First();
    EXPECT_EQ(p->filename, "Sample.lev");
    EXPECT_EQ(p->Name, "Two Rooms");
    EXPECT_EQ(p->Desc, "A worked example");
    EXPECT_EQ(p->Author, "Pack Maker");
    EXPECT_EQ(p->Sub[0], "Second Maker");
    EXPECT_EQ(p->Sub[1], "");
    EXPECT_EQ(p->Hard, 2);
    EXPECT_EQ(p->Levels, 2);
    EXPECT_EQ(p->RealLevels, 1);
    EXPECT_EQ(hv::TotLevs, 1);
    EXPECT_EQ(p->LevKey[1], 0);
    EXPECT_EQ(p->LevKey[2], 1);
    EXPECT_EQ(p->LevName[1], "Warm Up");
    EXPECT_EQ(p->LevName[2], "Long Hall");
    EXPECT_EQ(p->LevDesc[2], "Take the sphere on the way");
    EXPECT_EQ(p->LevAuthor[1], "Pack Maker");
    EXPECT_EQ(p->LevClock[1], 0);
    EXPECT_EQ(p->LevClock[2], 600);
    EXPECT_EQ(p->LevZoom[1], 1);
    EXPECT_EQ(p->LevZoom[2], 2);
    EXPECT_EQ(p->LevHard[2], 0);
    EXPECT_EQ(p->GameMode, 1);
    EXPECT_EQ(p->TopLev, 0);
    EXPECT_NE(p->Checksum, 0);
}

// One row of the table: the raw bytes of case.lev, the expected Name, Levels and RealLevels, and
// the LevKey indexes that must be 1; every other index must be 0.
struct PackCase {
    const char* what;
    std::string bytes;
    std::string name;
    int levels, real;
    std::vector<int> keys;  // LevKey positions set
};

TEST_F(Scan, TableOfPackFiles) {
    // 130 packed levels holding nothing but a name each; this table compares only their counts,
    // and the next test checks which positions are stored.
    std::vector<std::string> hundredThirty = {"Name = Big"};
    for (int i = 1; i <= 130; ++i) {
        hundredThirty.push_back("[Level]");
        hundredThirty.push_back("\tName = L" + std::to_string(i));
        hundredThirty.push_back("\t[DataCMP]");
        hundredThirty.push_back("A0A|A0A|A2");
        hundredThirty.push_back("");
    }
    std::string lf;
    for (const auto& l : kSample) lf += l + "\n";
    std::string cr;
    for (const auto& l : kSample) cr += l + "\r";
    // With CR alone no line ends, so that file is one line. Its Name value runs to the next '='
    // with the CR dropped and the trailing blank trimmed, giving "Two RoomsDescription" and no
    // level. "Blue=Green" likewise stops at its '=' to give "Blue". The long-name case puts 7 key
    // bytes plus 65528 n's before the CR, so the CR is byte 65535 and the LF byte 65536, either
    // side of a 65536-byte boundary.
    const std::vector<PackCase> cases = {
        {"crlf", Crlf(kSample), "Two Rooms", 2, 1, {2}},
        {"lf only", lf, "Two Rooms", 2, 1, {2}},
        {"cr only reads as one line", cr, "Two RoomsDescription", 0, 0, {}},
        {"DataCMP before the first level", Crlf({"Name = Early", "\t[DataCMP]", "A0A|A0A|A2", "[Level]", "\t[DataCMP]",
                                                 "A0A|A0A|A2"}),
         "Early", 1, 2, {1}},
        {"value holding =", Crlf({"NAME = Blue=Green", "[Level]"}), "Blue", 1, 0, {}},
        {"bare NAME line", Crlf({"NAME"}), "NAME", 0, 0, {}},
        {"keys in any case", Crlf({"  name=  Lower  ", "[level]"}), "Lower", 1, 0, {}},
        {"header text inside a line is no header", Crlf({"Name = P", "[Level] 2", "x [LEVEL]", "[Data]", " [LEVEL] "}),
         "P", 1, 0, {}},
        {"130 levels", Crlf(hundredThirty), "Big", 130, 130, {}},
        {"empty file", "", "", 0, 0, {}},
        {"DataCMP as the last line", Crlf({"[Level]", "[DataCMP]"}), "", 1, 1, {1}},
        {"a zero byte ends a line", std::string("Name = Zero\0tail\r\n[Level]\r\n", 26), "Zero", 1, 0, {}},
        {"empty value", Crlf({"Name =", "[Level]"}), "", 1, 0, {}},
        {"a value that reads as a header stays a value", Crlf({"Name = [Level]", "[Level]"}), "[Level]", 1, 0, {}},
        {"name longer than a read block, its CR LF split between blocks",
         "Name = " + std::string(65536 - 8, 'n') + "\r\n[Level]\r\n[DataCMP]\r\nA0A|A0A|A2\r\n",
         std::string(65536 - 8, 'n'), 1, 1, {1}},
        {"megabyte name, no final line end", "Name = " + std::string(size_t{1} << 20, 'm'),
         std::string(size_t{1} << 20, 'm'), 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case overwrites the same case.lev, so each scan lists exactly one pack and sees
        // only this case's bytes.
        tree.Write("Hopvane10_Levels/case.lev", c.bytes);
        hv::GetLevs();
        ASSERT_EQ(hv::packs.Count(), 1);
        const auto p = hv::packs.First();
        EXPECT_EQ(p->Name, c.name);
        EXPECT_EQ(p->Levels, c.levels);
        EXPECT_EQ(p->RealLevels, c.real);
        EXPECT_EQ(hv::TotLevs, c.real);
        // The 130-level case lists no keys, so its LevKey table is left to the next test, which
        // expects positions 1 to 119 flagged.
        if (std::string(c.what) != "130 levels") {
            // Walking every index from 0 also catches flags set where none are expected, such as
            // position 0 for a [DataCMP] seen before any [Level], which counts as real but flags
            // nothing.
            for (int k = 0; k < hv::LevelTableSize; ++k) {
                const bool want = std::find(c.keys.begin(), c.keys.end(), k) != c.keys.end();
                EXPECT_EQ(p->LevKey[k], want ? 1 : 0) << k;
            }
        }
    }
}

// Timer i * 10 ties each clock to its level, so LevClock[k] == k * 10 proves level k landed at
// index k. All 130 levels are counted, yet the tables keep only positions 1 to 119. Positions from
// 120 stay empty, and LevNameAt returns "" for them as for 0, negative and far-out indexes.
TEST_F(Scan, HundredThirtyLevelsFillTablesUpTo119Only) {
    std::vector<std::string> lines = {"Name = Big", "[MIDPOINT]"};
    for (int i = 1; i <= 130; ++i) {
        lines.push_back("[Level]");
        lines.push_back("\tName = L" + std::to_string(i));
        lines.push_back("\tTimer = " + std::to_string(i * 10));
        lines.push_back("\t[DataCMP]");
        lines.push_back("A0A|A0A|A2");
        lines.push_back("");
        // A [MIDPOINT] flags the level whose header follows it, so the one before level 1 sets
        // MidPoint[1] and the one after level 3 sets MidPoint[4].
        if (i == 3 || i == 119 || i == 125) lines.push_back("[MIDPOINT]");
    }
    Pack("big.lev", Crlf(lines));
    hv::GetLevs();
    const auto p = hv::packs.First();
    EXPECT_EQ(p->Levels, 130);
    EXPECT_EQ(p->RealLevels, 130);
    for (int k = 1; k <= 119; ++k) {
        EXPECT_EQ(p->LevKey[k], 1) << k;
        EXPECT_EQ(p->LevName[k], "L" + std::to_string(k));
        EXPECT_EQ(p->LevClock[k], k * 10);
    }
    for (int k = 120; k < hv::LevelTableSize; ++k) {
        EXPECT_EQ(p->LevKey[k], 0) << k;
        EXPECT_EQ(p->LevName[k], "") << k;
    }
    EXPECT_EQ(p->LevKey[0], 0);
    EXPECT_EQ(p->LevNameAt(119), "L119");
    for (int k : {0, 120, 125, 130, 131, -1, 100000}) EXPECT_EQ(p->LevNameAt(k), "") << k;
    EXPECT_EQ(p->LevDescAt(130), "");
    EXPECT_EQ(p->MidPoint[1], 1);
    EXPECT_EQ(p->MidPoint[4], 1);
    EXPECT_EQ(p->MidPoint[2], 0);
    EXPECT_EQ(p->MidPoint[120], 0);  // after the 119th header: flags nothing
}

// Pack keys count only before the first [Level]. Name, Author and AuthorSubB after it go to level
// 1 or nowhere, so the pack's Name, Author and Sub[1] stay empty. Sub authors run from AuthorSubA
// to AuthorSubP in any case, filling Sub[0] to Sub[15]. AuthorSubQ has no slot, and a header Timer
// sets no LevClock[0].
TEST_F(Scan, HeaderKeysStopAtTheFirstLevelAndSubAuthorsRunAToP) {
    Pack("p.lev", Crlf({"AUTHORSUBA = a", "authorsubp = p", "AuthorSubQ = q", "Timer = 5", "[Level]", "Name = Lev1",
                        "Author = inside", "AuthorSubB = b"}));
    hv::GetLevs();
    const auto p = hv::packs.First();
    EXPECT_EQ(p->Sub[0], "a");
    EXPECT_EQ(p->Sub[15], "p");
    EXPECT_EQ(p->Sub[1], "");
    EXPECT_EQ(p->Name, "");
    EXPECT_EQ(p->Author, "");
    EXPECT_EQ(p->LevName[1], "Lev1");
    EXPECT_EQ(p->LevAuthor[1], "inside");
    EXPECT_EQ(p->LevClock[0], 0);
}

// Long texts of a rescan land in the buffers of the records it drops; a record
// still held elsewhere keeps its own texts.
TEST_F(Scan, RescansOfLongTextsKeepEveryRecordWhole) {
    auto text = [](char c, size_t n) { return std::string(n, c); };
    const size_t big = size_t{1} << 20;
    auto write = [&](char c, size_t n) {
        Pack("long.lev", Crlf({"Name = " + text(c, n), "Description = " + text(c, n / 2), "Author = short",
                               "[Level]", "\tName = " + text(c, n + 1), "\tDescription = " + text(c, n / 3)}));
    };
    // Comparing whole strings checks letter and length, so a text cut short or left over from an
    // earlier, longer scan shows up. With n of 1 MiB the four long texts are 1048576, 524288,
    // 1048577 and 349525 characters.
    auto check = [&](const std::shared_ptr<hv::ck>& p, char c, size_t n) {
        EXPECT_EQ(p->Name, text(c, n));
        EXPECT_EQ(p->Desc, text(c, n / 2));
        EXPECT_EQ(p->Author, "short");
        EXPECT_EQ(p->LevName[1], text(c, n + 1));
        EXPECT_EQ(p->LevDesc[1], text(c, n / 3));
    };
    write('a', big);
    hv::GetLevs();
    check(PackNamed("long.lev"), 'a', big);
    write('b', big / 2);  // shorter texts into the longer buffers
    hv::GetLevs();
    check(PackNamed("long.lev"), 'b', big / 2);
    // held keeps the record of the second scan alive across the next two rescans, whose new texts
    // must not land in its buffers.
    const std::shared_ptr<hv::ck> held = PackNamed("long.lev");
    write('c', big * 2);  // longer than every buffer
    hv::GetLevs();
    check(PackNamed("long.lev"), 'c', big * 2);
    check(held, 'b', big / 2);
    // A fourth scan, with held still alive, must again leave held's 'b' texts as they were.
    write('d', big);
    hv::GetLevs();
    check(PackNamed("long.lev"), 'd', big);
    check(held, 'b', big / 2);
}

// one.lev and two.lev hold the same two blocks in swapped order and must share a checksum;
// three.lev changes one packed row and must not.
TEST_F(Scan, ChecksumIgnoresLevelOrderButSeesEdits) {
    const std::vector<std::string> a = {"[Level]", "\tName = A", "\t[DataCMP]", "A0A|A0A|A2", ""};
    const std::vector<std::string> b = {"[Level]", "\tName = Bee", "\t[Data]", "\t22S", ""};
    auto join = [](std::vector<std::string> x, const std::vector<std::string>& y) {
        x.insert(x.end(), y.begin(), y.end());
        return x;
    };
    std::vector<std::string> head = {"Name = Order"};
    Pack("one.lev", Crlf(join(join(head, a), b)));
    Pack("two.lev", Crlf(join(join(head, b), a)));
    // Index 4 is a's packed line: head is 0, then [Level], Name and [DataCMP] at 1 to 3.
    std::vector<std::string> edited = join(join(head, a), b);
    edited[4] = "A0A|A0A|A4";  // one tile of the packed level
    Pack("three.lev", Crlf(edited));
    hv::GetLevs();
    ASSERT_EQ(hv::packs.Count(), 3);
    EXPECT_EQ(PackNamed("one.lev")->Checksum, PackNamed("two.lev")->Checksum);
    EXPECT_NE(PackNamed("one.lev")->Checksum, PackNamed("three.lev")->Checksum);
    // PackChecksum on the file's full path must equal the checksum the scan stored.
    EXPECT_EQ(hv::PackChecksum(LevelsDir() + "/one.lev"), PackNamed("one.lev")->Checksum);
}

// The extension is matched in any case and the filename kept as written. c.txt and tmp.tmp are
// skipped. Writing a file inside folder.lev makes that name a directory, which is skipped too.
TEST_F(Scan, OnlyLevFilesInAnyCaseAreListedUnderTheirOwnNames) {
    Pack("a.LEV", Crlf({"Name = Upper"}));
    Pack("b.Lev", Crlf({"Name = Mixed"}));
    Pack("c.txt", Crlf({"Name = Text"}));
    Pack("tmp.tmp", Crlf({"Name = Temp"}));
    tree.Write("Hopvane10_Levels/folder.lev/x", "");
    hv::GetLevs();
    EXPECT_EQ(hv::packs.Count(), 2);
    EXPECT_TRUE(PackNamed("a.LEV"));
    EXPECT_TRUE(PackNamed("b.Lev"));
}

}  // namespace
