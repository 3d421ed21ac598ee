#include <climits>
#include <filesystem>
#include <limits>
#include <set>
#include <tuple>

#include "levels/writer.h"
#include "levels_fixture.h"
#include "platform/files.h"

using namespace levels_test;

namespace {

class Index : public LevelsTest {
protected:
    std::string IndexBytes() const { return tree.Read("Hopvane10_Levels/Available Levels.dat"); }
    static std::string Le(int32_t v) {
        std::string s;
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
        return s;
    }
    static std::string Record(const std::string& name, int32_t sum, int32_t id, int32_t top) {
        return name + "\r\n" + Le(sum) + Le(id) + Le(top);
    }
    // A pack whose levels were all written by the level writer.
    static std::string TwoLevelPack(const std::string& name, const std::string& tile = "2") {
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
    tree.Write("Hopvane10_Levels/keep", "");
    hv::SavePoints();
    const std::string want("\x54\x65\x73\x74\x0D\x0A\xE8\x03\x00\x00\x11\x00\x00\x00\x04\x00\x00\x00", 18);
    EXPECT_EQ(IndexBytes(), want);
    EXPECT_FALSE(InLevels("tmp.tmp"));
}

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
    Pack("m.lev", Crlf({"Name = Mover", "", " [level] ", "\tName = One", "\t[DataCMP]", "A0A|A0A|A2", "", "[LEVEL]",
                        "\tName = Two", "\t[Data]", "\t2S", "", "[Level]", "\tName = Three", "\t[Data]", "\tX", ""}));
    hv::GetLevs();
    const auto before = PackNamed("m.lev");
    const int id = before->GameMode;
    const int32_t sum = before->Checksum;
    before->TopLev = 3;
    hv::SavePoints();
    SetScores({id});
    ASSERT_EQ(hv::MoveLevel("m.lev", 1, +1), 0);
    const auto after = PackNamed("m.lev");
    EXPECT_EQ(after->LevName[1], "Two");
    EXPECT_EQ(after->LevName[2], "One");
    EXPECT_EQ(after->Checksum, sum);
    EXPECT_EQ(after->GameMode, id);
    EXPECT_EQ(after->TopLev, 3);
    EXPECT_TRUE(Deleted().empty());
}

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
    const std::string cuts[] = {whole + "Beta\r\n" + Le(1) + "\x05", whole + "Beta", whole + "Beta\r\n", whole};
    for (const auto& bytes : cuts) {
        tree.Write("Hopvane10_Levels/Available Levels.dat", bytes);
        hv::GetLevs();
        ASSERT_EQ(hv::packs.Count(), 1);
        EXPECT_EQ(hv::packs.First()->GameMode, 9);
        EXPECT_EQ(hv::packs.First()->TopLev, 2);
        EXPECT_EQ(IndexBytes(), whole);
    }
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
    EXPECT_TRUE(Deleted().empty());  // no index yet: nothing is pruned
    hv::GetLevs();
    EXPECT_EQ(Deleted(), std::vector<int>{3});  // no pack holds id 3
}

TEST_F(Index, UnlistableFolderTouchesNothing) {
    tree.Write("Hopvane10_Levels", "a file where the folder should be");
    SetScores({1, 2});
    hv::GetLevs();
    EXPECT_EQ(hv::packs.Count(), 0);
    EXPECT_TRUE(Deleted().empty());
    EXPECT_EQ(hv::ScoreIds().size(), 2u);
    EXPECT_EQ(tree.Read("Hopvane10_Levels"), "a file where the folder should be");
}

TEST_F(Index, ScoresOfVanishedIdsGoOnceEveryPackHasItsId) {
    Pack("new.lev", Crlf({"Name = New"}));
    SetScores({0, 7, 1});
    hv::GetLevs();  // no index yet: the ids are provisional and nothing goes
    EXPECT_EQ(hv::packs.First()->GameMode, 1);
    EXPECT_EQ(hv::ScoreIds(), (std::vector<int>{0, 7, 1}));
    hv::GetLevs();
    EXPECT_EQ(hv::ScoreIds(), std::vector<int>{1});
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
    tree.Write("Hopvane10_Levels/Available Levels.dat", Record("Three", sThree, 3, 0));
    hv::GetLevs();
    std::set<int> ids;
    for (const auto& p : hv::packs) ids.insert(p->GameMode);
    EXPECT_EQ(ids.size(), 3u);
}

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

// One scan (or two) over a table of index files: which id and progress each pack
// ends with, and which high scores survive.
struct IndexCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> packs;  // file, bytes
    bool haveIndex;
    // name, file whose checksum the record stores, id, progress
    std::vector<std::tuple<std::string, std::string, int32_t, int32_t>> records;
    std::vector<int> scores;
    int scans;
    // file, id (-1: a new id above 16 that no other pack holds; 0: not checked), progress
    std::vector<std::tuple<std::string, int, int>> want;
    std::vector<int> surviving;
};

TEST_F(Index, TableOfIndexFiles) {
    const int32_t top = std::numeric_limits<int32_t>::max();
    const std::string alpha = TwoLevelPack("Alpha"), alphaEdited = TwoLevelPack("Alpha", "4");
    const std::string beta = TwoLevelPack("Beta");
    const std::vector<IndexCase> cases = {
        {"huge ids are kept and the next one follows them",
         {{"a.lev", alpha}, {"b.lev", beta}},
         true,
         {{"Alpha", "a.lev", 2000000000, 2}},
         {2000000000},
         1,
         {{"a.lev", 2000000000, 2}, {"b.lev", 2000000001, 0}},
         {2000000000}},
        {"a negative id is a damaged record",
         {{"a.lev", alpha}, {"b.lev", beta}},
         true,
         {{"Alpha", "a.lev", 2000000000, 2}, {"Beta", "b.lev", -2000000000, 1}},
         {2000000000},
         1,
         {{"a.lev", 2000000000, 2}, {"b.lev", 2000000001, 0}},
         {2000000000}},
        {"the most negative id is a damaged record",
         {{"a.lev", alpha}},
         true,
         {{"Alpha", "a.lev", INT_MIN, 3}},
         {},
         1,
         {{"a.lev", -1, 0}},
         {}},
        {"id zero is a damaged record",
         {{"a.lev", alpha}},
         true,
         {{"Alpha", "a.lev", 0, 3}},
         {},
         1,
         {{"a.lev", -1, 0}},
         {}},
        {"an edited copy of the same name, original at a.lev",
         {{"a.lev", alpha}, {"b.lev", alphaEdited}},
         true,
         {{"Alpha", "a.lev", 30, 4}},
         {30},
         1,
         {{"a.lev", 30, 4}, {"b.lev", -1, 0}},
         {30}},
        {"an edited copy of the same name, original at b.lev",
         {{"a.lev", alphaEdited}, {"b.lev", alpha}},
         true,
         {{"Alpha", "b.lev", 30, 4}},
         {30},
         1,
         {{"b.lev", 30, 4}, {"a.lev", -1, 0}},
         {30}},
        {"two records of one name: each pack its own, whatever the folder order",
         {{"a.lev", alphaEdited}, {"b.lev", alpha}},
         true,
         {{"Alpha", "b.lev", 30, 4}, {"Alpha", "a.lev", 31, 1}},
         {30, 31},
         1,
         {{"b.lev", 30, 4}, {"a.lev", 31, 1}},
         {30, 31}},
        {"a changed pack still takes the record of its name that no unchanged pack claims",
         {{"a.lev", alphaEdited}, {"b.lev", alpha}},
         true,
         {{"Alpha", "b.lev", 30, 4}, {"Alpha", "c.lev", 31, 1}},
         {30, 31},
         1,
         {{"b.lev", 30, 4}, {"a.lev", 31, 0}},
         {30}},
        {"no index: the first scan prunes nothing",
         {{"two.lev", Crlf({"Name = Two"})}, {"mine.lev", beta}},
         false,
         {},
         {2, 25, 0},
         1,
         {{"two.lev", 0, 0}, {"mine.lev", 0, 0}},
         {2, 25, 0}},
        {"no index: the scan after it keeps the built-in pack's scores",
         {{"two.lev", Crlf({"Name = Two"})}, {"mine.lev", beta}},
         false,
         {},
         {2, 25, 0},
         2,
         {{"two.lev", 2, 0}, {"mine.lev", 0, 0}},
         {2}},
        {"the largest int: the next new id starts again above the built-in ones",
         {{"a.lev", alpha}, {"b.lev", beta}},
         true,
         {{"Alpha", "a.lev", top, 2}},
         {top},
         1,
         {{"a.lev", top, 2}, {"b.lev", 17, 0}},
         {top}},
    };
    hv::PreLevel[2] = "Two";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(LevelsDir());
        for (const auto& [file, bytes] : c.packs) Pack(file, bytes);
        // A record of a file that is not there stores the checksum of an edit.
        Pack("c.lev", TwoLevelPack("Alpha", "6"));
        std::string index;
        for (const auto& [name, file, id, progress] : c.records)
            index += Record(name, hv::PackChecksum(LevelsDir() + "/" + file), id, progress);
        std::filesystem::remove(LevelsDir() + "/c.lev");
        if (c.haveIndex) tree.Write("Hopvane10_Levels/Available Levels.dat", index);
        SetScores(c.scores);
        for (int i = 0; i < c.scans; ++i) hv::GetLevs();
        std::set<int> ids;
        for (const auto& p : hv::packs) EXPECT_TRUE(ids.insert(p->GameMode).second) << "shared id " << p->GameMode;
        for (const auto& [file, id, progress] : c.want) {
            const auto p = PackNamed(file);
            ASSERT_TRUE(p) << file;
            if (id == -1) EXPECT_GT(p->GameMode, 16) << file;
            else if (id != 0) EXPECT_EQ(p->GameMode, id) << file;
            for (int held : c.scores)
                if (id == -1) EXPECT_NE(p->GameMode, held) << file;
            EXPECT_EQ(p->TopLev, progress) << file;
        }
        const std::vector<int> left = hv::ScoreIds();
        EXPECT_EQ(std::multiset<int>(left.begin(), left.end()),
                  std::multiset<int>(c.surviving.begin(), c.surviving.end()));
    }
}

}  // namespace

namespace {

TEST(PackRecord, CompareOrdersByIdOverTheWholeRange) {
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    const struct {
        int a, b, want;
    } cases[] = {{2, 5, -1}, {5, 2, 1}, {2, 2, 0}, {lo, hi, -1}, {hi, lo, 1}, {hi, -1, 1}, {lo, 1, -1}, {lo, lo, 0}};
    for (const auto& c : cases) {
        hv::ck a, b;
        a.GameMode = c.a;
        b.GameMode = c.b;
        EXPECT_EQ(a.Compare(&b), c.want) << c.a << " vs " << c.b;
        EXPECT_EQ(a.Compare(nullptr), 1);
    }
}

}  // namespace
