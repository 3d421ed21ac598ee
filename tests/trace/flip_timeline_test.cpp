// The flip played through the real game: the player walks onto a Flip Up tile,
// the level turns over with one warp sound, the player stays frozen for the spin,
// then falls toward the old top of the level and lands on its border, which the
// map wraps to at its seam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trace/trace.h"

namespace {

namespace tr = hv::trace;

const tr::Frame& At(const tr::Result& r, int frame) { return r.frames.at(frame - 1); }

std::string CellAt(const tr::Result& r, int frame, int k) {
    const tr::Cell& c = At(r, frame).cells.at(k);
    return std::to_string(c.code) + "/" + std::to_string(c.timer);
}

TEST(FlipTimeline, WalkingOntoAFlipTileTurnsTheLevelOverAndTheFlippedLevelHoldsThePlayer) {
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    // The start at map cell (4, 4), the Flip Up at (6, 4); the map is 8 rows high,
    // so row r turns into row 257 - r.
    o.packText = tr::PackText({"0000000",
                               "0S0e000",
                               "2222222"});
    // Control starts in frame 87, once the level has dropped in: two walk steps of
    // 8 frames, the second started in frame 95 while right is still held.
    o.input = tr::ParseInput("96 right\n300 -\n");
    o.frames = 300;
    o.watch = {{6, 4}, {6, 253}, {6, 7}, {6, 250}};
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 300u);

    EXPECT_EQ(At(r, 94).x, 5);
    EXPECT_EQ(At(r, 101).x, 5);
    EXPECT_EQ(CellAt(r, 101, 0), "94/0");
    EXPECT_EQ(CellAt(r, 101, 2), "5/0");
    // Frame 102: the second step arrives on the tile and the level turns over.
    EXPECT_EQ(At(r, 102).x, 6);
    EXPECT_EQ(At(r, 102).y, 253);
    EXPECT_EQ(CellAt(r, 102, 0), "0/0");
    EXPECT_EQ(CellAt(r, 102, 1), "95/0");
    // The bottom row of spikes now hangs from the top, pointing down.
    EXPECT_EQ(CellAt(r, 102, 2), "0/0");
    EXPECT_EQ(CellAt(r, 102, 3), "6/0");
    std::vector<int> warps;
    for (const tr::Frame& f : r.frames)
        for (const tr::Sound& s : f.sfx)
            if (s.id == 28) warps.push_back(f.frame);
    EXPECT_EQ(warps, (std::vector<int>{102}));

    // 44 frames of spin with the player frozen; in the 45th it falls a cell in
    // four frames, three times, onto the old top border at the seam.
    for (int f = 103; f <= 146; ++f) {
        EXPECT_EQ(At(r, f).y, 253) << f;
        EXPECT_EQ(At(r, f).oy, 0) << f;
        EXPECT_EQ(At(r, f).anim, 0) << f;
    }
    EXPECT_EQ(At(r, 147).anim, 5);
    EXPECT_EQ(At(r, 147).oy, 16);
    EXPECT_EQ(At(r, 150).y, 254);
    EXPECT_EQ(At(r, 154).y, 255);
    EXPECT_EQ(At(r, 158).y, 256);
    for (int f = 158; f <= 300; ++f) {
        ASSERT_EQ(At(r, f).y, 256) << f;
        ASSERT_EQ(At(r, f).oy, 0) << f;
    }
    for (const tr::Frame& f : r.frames) ASSERT_EQ(f.dead, 0) << f.frame;
    EXPECT_EQ(At(r, 300).anim, 0);
}

}  // namespace
