// Hazards of the player's cell run through the cell pass on small maps: spikes
// and crushing kill once, Mines beside the player arm, TNT under a player at rest
// is lit, Crumbling Platforms wear away, and the developer's shortcut.
#include <algorithm>
#include <vector>

#include "player_fixture.h"

namespace {

using namespace hv;
using gametest::PlayerTest;

class HazardTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        for (int* layer : {Map, MapT, MapWas, MapOX, MapOY}) std::fill(layer, layer + MapCells, 0);
        for (int id : {SfxExit, SfxFuse, SfxWarp, SfxPickUp}) sfx[id] = pf::LoadSound(tree.Path("Files/117/beep.wav"));
        // Full volumes: the recorded volume is then the effect's own.
        Options[OptMaster] = Options[OptSound] = 100;
        MustLeft = 0;
    }

    int& Cell(int* layer, int x, int y) { return layer[MapIndex(x, y)]; }

    // The sounds of effect id started since the log was last cleared.
    std::vector<pf::SoundPlay> Sounds(int id) const {
        std::vector<pf::SoundPlay> out;
        for (const auto& s : h->SoundPlays())
            if (s.sound == sfx[id]) out.push_back(s);
        return out;
    }

    // A fresh player at map cell (x, y) in an empty room, the log cleared.
    yer& Fresh(int x, int y, int anim = AnimIdle) {
        players.Clear();
        Lay({"0000000", "0000000", "0000000", "0000000", "2222222"});
        yer& p = Put(x - 3, y - 3, anim);
        wpx = x;
        wpy = y;
        h->ClearLog();
        musicStops = 0;
        particles.Clear();
        return p;
    }
};

// Spikes of every way kill (dead 2), a Movable Block or TNT that came into the
// cell crushes (dead 1); each once in the frame, though both passes test the cell.
TEST_F(HazardTest, SpikesAndBlocksInThePlayersOwnCellKillOnce) {
    struct Case {
        int code;
        int dead;
    };
    const std::vector<Case> cases = {
        {TileSpikesUp, DeadHurt},        {TileSpikesDown, DeadHurt},   {TileSpikesRight, DeadHurt},
        {TileSpikesLeft, DeadHurt},      {TileMovableBlock, DeadCrushed}, {TileMovableTNT, DeadCrushed},
        {TileTNTFuse1, DeadCrushed},     {TileTNTFuse2, DeadCrushed},  {TileTNTFuse3, DeadCrushed},
        {TileSolidBlock, 0},             {TileSprungSpike, 0},         {TileSprungSpike1, 0},
        {TileFlipDown, 0},               {TileIceyBar, 0},             {TileMine, 0},
        {TilePassableWall, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        yer& p = Fresh(5, 5);
        Cell(Map, 5, 5) = c.code;
        PlayerCells(p);
        EXPECT_EQ(p.dead, c.dead);
        const int deaths = c.dead != 0 ? 1 : 0;
        EXPECT_EQ(musicStops, deaths);
        ASSERT_EQ(Sounds(SfxDeath).size(), static_cast<size_t>(deaths));
        if (deaths == 1) {
            EXPECT_EQ(Sounds(SfxDeath)[0].volume, 1.0f);
            EXPECT_EQ(Sounds(SfxDeath)[0].rate, 1.0f);
        }
    }
}

TEST_F(HazardTest, SpikesAboveAPlayerReachingUpDoNothing) {
    yer& p = Fresh(5, 5, AnimClimbUp);
    p.oy = -40;
    Cell(Map, 5, 4) = TileSpikesDown;
    PlayerCells(p);
    EXPECT_EQ(p.dead, 0);
    EXPECT_TRUE(Sounds(SfxDeath).empty());
}

TEST_F(HazardTest, NoDeathInTheCellWhileAFlipSpinsOrOnceThePlayerIsDown) {
    struct Case {
        int code, spin, deadBefore;
    };
    const std::vector<Case> cases = {
        {TileSpikesUp, 45, 0}, {TileMovableBlock, 1, 0}, {TileSpikesLeft, 0, DeadExit},
        {TileMovableTNT, 0, DeadHurt}, {TileTNTFuse2, 0, DeadExit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        yer& p = Fresh(5, 5);
        p.dead = c.deadBefore;
        spinrot = c.spin;
        SpikesCell(p, c.code);
        CrushCell(p, c.code);
        EXPECT_EQ(p.dead, c.deadBefore);
        EXPECT_TRUE(Sounds(SfxDeath).empty());
        EXPECT_EQ(musicStops, 0);
    }
    spinrot = 0;
}

TEST_F(HazardTest, MinesArmInTheFourNeighboursInAnyStateButNotDiagonally) {
    struct Case {
        int dx, dy, anim;
        bool arms;
    };
    const std::vector<Case> cases = {
        {1, 0, AnimIdle, true},     {-1, 0, AnimWalk, true},  {0, -1, AnimFall, true},
        {0, 1, AnimJump2, true},    {1, 1, AnimIdle, false},  {-1, -1, AnimIdle, false},
        {2, 0, AnimIdle, false},    {-1, 1, AnimClimbUp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        yer& p = Fresh(5, 5, c.anim);
        Cell(Map, 5 + c.dx, 5 + c.dy) = TileMine;
        ArmMinesBeside(p);
        EXPECT_EQ(Cell(Map, 5 + c.dx, 5 + c.dy), c.arms ? TileMineFuse1 : TileMine);
        EXPECT_EQ(Cell(MapT, 5 + c.dx, 5 + c.dy), c.arms ? 30 : 0);
        const auto clicks = Sounds(SfxFuse);
        ASSERT_EQ(clicks.size(), c.arms ? 1u : 0u);
        if (c.arms) {
            EXPECT_EQ(clicks[0].volume, 0.5f);
            EXPECT_EQ(clicks[0].rate, 1.0f);
        }
    }
}

TEST_F(HazardTest, MinesOnThreeSidesArmTogetherAndABurningMineKeepsItsFuse) {
    yer& p = Fresh(5, 5);
    Cell(Map, 6, 5) = TileMine;
    Cell(Map, 4, 5) = TileMine;
    Cell(Map, 5, 6) = TileMine;
    Cell(Map, 5, 4) = TileMineFuse2;
    Cell(MapT, 5, 4) = 12;
    ArmMinesBeside(p);
    EXPECT_EQ(Sounds(SfxFuse).size(), 3u);
    for (auto [x, y] : {std::pair{6, 5}, {4, 5}, {5, 6}}) EXPECT_EQ(Cell(Map, x, y), TileMineFuse1);
    EXPECT_EQ(Cell(Map, 5, 4), TileMineFuse2);
    EXPECT_EQ(Cell(MapT, 5, 4), 12);
    // Standing on, the next frame changes nothing.
    h->ClearLog();
    ArmMinesBeside(p);
    EXPECT_TRUE(Sounds(SfxFuse).empty());
    EXPECT_EQ(Cell(MapT, 6, 5), 30);
}

TEST_F(HazardTest, MinesBesideTheEdgeWrapAroundTheMap) {
    yer& p = Fresh(0, 5);
    Cell(Map, MapW - 1, 5) = TileMine;
    ArmMinesBeside(p);
    EXPECT_EQ(Cell(Map, MapW - 1, 5), TileMineFuse1);
}

TEST_F(HazardTest, TNTIsLitOnlyUnderAPlayerAtRest) {
    struct Case {
        int code, dx, anim;
        int after;
    };
    const std::vector<Case> cases = {
        {TileMovableTNT, 0, AnimIdle, TileTNTFuse1},  {TileMovableTNT, 0, AnimWalk, TileMovableTNT},
        {TileMovableTNT, 0, AnimFall, TileMovableTNT}, {TileMovableTNT, 1, AnimIdle, TileMovableTNT},
        {TileTNTFuse2, 0, AnimIdle, TileTNTFuse2},    {TileMovableBlock, 0, AnimIdle, TileMovableBlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.dx << " " << c.anim);
        yer& p = Fresh(5, 5, c.anim);
        Cell(Map, 5 + c.dx, 6) = c.code;
        Cell(MapT, 5 + c.dx, 6) = 7;
        LightTNTBelow(p);
        EXPECT_EQ(Cell(Map, 5 + c.dx, 6), c.after);
        const bool lit = c.after == TileTNTFuse1;
        EXPECT_EQ(Cell(MapT, 5 + c.dx, 6), lit ? 30 : 7);
        ASSERT_EQ(Sounds(SfxFuse).size(), lit ? 1u : 0u);
        if (lit) EXPECT_EQ(Sounds(SfxFuse)[0].volume, 0.5f);
    }
}

// A Mine below arms first; the TNT test then finds no TNT and the platform test no platform.
TEST_F(HazardTest, ASpikedPlayerStillArmsAMineAndWearsThePlatformBelowInThatFrame) {
    yer& p = Fresh(5, 5);
    Cell(Map, 5, 5) = TileSpikesRight;
    Cell(Map, 4, 5) = TileMine;
    Cell(Map, 5, 6) = TileCrumbling;
    PlayerCells(p);
    EXPECT_EQ(p.dead, DeadHurt);
    EXPECT_EQ(Cell(Map, 4, 5), TileMineFuse1);
    EXPECT_EQ(Cell(MapT, 5, 6), 1);
    EXPECT_EQ(particles.Count(), 3);
    EXPECT_EQ(Sounds(SfxDeath).size(), 1u);
}

TEST_F(HazardTest, APlatformStoodOnWearsAStageEveryFourFramesAndIsGoneAfterSixteen) {
    yer& p = Fresh(5, 5);
    Cell(Map, 5, 6) = TileCrumbling;
    // Code and timer after each frame of standing, worked out stage by stage.
    const int code[16] = {17, 17, 17, 18, 18, 18, 18, 19, 19, 19, 19, 20, 20, 20, 20, 0};
    const int timer[16] = {1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0};
    for (int f = 0; f < 16; ++f) {
        CrumbleBelow(p);
        EXPECT_EQ(Cell(Map, 5, 6), code[f]) << "frame " << f + 1;
        EXPECT_EQ(Cell(MapT, 5, 6), timer[f]) << "frame " << f + 1;
    }
    EXPECT_EQ(particles.Count(), 48);
    CrumbleBelow(p);
    EXPECT_EQ(particles.Count(), 48);
    EXPECT_EQ(Cell(Map, 5, 6), 0);
    EXPECT_TRUE(h->SoundPlays().empty());
}

TEST_F(HazardTest, APlatformKeepsItsCountWhileLeftAndOnlyThePlatformUnderTheCellCounts) {
    yer& p = Fresh(5, 5);
    Cell(Map, 5, 6) = TileCrumbling;
    Cell(Map, 6, 6) = TileCrumbling2;
    for (int f = 0; f < 3; ++f) CrumbleBelow(p);
    // Over the next platform, then half-way back: only the platform under the own cell counts.
    p.x = 6;
    CrumbleBelow(p);
    p.ox = -32;
    CrumbleBelow(p);
    EXPECT_EQ(Cell(Map, 5, 6), TileCrumbling);
    EXPECT_EQ(Cell(MapT, 5, 6), 3);
    EXPECT_EQ(Cell(Map, 6, 6), TileCrumbling2);
    EXPECT_EQ(Cell(MapT, 6, 6), 2);
    // Back on the first: its stage ends on the first count of the visit.
    p.x = 5;
    p.ox = 0;
    CrumbleBelow(p);
    EXPECT_EQ(Cell(Map, 5, 6), TileCrumbling1);
    EXPECT_EQ(Cell(MapT, 5, 6), 0);
    // Nothing counts on plain floor or a Vines cell.
    Cell(Map, 5, 6) = TileVines;
    particles.Clear();
    CrumbleBelow(p);
    EXPECT_EQ(particles.Count(), 0);
    EXPECT_EQ(Cell(MapT, 5, 6), 0);
}

TEST_F(HazardTest, CrumbsFallFromThePlayersFeetInItsColumnsAndTurnWithItsFacing) {
    yer& p = Fresh(5, 5);
    p.ox = 24;
    p.oy = -8;
    p.d = -1;
    Cell(Map, 5, 6) = TileCrumbling;
    CrumbleBelow(p);
    ASSERT_EQ(particles.Count(), 3);
    for (const auto& c : particles) {
        EXPECT_EQ(c->t, PartCrumb);
        const float col = (c->x - (5 * 64 + 24)) / 8;
        EXPECT_EQ(col, static_cast<int>(col));
        EXPECT_GE(col, 0);
        EXPECT_LE(col, 7);
        EXPECT_EQ(c->y, 5 * 64 - 8 + 64);
        EXPECT_EQ(c->size, 0.5f);
        EXPECT_EQ(c->rotgo, -4.0f);
        EXPECT_EQ(c->rot, 0.0f);
        EXPECT_EQ(c->alp, 0.8f);
        EXPECT_GE(c->gx, -1.0f);
        EXPECT_LE(c->gx, 1.0f);
        EXPECT_EQ(c->gy, 4.0f);
        EXPECT_EQ(c->r, 80);
        EXPECT_EQ(c->g, 40);
        EXPECT_EQ(c->b, 0);
    }
}

TEST_F(HazardTest, TheShortcutNeedsAllThreeKeysHeldTogether) {
    Fresh(5, 5);
    const int keys[3] = {pf::KEY_LCONTROL, pf::KEY_LSHIFT, pf::KEY_END};
    // Every subset of the three keys: only the full set counts.
    for (int mask = 0; mask < 8; ++mask) {
        SCOPED_TRACE(mask);
        for (int k = 0; k < 3; ++k)
            if (mask & (1 << k)) Hold(keys[k]);
        pf::Flip(0);
        EXPECT_EQ(ShortcutHeld(*pla), mask == 7 ? 1 : 0);
        for (int k = 0; k < 3; ++k)
            if (mask & (1 << k)) Release(keys[k]);
        pf::Flip(0);
        EXPECT_EQ(ShortcutHeld(*pla), 0);
    }
}

}  // namespace
