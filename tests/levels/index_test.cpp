/*
 * Tests for the levels index file, "Available Levels.dat", which holds one record per pack: its
 * name, CRLF, then checksum, id (GameMode) and progress (TopLev) as little-endian 32-bit integers.
 * Each test writes pack files or index bytes into the fixture's temporary tree, then runs GetLevs
 * scans and SavePoints writes. It then checks the pack list, the ids, the progress, the score ids
 * and the exact bytes written back. Along the way it covers pinned built-in ids, changed files,
 * truncated records, a missing folder and a folder path held by a plain file.
 */
#include <set>

#include "levels/writer.h"
#include "levels_fixture.h"
#include "platform/files.h"

using namespace levels_test;

namespace {

class Index : public LevelsTest {
protected:
    std::string IndexBytes() const { return tree.Read("Hopvane10_Levels/Available Levels.dat"); }
    // Writes the value as four bytes, lowest first, through an unsigned cast so negative checksums
    // become their two's-complement bytes; 1000 gives E8 03 00 00.
    static std::string Le(int32_t v) {
        std::string s;
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
        return s;
    }
    // A record is the name, CRLF and twelve bytes, so "Test" makes 4 + 2 + 12 = 18 bytes.
    static std::string Record(const std::string& name, int32_t sum, int32_t id, int32_t top) {
        return name + "\r\n" + Le(sum) + Le(id) + Le(top);
    }
    // A pack whose levels were all written by the level writer.
    static std::string TwoLevelPack(const std::string& name, const std::string& tile = "2") {
        // The tile argument replaces the last tile of the first level, so a test can change the
        // file's checksum while its name stays the same.
        return Crlf({"Name = " + name, "", "[Level]", "\tName = First", "\t[DataCMP]", "A0A|A0A|A" + tile, "",
                     "[Level]", "\tName = Second", "\t[Data]", "\t22", ""});
    }
};

TEST_F(Index, EighteenByteRecord) {
    auto p = std::make_shared<hv::ck>();
    p->Name = "Test";
    p->Checksum = 1000;
    p->GameMode = 17;
    p->TopLev = 4;
    hv::packs.AddLast(p);
    // The levels folder must exist before SavePoints writes, so a file is placed in it first.
    tree.Write("Hopvane10_Levels/keep", "");
    hv::SavePoints();
    // "Test", CRLF, then 1000, 17 and 4 as four little-endian bytes each.
    const std::string want("\x54\x65\x73\x74\x0D\x0A\xE8\x03\x00\x00\x11\x00\x00\x00\x04\x00\x00\x00", 18);
    EXPECT_EQ(IndexBytes(), want);
    // The save leaves no file named tmp.tmp in the levels folder.
    EXPECT_FALSE(InLevels("tmp.tmp"));
}

// A stored record whose checksum matches the pack file gives that pack its id and progress, and
// the rescan writes the record back unchanged.
TEST_F(Index, StoredRecordGivesIdAndProgress) {
    Pack("t.lev", TwoLevelPack("Test"));
    const int32_t sum = hv::PackChecksum(LevelsDir() + "/t.lev");
    tree.Write("Hopvane10_Levels/Available Levels.dat", Record("Test", sum, 17, 4));
    hv::GetLevs();
    const auto p = hv::packs.First();
    EXPECT_EQ(p->GameMode, 17);
    EXPECT_EQ(p->TopLev, 4);
    EXPECT_EQ(IndexBytes(), Record("Test", sum, 17, 4));
}

TEST_F(Index, BuiltInNamesTakeIds1To16AfterTwoScans) {
    for (int n = 1; n <= 16; ++n) hv::PreLevel[n] = "Pack " + std::to_string(n);
    // Packs are written in reverse order, so the check below shows that list order follows the
    // pinned ids rather than the order of the files.
    for (int n = 16; n >= 1; --n) Pack("p" + std::to_string(n) + ".lev", Crlf({"Name = Pack " + std::to_string(n)}));
    Pack("other.lev", Crlf({"Name = Other"}));
    Pack("again.lev", Crlf({"Name = Pack 17"}));  // not a pinned row
    hv::GetLevs();
    hv::GetLevs();
    ASSERT_EQ(hv::packs.Count(), 18);
    int expected = 1;
    for (const auto& p : hv::packs) {
        if (expected <= 16) {
            EXPECT_EQ(p->Name, "Pack " + std::to_string(expected));
            EXPECT_EQ(p->GameMode, expected);
        } else {
            // Names that are not built in, including "Pack 17", get ids above 16.
            EXPECT_GT(p->GameMode, 16) << p->Name;
        }
        ++expected;
    }
    // And a third scan changes nothing.
    const std::string before = IndexBytes();
    hv::GetLevs();
    EXPECT_EQ(IndexBytes(), before);
}

TEST_F(Index, ChangedFileKeepsIdLosesProgressAndScores) {
    Pack("a.lev", TwoLevelPack("Alpha"));
    Pack("b.lev", TwoLevelPack("Beta"));
    hv::GetLevs();
    const int idA = PackNamed("a.lev")->GameMode, idB = PackNamed("b.lev")->GameMode;
    PackNamed("a.lev")->TopLev = 5;
    PackNamed("b.lev")->TopLev = 2;
    hv::SavePoints();
    // idA is listed twice; after the change below, both entries go, while Deleted reports idA only
    // once.
    SetScores({idA, idB, idA});
    hv::GetLevs();  // unchanged: progress kept
    EXPECT_EQ(PackNamed("a.lev")->TopLev, 5);
    EXPECT_TRUE(Deleted().empty());
    Pack("a.lev", TwoLevelPack("Alpha", "4"));  // one tile of the packed level
    hv::GetLevs();
    EXPECT_EQ(PackNamed("a.lev")->GameMode, idA);
    EXPECT_EQ(PackNamed("a.lev")->TopLev, 0);
    EXPECT_EQ(PackNamed("b.lev")->TopLev, 2);
    EXPECT_EQ(Deleted(), std::vector<int>{idA});
    EXPECT_EQ(hv::ScoreIds(), std::vector<int>{idB});
}

TEST_F(Index, MovingALevelKeepsChecksumAndProgress) {
    // Level headers in mixed case and with spaces around them are still recognised as three
    // levels.
    Pack("m.lev", Crlf({"Name = Mover", "", " [level] ", "\tName = One", "\t[DataCMP]", "A0A|A0A|A2", "", "[LEVEL]",
                        "\tName = Two", "\t[Data]", "\t2S", "", "[Level]", "\tName = Three", "\t[Data]", "\tX", ""}));
    hv::GetLevs();
    const auto before = PackNamed("m.lev");
    const int id = before->GameMode;
    const int32_t sum = before->Checksum;
    before->TopLev = 3;
    hv::SavePoints();
    SetScores({id});
    // Moves level 1 down one place, which swaps "One" and "Two"; the id, checksum and progress
    // must all survive.
    ASSERT_EQ(hv::MoveLevel("m.lev", 1, +1), 0);
    const auto after = PackNamed("m.lev");
    EXPECT_EQ(after->LevName[1], "Two");
    EXPECT_EQ(after->LevName[2], "One");
    EXPECT_EQ(after->Checksum, sum);
    EXPECT_EQ(after->GameMode, id);
    EXPECT_EQ(after->TopLev, 3);
    EXPECT_TRUE(Deleted().empty());
}

// Two packs have an empty name and one has none at all; each still gets a distinct id and its own
// progress.
TEST_F(Index, PacksSharingANameKeepTheirOwnProgress) {
    Pack("x.lev", TwoLevelPack(""));
    Pack("y.lev", Crlf({"[Level]", "\t[Data]", "\t2"}));
    Pack("z.lev", Crlf({"Description = no name either"}));
    hv::GetLevs();
    hv::GetLevs();
    std::set<int> ids;
    for (const auto& p : hv::packs) ids.insert(p->GameMode);
    EXPECT_EQ(ids.size(), 3u);
    PackNamed("x.lev")->TopLev = 7;
    PackNamed("y.lev")->TopLev = 1;
    const int idx = PackNamed("x.lev")->GameMode, idy = PackNamed("y.lev")->GameMode;
    hv::SavePoints();
    SetScores({idx, idy});
    hv::GetLevs();
    EXPECT_EQ(PackNamed("x.lev")->TopLev, 7);
    EXPECT_EQ(PackNamed("y.lev")->TopLev, 1);
    EXPECT_EQ(PackNamed("x.lev")->GameMode, idx);
    EXPECT_EQ(PackNamed("y.lev")->GameMode, idy);
    EXPECT_TRUE(Deleted().empty());
}

TEST_F(Index, TruncatedIndexStopsAtTheLastWholeRecord) {
    Pack("a.lev", TwoLevelPack("Alpha"));
    const int32_t sum = hv::PackChecksum(LevelsDir() + "/a.lev");
    const std::string whole = Record("Alpha", sum, 9, 2);
    // The cuts fall inside the next record's integers, after its name, after its CRLF, and at the
    // end of the whole record; each one is read up to the first record only.
    const std::string cuts[] = {whole + "Beta\r\n" + Le(1) + "\x05", whole + "Beta", whole + "Beta\r\n", whole};
    for (const auto& bytes : cuts) {
        tree.Write("Hopvane10_Levels/Available Levels.dat", bytes);
        hv::GetLevs();
        ASSERT_EQ(hv::packs.Count(), 1);
        EXPECT_EQ(hv::packs.First()->GameMode, 9);
        EXPECT_EQ(hv::packs.First()->TopLev, 2);
        EXPECT_EQ(IndexBytes(), whole);
    }
    // An empty file, a lone CR, or a partial name holds no whole record, so the pack starts from
    // zero progress.
    for (const std::string& bytes : {std::string(), std::string("\r"), std::string("Al")}) {
        tree.Write("Hopvane10_Levels/Available Levels.dat", bytes);
        hv::GetLevs();
        EXPECT_EQ(hv::packs.First()->TopLev, 0);
    }
}

TEST_F(Index, MissingLevelsFolderIsCreated) {
    ASSERT_FALSE(tree.Exists("Hopvane10_Levels"));
    SetScores({3});
    hv::GetLevs();
    EXPECT_EQ(pf::FileType(LevelsDir()), pf::FILETYPE_DIR);
    EXPECT_EQ(hv::packs.Count(), 0);
    EXPECT_EQ(IndexBytes(), "");
    EXPECT_TRUE(tree.Exists("Hopvane10_Levels/Available Levels.dat"));
    // Once the folder is created and the scan finds no pack, score id 3 has no owner and is
    // deleted.
    EXPECT_EQ(Deleted(), std::vector<int>{3});  // no pack holds id 3
}

TEST_F(Index, UnlistableFolderTouchesNothing) {
    // A plain file sits where the folder belongs, so the scan cannot list it and must leave the
    // scores and the file unchanged.
    tree.Write("Hopvane10_Levels", "a file where the folder should be");
    SetScores({1, 2});
    hv::GetLevs();
    EXPECT_EQ(hv::packs.Count(), 0);
    EXPECT_TRUE(Deleted().empty());
    EXPECT_EQ(hv::ScoreIds().size(), 2u);
    EXPECT_EQ(tree.Read("Hopvane10_Levels"), "a file where the folder should be");
}

TEST_F(Index, ScoresOfVanishedIdsGoAndUnnumberedPacksKeepIdZero) {
    Pack("new.lev", Crlf({"Name = New"}));
    SetScores({0, 7, 1});
    // Ids 7 and 1 are pruned because no pack holds them yet; id 0 stays because the unnumbered
    // pack still has id 0; only after pruning is the pack given id 1.
    hv::GetLevs();  // no index yet: the pack is still at 0 when scores are pruned
    EXPECT_EQ(hv::packs.First()->GameMode, 1);
    EXPECT_EQ(hv::ScoreIds(), std::vector<int>{0});
}

TEST_F(Index, BuiltInIdsAreCorrectedAndNeverShared) {
    hv::PreLevel[3] = "Three";
    Pack("three.lev", Crlf({"Name = Three"}));
    Pack("foo.lev", Crlf({"Name = Foo"}));
    const int32_t sThree = hv::PackChecksum(LevelsDir() + "/three.lev");
    const int32_t sFoo = hv::PackChecksum(LevelsDir() + "/foo.lev");
    // Foo holds the built-in id 3, Three is stored under 20.
    tree.Write("Hopvane10_Levels/Available Levels.dat", Record("Foo", sFoo, 3, 1) + Record("Three", sThree, 20, 2));
    hv::GetLevs();
    EXPECT_EQ(PackNamed("three.lev")->GameMode, 3);
    EXPECT_EQ(PackNamed("three.lev")->TopLev, 2);
    EXPECT_GT(PackNamed("foo.lev")->GameMode, 3);
    // A new pack while the index holds only low ids never takes an id already held.
    Pack("fresh.lev", Crlf({"Name = Fresh"}));
    // The index now lists only id 3, so the ids of Foo and Fresh must still differ from 3 and from
    // each other.
    tree.Write("Hopvane10_Levels/Available Levels.dat", Record("Three", sThree, 3, 0));
    hv::GetLevs();
    std::set<int> ids;
    for (const auto& p : hv::packs) ids.insert(p->GameMode);
    EXPECT_EQ(ids.size(), 3u);
}

// With all sixteen built-in names taken but none of them on disk, own packs get ids above 16 that
// stay fixed over repeated scans, so their scores survive.
TEST_F(Index, OwnPacksKeepTheirIdsAndScoresWhenNoBuiltInPackIsPresent) {
    for (int n = 1; n <= 16; ++n) hv::PreLevel[n] = "Built-in " + std::to_string(n);
    Pack("mine.lev", TwoLevelPack("Mine"));
    Pack("yours.lev", TwoLevelPack("Yours"));
    hv::GetLevs();
    hv::GetLevs();
    const int mine = PackNamed("mine.lev")->GameMode;
    const int yours = PackNamed("yours.lev")->GameMode;
    EXPECT_GT(mine, 16);
    EXPECT_GT(yours, 16);
    EXPECT_NE(mine, yours);
    SetScores({mine, yours});
    for (int i = 0; i < 3; ++i) hv::GetLevs();
    EXPECT_EQ(PackNamed("mine.lev")->GameMode, mine);
    EXPECT_EQ(PackNamed("yours.lev")->GameMode, yours);
    EXPECT_EQ(hv::ScoreIds(), (std::vector<int>{mine, yours}));
}

// Each rescan builds new pack objects; playlevel is moved to the new object for the same file, so
// progress saved through it is read back.
TEST_F(Index, ChosenPackFollowsItsIdThroughARescan) {
    Pack("a.lev", TwoLevelPack("Alpha"));
    Pack("b.lev", TwoLevelPack("Beta"));
    hv::GetLevs();
    hv::playlevel = PackNamed("b.lev");
    const auto old = hv::playlevel;
    hv::GetLevs();
    ASSERT_TRUE(hv::playlevel);
    EXPECT_NE(hv::playlevel.get(), old.get());
    EXPECT_EQ(hv::playlevel->filename, "b.lev");
    EXPECT_TRUE(hv::packs.Contains(hv::playlevel.get()));
    hv::playlevel->TopLev = 2;
    hv::SavePoints();
    hv::GetLevs();
    EXPECT_EQ(hv::playlevel->TopLev, 2);
}

}  // namespace

namespace {

// Compare returns this id minus the other id, so 2 against 5 gives -3; against nullptr it returns
// 1.
TEST(PackRecord, CompareOrdersById) {
    hv::ck a, b;
    a.GameMode = 2;
    b.GameMode = 5;
    EXPECT_EQ(a.Compare(&a), 0);
    EXPECT_EQ(a.Compare(&b), -3);
    EXPECT_EQ(b.Compare(&a), 3);
    EXPECT_EQ(a.Compare(nullptr), 1);
}

}  // namespace
