// Random wandering: the walks are what their description says and the same for a
// seed everywhere, and a walk counts as reaching the exit only when it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "trace/trace.h"
#include "trace/wander.h"

namespace {

namespace tr = hv::trace;

constexpr unsigned kWays = tr::Left | tr::Right, kJumps = tr::JumpLeft | tr::JumpRight;

TEST(WanderWalk, SegmentsOfOneInputWithAJumpNowAndThenTheWayItWalks) {
    const std::vector<unsigned> kHeld = {0,         tr::Left,           tr::Right,           tr::Left | tr::Hold,
                                         tr::Right | tr::Hold, tr::Up, tr::Down, tr::Up | tr::Left,
                                         tr::Up | tr::Right,   tr::Down | tr::Left, tr::Down | tr::Right};
    int jumps = 0;
    long favoured[2] = {}, other[2] = {};  // frames walked the favoured way and the other, by walk parity
    for (int walk = 0; walk < 200; ++walk) {
        SCOPED_TRACE("walk " + std::to_string(walk));
        const auto runs = tr::WanderWalk(7, walk, tr::kWanderFrames);
        int total = 0;
        for (size_t i = 0; i < runs.size(); ++i) {
            const tr::InputRun& r = runs[i];
            total += r.count;
            ASSERT_GT(r.count, 0);
            const unsigned held = r.controls & ~kJumps;
            ASSERT_NE(std::find(kHeld.begin(), kHeld.end(), held), kHeld.end()) << "controls " << r.controls;
            if (r.controls & kJumps) {
                ++jumps;
                // A jump is one 8-frame press the way the segment walks, and the
                // segment goes on walking without it.
                const unsigned want = (held & tr::Left) ? tr::JumpLeft : tr::JumpRight;
                EXPECT_EQ(r.controls & kJumps, want);
                EXPECT_NE(held & kWays, 0u) << "a jump without a walk";
                if (i + 1 < runs.size()) {
                    EXPECT_EQ(r.count, 8);
                    EXPECT_EQ(runs[i + 1].controls, held) << "the walk after the jump";
                    if (i + 2 < runs.size()) EXPECT_GE(runs[i + 1].count, 2);  // the last may be cut
                }
                EXPECT_TRUE(i == 0 || !(runs[i - 1].controls & kJumps)) << "two presses run into one";
            } else {
                EXPECT_LE(r.count, 90) << "a segment is 10 to 90 frames";
            }
            const unsigned way = r.controls & kWays, fav = walk % 2 ? tr::Right : tr::Left;
            if (way) (way == fav ? favoured : other)[walk % 2] += r.count;
        }
        EXPECT_EQ(total, tr::kWanderFrames);
    }
    EXPECT_GT(jumps, 40) << "now and then means some jumps in every walk or so";
    for (int parity : {0, 1}) EXPECT_GT(favoured[parity], 3 * other[parity] / 2) << "parity " << parity;
}

TEST(WanderWalk, TheSameSeedAndWalkGiveTheSameWalk) {
    EXPECT_EQ(tr::WanderWalk(1, 3, 900), tr::WanderWalk(1, 3, 900));
    EXPECT_NE(tr::WanderWalk(1, 3, 900), tr::WanderWalk(2, 3, 900));
    EXPECT_NE(tr::WanderWalk(1, 3, 900), tr::WanderWalk(1, 4, 900));
    // A shorter walk is the start of the longer one, cut.
    const auto shorter = tr::WanderWalk(5, 0, 100), longer = tr::WanderWalk(5, 0, 1000);
    ASSERT_LE(shorter.size(), longer.size());
    for (size_t i = 0; i + 1 < shorter.size(); ++i) EXPECT_EQ(shorter[i], longer[i]);
}

tr::WanderResult WanderRoom(const std::vector<std::string>& rows, int walks) {
    tr::Level room{rows};
    room.timer = 900;
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    o.packText = tr::PackLevels({room}, "Room");
    o.level = 1;
    tr::Session session(o);
    return tr::Wander(session, o, walks, 1, 600);
}

// The exit three steps to the right of the start on open floor: walks that favour
// Right get there; behind a wall no walk does.
TEST(Wander, CountsTheWalksThatReachTheExit) {
    const tr::WanderResult open = WanderRoom({"2222222222222", "2000S00X00002", "2222222222222"}, 6);
    ASSERT_EQ(open.exitAt.size(), 6u);
    int reached = 0;
    for (int walk = 0; walk < 6; ++walk) {
        const int at = open.exitAt[static_cast<size_t>(walk)];
        reached += at > 0;
        EXPECT_LE(at, 600);
        if (walk % 2) EXPECT_GT(at, 0) << "walk " << walk << " favours Right";
    }
    EXPECT_EQ(open.reached, reached);

    const tr::WanderResult walled = WanderRoom({"2222222222222", "2000S0202X002", "2222222222222"}, 4);
    EXPECT_EQ(walled.reached, 0);
    EXPECT_EQ(walled.exitAt, std::vector<int>(4, 0));
}

}  // namespace
