// The flip, called directly on small maps: every layer mirrored row for row, the
// codes that point up or down turned, the player, its stored cell and the movers
// moved along, and a flipped short level that still holds the player.
#include <algorithm>
#include <vector>

#include "levels/loader.h"
#include "player_fixture.h"

namespace {

using namespace hv;
using gametest::FixtureLevel;
using gametest::PlayerTest;

class FlipTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        for (int* layer : {Map, MapT, MapWas, MapOX, MapOY}) std::fill(layer, layer + MapCells, 0);
    }
};

int& At(int* layer, int x, int y) { return layer[MapIndex(x, y)]; }

TEST_F(FlipTest, EveryLayerMovesToTheMirroredRowAndOnlyTheUpDownPairsTurn) {
    Lay({"0000000", "0000000", "2222222"});
    Put(1, 1);
    struct Case {
        int code, turned;
    };
    // Up/down pairs turn; the sideways spikes and throwers, and everything else, keep their code.
    const std::vector<Case> cases = {
        {TileFlipUp, TileFlipDown},     {TileFlipDown, TileFlipUp},   {TileSpikesUp, TileSpikesDown},
        {TileSpikesDown, TileSpikesUp}, {TileFlameDown, TileFlameUp}, {TileFlameUp, TileFlameDown},
        {TileSpikesRight, TileSpikesRight}, {TileSpikesLeft, TileSpikesLeft},
        {TileFlameRight, TileFlameRight},   {TileFlameLeft, TileFlameLeft},
        {TileMovableBlock, TileMovableBlock}, {TileDoor, TileDoor}, {TileWall, TileWall},
    };
    // Each case in its own column of row 10, both in Map and (one row lower) in MapWas,
    // with a timer and block offsets that must move unchanged.
    for (size_t k = 0; k < cases.size(); ++k) {
        const int x = 20 + static_cast<int>(k);
        At(Map, x, 10) = cases[k].code;
        At(MapWas, x, 11) = cases[k].code;
        At(MapT, x, 10) = -3 - static_cast<int>(k);
        At(MapOX, x, 10) = 4 * static_cast<int>(k) - 20;
        At(MapOY, x, 11) = 16 + static_cast<int>(k);
    }
    // The far corners of the square trade places too.
    At(Map, 257, 256) = TileSpikesUp;
    At(Map, 0, 1) = TileSphere;

    RotLev();

    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].code);
        const int x = 20 + static_cast<int>(k);
        EXPECT_EQ(At(Map, x, 247), cases[k].turned);
        EXPECT_EQ(At(MapWas, x, 246), cases[k].turned);
        EXPECT_EQ(At(MapT, x, 247), -3 - static_cast<int>(k));
        EXPECT_EQ(At(MapOX, x, 247), 4 * static_cast<int>(k) - 20);
        EXPECT_EQ(At(MapOY, x, 246), 16 + static_cast<int>(k));
        EXPECT_EQ(At(Map, x, 10), 0);
        EXPECT_EQ(At(MapWas, x, 11), 0);
    }
    EXPECT_EQ(At(Map, 257, 1), TileSpikesDown);
    EXPECT_EQ(At(Map, 0, 256), TileSphere);
    EXPECT_EQ(MapW, 257);
    EXPECT_EQ(MapH, 257);
}

TEST_F(FlipTest, ThePlayerItsStoredCellAndTheMoversGoToTheMirroredRowAndTheViewCutsThere) {
    Lay({"0000000", "0000000", "2222222"});
    yer& p = Put(2, 1, AnimFall);  // map cell (5, 4)
    p.ox = 8;
    p.oy = -20;
    p.d = -1;
    p.hold[3] = 4;
    wpx = 5;
    wpy = 4;
    bad = std::make_shared<die>();
    bad->t = MoverDropBlock;
    bad->x = 7;
    bad->y = 3;
    bad->ox = 12;
    bad->oy = 40;
    bad->d = 1;
    baddies.AddLast(bad);
    JScrw = 1280;
    JScrh = 960;
    zoom = 2;

    RotLev();

    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 253);
    EXPECT_EQ(p.ox, 8);
    EXPECT_EQ(p.oy, -20);
    EXPECT_EQ(p.anim, AnimFall);
    EXPECT_EQ(p.d, -1);
    EXPECT_EQ(p.hold[3], 4);
    // The stored cell turns with the map: no cell counts as left after the spin.
    EXPECT_EQ(wpx, 5);
    EXPECT_EQ(wpy, 253);
    EXPECT_EQ(bad->x, 7);
    EXPECT_EQ(bad->y, 254);
    EXPECT_EQ(bad->ox, 0);
    EXPECT_EQ(bad->oy, 0);
    EXPECT_EQ(bad->d, 1);
    // The cell's corner at the middle of the screen, whatever the zoom.
    EXPECT_EQ(scrx, 5 * 64 - 640);
    EXPECT_EQ(aimx, 5 * 64 - 640);
    EXPECT_EQ(scry, 253 * 64 - 480);
    EXPECT_EQ(aimy, 253 * 64 - 480);
    EXPECT_EQ(spinrot, 45);
}

TEST_F(FlipTest, TheThumbnailGridIsLeftAlone) {
    Lay({"0e00000", "0000000", "2222222"});
    Put(1, 0);
    for (int i = 0; i < MapCells; ++i) ThumbData[i] = i % 97;
    RotLev();
    for (int i = 0; i < MapCells; ++i) ASSERT_EQ(ThumbData[i], i % 97) << i;
}

TEST_F(FlipTest, TwoFlipsGiveBackTheWholeTorusAndThePlayersRow) {
    Lay({"0e0000v", "0^00Fb0", "2222222"});
    yer& p = Put(1, 0);
    At(MapT, 4, 3) = 17;
    At(MapWas, 8, 4) = TileMustSphere;
    At(MapOY, 8, 4) = 24;
    std::vector<int> before[5];
    int* layers[5] = {Map, MapT, MapWas, MapOX, MapOY};
    for (int k = 0; k < 5; ++k) before[k].assign(layers[k], layers[k] + MapCells);

    RotLev();
    RotLev();

    EXPECT_EQ(p.y, 3);
    EXPECT_EQ(wpy, 0);
    // Rows 0..256 make the torus of a flipped map; the player never sees row 257.
    for (int k = 0; k < 5; ++k)
        for (int y = 0; y < 257; ++y)
            for (int x = 0; x < MapPlayEdge; ++x)
                ASSERT_EQ(layers[k][MapIndex(x, y)], before[k][MapIndex(x, y)]) << k << " " << x << "," << y;
}

// A short level flipped lands in the last rows of the map, its top border in row
// 257 beyond the wrap. The player who falls toward the old top must land on it.
TEST_F(FlipTest, AFlippedShortLevelHoldsThePlayerAtTheSeam) {
    UsePack("seam.lev", {{{"0000000", "0S00000", "2222222"}}});
    MakePlayer();
    ASSERT_EQ(GetMap(GameFile, 1), 1);
    yer& p = *pla;
    ASSERT_EQ(p.y, 4);
    const int w = MapW;
    ASSERT_LT(MapH, 200);

    RotLev();
    ASSERT_EQ(p.y, 253);
    // Nothing under the player down to the seam, then the old top border.
    for (int y = 254; y <= 256; ++y) EXPECT_EQ(IsAt(p.x, y), 0) << y;
    for (int x = 0; x < w; ++x) EXPECT_EQ(IsFloor(x, 257, AskPlayer), 1) << x;

    spinrot = 0;  // the spin only freezes the player; skip it
    AllLanded = 1;
    int lowest = p.y;
    for (int k = 0; k < 120; ++k) {
        PlayerPhase();
        lowest = std::max(lowest, p.y);
    }
    EXPECT_EQ(p.y, 256);
    EXPECT_EQ(lowest, 256);
    EXPECT_EQ(p.anim, AnimIdle);
    EXPECT_EQ(p.dead, 0);
}

}  // namespace
