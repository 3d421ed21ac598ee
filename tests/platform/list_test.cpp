/*
 * Tests pf::List, an ordered list of shared_ptr records, for the order of front and back adds,
 * removal by record identity, stable sorting, and teardown. Most cases change the list during a
 * range-for walk. A record removed before the walk reaches it is skipped, the record being stood
 * on can be removed, a front add is not visited, a back add is, and Clear ends the walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/list.h"

namespace {

struct Rec {
    int id;
};
using RecList = pf::List<Rec>;

// Walks in list order and dereferences each element as a pointer to read its id.
std::vector<int> Ids(const RecList& l) {
    std::vector<int> out;
    for (const auto& r : l) out.push_back(r->id);
    return out;
}

TEST(List, FrontAddsAreWalkedNewestFirst) {
    RecList l;
    for (int i = 1; i <= 3; ++i) l.AddFirst(std::make_shared<Rec>(Rec{i}));
    l.AddLast(std::make_shared<Rec>(Rec{9}));
    EXPECT_EQ(Ids(l), (std::vector<int>{3, 2, 1, 9}));
    EXPECT_EQ(l.Count(), 4);
}

// Each case removes, while standing on `at`, the records in `remove`.
struct RemovalCase {
    const char* name;
    int at;
    std::vector<int> remove;
    std::vector<int> visited;
    std::vector<int> left;
};

TEST(List, RemovalDuringAWalk) {
    // In "self and next", standing on 2 and removing 2 and 3 makes the walk carry on at 4, giving
    // a visited list of 1, 2, 4 and leaving 1, 4.
    const RemovalCase cases[] = {
        {"self", 2, {2}, {1, 2, 3, 4}, {1, 3, 4}},
        {"next before reached", 2, {3}, {1, 2, 4}, {1, 2, 4}},
        {"self and next", 2, {2, 3}, {1, 2, 4}, {1, 4}},
        {"last while on it", 4, {4}, {1, 2, 3, 4}, {1, 2, 3}},
        {"earlier one", 3, {1}, {1, 2, 3, 4}, {2, 3, 4}},
        {"everything", 1, {1, 2, 3, 4}, {1}, {}},
    };
    for (const auto& c : cases) {
        RecList l;
        std::vector<std::shared_ptr<Rec>> recs;
        for (int i = 1; i <= 4; ++i) {
            recs.push_back(std::make_shared<Rec>(Rec{i}));
            l.AddLast(recs.back());
        }
        std::vector<int> visited;
        for (const auto& r : l) {
            visited.push_back(r->id);
            if (r->id == c.at)
                for (int id : c.remove) l.Remove(recs[static_cast<size_t>(id - 1)]);
        }
        EXPECT_EQ(visited, c.visited) << c.name;
        EXPECT_EQ(Ids(l), c.left) << c.name;
        EXPECT_EQ(l.Count(), static_cast<int>(c.left.size())) << c.name;
    }
}

TEST(List, RemoveTakesOnlyThatRecordAndIgnoresStrangers) {
    RecList l;
    auto a = std::make_shared<Rec>(Rec{1});
    // Remove matches the record by pointer identity, so equal contents alone do not match.
    auto b = std::make_shared<Rec>(Rec{1});  // equal contents, different record
    l.AddLast(a);
    l.AddLast(b);
    auto stranger = std::make_shared<Rec>(Rec{1});
    // Removing a record that is not in the list returns false and leaves the count unchanged.
    EXPECT_FALSE(l.Remove(stranger));
    EXPECT_EQ(l.Count(), 2);
    EXPECT_TRUE(l.Remove(b));
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.First().get(), a.get());
    EXPECT_EQ(l.Last().get(), a.get());
}

TEST(List, FrontAddDuringAWalkIsNotVisitedButBackAddIs) {
    RecList l;
    l.AddLast(std::make_shared<Rec>(Rec{1}));
    l.AddLast(std::make_shared<Rec>(Rec{2}));
    std::vector<int> visited;
    for (const auto& r : l) {
        visited.push_back(r->id);
        if (r->id == 1) {
            l.AddFirst(std::make_shared<Rec>(Rec{0}));
            l.AddLast(std::make_shared<Rec>(Rec{3}));
        }
    }
    // Record 0 is added in front of the walk position and is never reached; record 3 is added at
    // the back and is visited.
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(l), (std::vector<int>{0, 1, 2, 3}));
}

TEST(List, ClearDuringAWalkEndsIt) {
    RecList l;
    for (int i = 1; i <= 5; ++i) l.AddLast(std::make_shared<Rec>(Rec{i}));
    int seen = 0;
    for (const auto& r : l) {
        ++seen;
        // Clear while standing on 2 ends the walk after that record, so seen is 2, and the list
        // can be used again afterwards.
        if (r->id == 2) l.Clear();
    }
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_EQ(l.First(), nullptr);
    l.AddLast(std::make_shared<Rec>(Rec{7}));
    EXPECT_EQ(Ids(l), (std::vector<int>{7}));
}

TEST(List, SortIsStable) {
    RecList l;
    int ids[] = {3, 1, 2, 1, 3};
    std::vector<std::shared_ptr<Rec>> recs;
    for (int id : ids) {
        recs.push_back(std::make_shared<Rec>(Rec{id}));
        l.AddLast(recs.back());
    }
    // Equal ids keep their insertion order: the 1s added second and fourth come out in that order,
    // and so do the 3s added first and last.
    l.Sort([](const Rec& a, const Rec& b) { return a.id < b.id; });
    EXPECT_EQ(Ids(l), (std::vector<int>{1, 1, 2, 3, 3}));
    auto v = l.ToVector();
    EXPECT_EQ(v[0].get(), recs[1].get());
    EXPECT_EQ(v[1].get(), recs[3].get());
    EXPECT_EQ(v[3].get(), recs[0].get());
}

TEST(List, LongListsTearDownWithoutRecursion) {
    auto l = std::make_unique<RecList>();
    for (int i = 0; i < 200000; ++i) l->AddLast(std::make_shared<Rec>(Rec{i}));
    EXPECT_EQ(l->Count(), 200000);
    l.reset();  // would overflow the stack if nodes freed each other recursively
}

}  // namespace
