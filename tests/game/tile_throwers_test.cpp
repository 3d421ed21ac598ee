// Dart and flame throwers: their beat, the shot's sound and the mover made.
#include "tile_logic_fixture.h"

namespace {

using gametest::TileLogicTest;
using namespace hv;

// Fixture for thrower timing. Firings calls TileLogicPass directly and sets levang by hand, so no
// Frame() moves the level frame counter.
class Throwers : public TileLogicTest {
protected:
    // The level frame counters (levang) of the sweeps in which a mover was made,
    // over the sweeps whose levang is first..last.
    std::vector<int> Firings(int first, int last) {
        std::vector<int> out;
        AllLanded = 1;
        // AllLanded = 1 and a single MapEdited() before the loop let every pass take account of
        // the thrower that Put just set.
        MapEdited();
        for (levang = first; levang <= last; ++levang) {
            const int before = baddies.Count();
            TileLogicPass();
            // A rise in baddies.Count() marks a firing. The value recorded is the levang the pass
            // ran with, not the one after the increment.
            if (baddies.Count() > before) out.push_back(levang);
        }
        return out;
    }
};

TEST_F(Throwers, EachThrowerFiresOnItsOwnPhaseOfTheLevelFrameCounter) {
    struct Case {
        int code, x, y;
        std::vector<int> levangs;
    } cases[] = {
        {14, 10, 5, {160, 340}},       {239, 10, 5, {160, 250, 340}}, {15, 3, 3, {252}},
        {240, 3, 3, {162, 252, 342}},  {15, 12, 7, {268}},            {240, 12, 7, {178, 268}},
        {45, 10, 5, {160, 340}},       {46, 11, 5, {156, 336}},       {47, 10, 6, {128, 308}},
        {48, 2, 4, {224}},
    };
    // Position shifts the beat: code 15 fires at 252 at (3,3) but at 268 at (12,7). Code 239 fires
    // every 90 counts, while 14 fires every 180.
    for (const auto& c : cases) {
        Reset();
        Put(c.x, c.y, c.code);
        EXPECT_EQ(Firings(100, 350), c.levangs) << c.code << " at " << c.x << "," << c.y;
    }
}

TEST_F(Throwers, EachShotIsOneMoverAtTheFrontOfTheList) {
    struct Case {
        int code, x, y, ox, d, t;
        float alp;
        int sound;
    } cases[] = {
        {14, 11, 5, -32, 1, 1, 0, 14}, {239, 11, 5, -32, 1, 1, 0, 14}, {15, 9, 5, 32, -1, 1, 0, 14},
        {240, 9, 5, 32, -1, 1, 0, 14}, {45, 11, 5, 0, 5, 2, 1, 18},    {46, 10, 6, 0, 8, 2, 1, 18},
        {47, 9, 5, 0, 3, 2, 1, 18},    {48, 10, 4, 0, 0, 2, 1, 18},
    };
    for (const auto& c : cases) {
        Reset();
        // The mover already in the list shows where the shot goes: after the frame, First() is the
        // new one and the count is 2.
        baddies.AddFirst(std::make_shared<die>());
        Put(10, 5, c.code);
        levang = 159;  // the next frame's phase is 40 + 160 + 160 = 360
        Frame();
        ASSERT_EQ(baddies.Count(), 2) << c.code;
        const die& m = *baddies.First();
        // The shot starts on the cell beside the thrower. Darts carry an ox of -32 or 32 back
        // toward it; flames carry none and have alp 1.
        EXPECT_EQ(m.x, c.x) << c.code;
        EXPECT_EQ(m.y, c.y) << c.code;
        EXPECT_EQ(m.ox, c.ox) << c.code;
        EXPECT_EQ(m.oy, 0);
        EXPECT_EQ(m.d, c.d) << c.code;
        EXPECT_EQ(m.t, c.t) << c.code;
        EXPECT_FLOAT_EQ(m.alp, c.alp) << c.code;
        EXPECT_EQ(m.use + m.show + m.ang, 0);
        EXPECT_EQ(FramesOf(c.sound), std::vector<int>{1}) << c.code;
    }
}

TEST_F(Throwers, TheShotIsQuieterWithDistanceAndPannedToTheThrowersSide) {
    struct Case {
        int dx, dy;  // thrower minus player, in cells
        float volume, pan;
    } cases[] = {
        {0, 0, 1, 0},          {1, 0, 0.99609375f, 0.5f}, {-1, 1, 0.9921875f, -0.5f}, {3, -4, 0.90234375f, 0.5f},
        {0, -10, 0.609375f, 0}, {8, 8, 0.5f, 0.5f},       {-15, 0, 0.12109375f, -0.5f}, {16, 0, 0, 0.5f},
        {0, 17, 0, 0},         {-20, 0, 0, -0.5f},        {21, 0, 0, 1},               {-21, 3, 0, -1},
    };
    for (const auto& c : cases) {
        Reset();
        MapW = MapH = 257;
        Put(100, 100, 14);
        pla->x = 100 - c.dx;
        pla->y = 100 - c.dy;
        // (400 + 3200) % 180 is 0, so levang starts at 179 and this frame is a firing one.
        levang = 180 - (400 + 3200) % 180 - 1;
        Frame();
        ASSERT_EQ(baddies.Count(), 1) << c.dx << "," << c.dy;  // heard or not, it fires
        ASSERT_EQ(heard.size(), 1u);
        // The cases fit volume = 1 - (dx*dx + dy*dy) / 256, floored at 0. For dx 3, dy -4 that
        // gives 1 - 25/256 = 0.90234375. A shot at volume 0 is still played once.
        EXPECT_FLOAT_EQ(heard[0].volume, c.volume) << c.dx << "," << c.dy;
        // Pan is ±0.5 toward the thrower's side up to 20 cells across and ±1 beyond that. It is 0
        // when dx is 0.
        EXPECT_FLOAT_EQ(heard[0].pan, c.pan) << c.dx << "," << c.dy;
        EXPECT_GE(heard[0].rate, 0.8f);
        EXPECT_LT(heard[0].rate, 1.2f);
    }
}

TEST_F(Throwers, APressedSwitchAnywhereOrTheLevelsEndSilencesThemButNotThePlungerTicks) {
    struct Case {
        int switchCode, dead;
        size_t movers;
    } cases[] = {{22, 0, 2}, {23, 0, 0}, {22, 4, 0}};
    for (const auto& c : cases) {
        Reset();
        Put(10, 5, 14);
        Put(18, 4, 46);  // 72 + 128: on the same beat
        Put(39, 39, c.switchCode, 500);
        Put(2, 2, 34, 76);  // ticks when its timer comes down to 75
        deadfor = c.dead;
        levang = 159;
        Frame();
        // With a pressed Switch (23) there are no movers but the plunger tick still sounds. With
        // deadfor set, both the movers and the tick stop.
        EXPECT_EQ(static_cast<size_t>(baddies.Count()), c.movers) << c.switchCode << " " << c.dead;
        EXPECT_EQ(FramesOf(9).size(), c.dead ? 0u : 1u);
    }
}

}  // namespace
