// Particles, flame puffs and the cloud layer, frame by frame.
#include <cmath>

#include "mover_fixture.h"

namespace {

using gametest::ImageDraws;
using gametest::Left;
using gametest::MoverTest;
using gametest::Top;
using namespace hv;

// Builds particles and flame puffs by hand and pushes them to the front of the live lists, so each
// test drives the real frame update and draw on a single known effect.
class EffectTest : public MoverTest {
protected:
    // Every particle starts at (100, 200) with picture frame 77, so later position and frame
    // checks measure change from this fixed start.
    std::shared_ptr<icle> AddParticle(int t, float alp, float size = 1, float gx = 0, float gy = 0) {
        auto p = std::make_shared<icle>();
        p->t = t;
        p->alp = alp;
        p->size = size;
        p->gx = gx;
        p->gy = gy;
        p->x = 100;
        p->y = 200;
        p->n = 77;
        particles.AddFirst(p);
        return p;
    }
    // Puffs use frame 5, which the puff test expects to see drawn unchanged every frame.
    std::shared_ptr<me> AddPuff(float x, float y, float alp, float size) {
        auto f = std::make_shared<me>();
        f->x = x;
        f->y = y;
        f->alp = alp;
        f->size = size;
        f->n = 5;
        flames.AddFirst(f);
        return f;
    }
    // The draws of one frame's effects, of one image.
    std::vector<pf::DrawCall> Pass(int image) { return ImageDraws(Frame(), image); }
};

TEST_F(EffectTest, AParticleLivesAsLongAsItsAlphaStaysAboveZero) {
    struct Case {
        float alp;
        int frames;
    };
    // Alpha drops by 0.015 a frame before the draw, so 0.4 lasts 27 frames (0.4 / 0.015 is about
    // 26.7, rounded up). Every kind from PartRising to PartSparkle shares these lifetimes.
    for (const Case& k : {Case{1.0f, 67}, Case{0.8f, 54}, Case{0.75f, 51}, Case{0.4f, 27}, Case{0.015f, 1}, Case{0.03f, 2}}) {
        for (int t = PartRising; t <= PartSparkle; ++t) {
            particles.Clear();
            AddParticle(t, k.alp);
            int frame = 0, drawn = 0;
            // The 100-frame cap makes a particle that never expires fail the count instead of
            // hanging the test.
            while (!particles.IsEmpty() && frame < 100) {
                auto draws = Frame();
                // A kind draws either the ball or the white picture, so adding both counts gives
                // one draw per frame whichever it uses.
                drawn += static_cast<int>(ImageDraws(draws, ball).size() + ImageDraws(draws, white).size());
                ++frame;
            }
            EXPECT_EQ(frame, k.frames) << "kind " << t << " alpha " << k.alp;
            EXPECT_EQ(drawn, k.frames) << "drawn in its last frame too, at alpha 0";
        }
    }
}

TEST_F(EffectTest, EachKindHasItsPictureBlendAndColour) {
    struct Case {
        int t;
        bool piece;
        int blend;
    };
    // Kinds 1, 2, 5 and 6 use the ball picture at the particle's own frame; kinds 3, 4 and 7 use
    // the white picture at frame 0.
    const Case cases[] = {{1, true, pf::LIGHTBLEND},  {2, true, pf::LIGHTBLEND},  {3, false, pf::ALPHABLEND},
                          {4, false, pf::ALPHABLEND}, {5, true, pf::LIGHTBLEND},  {6, true, pf::ALPHABLEND},
                          {7, false, pf::LIGHTBLEND}};
    // With a non-zero camera, the expected screen position shows the offset being subtracted.
    scrx = 50;
    scry = 20;
    for (const Case& k : cases) {
        particles.Clear();
        auto p = AddParticle(k.t, 1, 1, 2.5f, 3);
        p->r = 10;
        p->g = 20;
        p->b = 30;
        p->rot = 10;
        p->rotgo = 5;
        auto draws = Frame();
        auto pics = ImageDraws(draws, k.piece ? ball : white);
        ASSERT_EQ(pics.size(), 1u) << "kind " << k.t;
        const auto& c = pics[0];
        EXPECT_EQ(c.frame, k.piece ? 77 : 0) << "kind " << k.t;
        EXPECT_EQ(c.blend, k.blend) << "kind " << k.t;
        EXPECT_EQ(c.r, 10);
        EXPECT_EQ(c.g, 20);
        EXPECT_EQ(c.b, 30);
        // One frame's changes are applied before the draw: alpha 1 - 0.015, scale 1 + 0.05,
        // rotation 10 + 5.
        EXPECT_FLOAT_EQ(c.alpha, 0.985f);
        EXPECT_FLOAT_EQ(c.scaleX, 1.05f);
        EXPECT_FLOAT_EQ(c.rotation, 15);
        // Moved once before its first draw: (102.5, 203) less the camera, truncated.
        EXPECT_NEAR(Left(c), 52, 1e-3) << "kind " << k.t;
        EXPECT_NEAR(Top(c), 183, 1e-3) << "kind " << k.t;
    }
}

TEST_F(EffectTest, GravityPullsDustCrumbsAndDebrisAndSparklesDriftEvenly) {
    struct Case {
        int t;
        float pull;
    };
    for (const Case& k : {Case{PartDust, 0.2f}, Case{PartCrumb, 0.2f}, Case{PartDebris, 0.2f}, Case{PartSparkle, 0.0f}}) {
        particles.Clear();
        auto p = AddParticle(k.t, 1, 1, 1, -2);
        for (int frame = 1; frame <= 10; ++frame) {
            Frame();
            // Frame k moves by gy + pull * (k - 1).
            const float y = 200 - 2.0f * frame + k.pull * frame * (frame - 1) / 2;
            EXPECT_NEAR(p->y, y, 1e-3) << "kind " << k.t << " frame " << frame;
            EXPECT_NEAR(p->x, 100 + frame, 1e-4);
        }
    }
}

TEST_F(EffectTest, PiecesGetARandomKickOnceTheyHaveFadedBelowTheirKindsMark) {
    struct Case {
        int t;
        float alp;
        int firstKick;
        float lo, hi;  // the kick's range, upward negative
    };
    // From alpha 1 with a mark of 0.75, frame 17 is the first below it (1 - 17 * 0.015 = 0.745). A
    // mark of 0.5 needs 34 frames (0.49).
    const Case cases[] = {
        {PartRising, 1.0f, 17, -0.8f, -0.2f},   // below 0.75
        {PartFlying, 0.75f, 17, -0.8f, -0.2f},  // below 0.5
        {PartFlying, 1.0f, 34, -0.8f, -0.2f},
        {PartFalling, 1.0f, 17, 0.2f, 0.5f},    // below 0.75, downward
        // Faded to exactly the mark in the first frame: the kick waits one more.
        {PartRising, 0.765f, 2, -0.8f, -0.2f},
        {PartFlying, 0.515f, 2, -0.8f, -0.2f},
        {PartFalling, 0.765f, 2, 0.2f, 0.5f},
    };
    for (const Case& k : cases) {
        particles.Clear();
        auto p = AddParticle(k.t, k.alp);
        for (int frame = 1; frame <= k.firstKick + 3; ++frame) {
            const float gy = p->gy;
            Frame();
            // The kick is measured as this frame's change in gy. Before the first kick gy must
            // stay exactly the same, so these kinds get no steady pull.
            const float kick = p->gy - gy;
            if (frame < k.firstKick) {
                EXPECT_EQ(kick, 0.0f) << "kind " << k.t << " frame " << frame;
            } else {
                EXPECT_GE(kick, k.lo - 1e-6f) << "kind " << k.t << " frame " << frame;
                EXPECT_LT(kick, k.hi + 1e-6f) << "kind " << k.t << " frame " << frame;
            }
        }
    }
}

TEST_F(EffectTest, CrumbsAndDebrisShrinkThroughNothingWhileOthersGrowToFour) {
    particles.Clear();
    auto crumb = AddParticle(PartCrumb, 1, 0.6f);
    std::vector<float> scales;
    // Each call runs one whole frame, so scales[k - 1] is the size drawn in frame k.
    for (int frame = 1; frame <= 40; ++frame) scales.push_back(Pass(white)[0].scaleX);
    // Frame k draws 0.6 + 0.05 k - 0.07 (k - 1): 0.65 first, past zero between 33 and 34.
    EXPECT_NEAR(scales[0], 0.65f, 1e-5);
    EXPECT_NEAR(scales[9], 0.47f, 1e-5);
    EXPECT_GT(scales[32], 0.0f);
    EXPECT_LT(scales[33], 0.0f);

    particles.Clear();
    auto spark = AddParticle(PartSparkle, 1, 3.95f);
    // Debris and sparkle are added together because they use different pictures. The first frame's
    // scales can then be told apart by image.
    auto debris = AddParticle(PartDebris, 1, 3.95f);
    auto first = Frame();
    EXPECT_EQ(ImageDraws(first, white)[0].scaleX, 4.0f);
    EXPECT_EQ(ImageDraws(first, ball)[0].scaleX, 4.0f);
    EXPECT_EQ(spark->size, 4.0f);
    // Both draw 3.95 + 0.05 = 4.0, capped at four. Debris then loses 0.07 after the draw, ending
    // at 3.93.
    EXPECT_NEAR(debris->size, 3.93f, 1e-6) << "the shrink comes after the draw's scale";
    Frame();
    EXPECT_EQ(spark->size, 4.0f);
}

TEST_F(EffectTest, WithTheParticleBudgetSpentParticlesStillMoveAndExpireOnTime) {
    // A zero in this DrawMax entry stops every white draw. The update still runs, as the position
    // and expiry checks show.
    DrawMax[3] = 0;
    auto p = AddParticle(PartCrumb, 0.4f, 1, 0, 1);
    for (int frame = 1; frame <= 27; ++frame) {
        auto draws = Frame();
        EXPECT_TRUE(ImageDraws(draws, white).empty());
        if (frame == 10) {
            // gy 1 for 10 frames plus 0.2 * 45 gravity: 219.
            EXPECT_NEAR(p->y, 200 + 10 + 0.2f * 45, 1e-3);
        }
    }
    EXPECT_TRUE(particles.IsEmpty());
}

// Per frame the puff fades 0.015, grows 0.02 and rises 0.7. From size 0.75, frame 37 draws 0.75 +
// 0.74 = 1.49, and frame 38 is capped at 1.5. By frame 10 y is 400 - 7.
TEST_F(EffectTest, AFlamePuffFadesGrowsToOneAndAHalfAndRises) {
    auto f = AddPuff(500, 400, 1, 0.75f);
    int frame = 0;
    std::vector<pf::DrawCall> pics;
    while (!flames.IsEmpty() && frame < 100) {
        pics = Pass(flame);
        ++frame;
        ASSERT_EQ(pics.size(), 1u);
        EXPECT_EQ(pics[0].frame, 5);
        EXPECT_EQ(pics[0].blend, pf::LIGHTBLEND);
        if (frame == 37) {
            EXPECT_NEAR(pics[0].scaleX, 1.49f, 1e-4);
        }
        if (frame == 38) {
            EXPECT_EQ(pics[0].scaleX, 1.5f);
        }
        if (frame == 10) {
            EXPECT_NEAR(f->y, 393, 1e-3);
        }
    }
    // Sixty-seven frames, as for a particle starting at alpha 1.
    EXPECT_EQ(frame, 67);
    EXPECT_EQ(pics[0].alpha, 0.0f) << "its last pass is drawn see-through";

    flames.Clear();
    AddPuff(500, 400, 0.015f, 1);
    Frame();
    // 0.015 fades to exactly 0 in the first frame. That is not below zero, so the puff is kept and
    // removed only after a second frame.
    EXPECT_EQ(flames.Count(), 1) << "an alpha of exactly 0 lives one more frame";
    Frame();
    EXPECT_TRUE(flames.IsEmpty());
}

TEST_F(EffectTest, APuffIsCentredOnItsPlaceWithTwoTruncationsAndCulledByItsCorner) {
    struct Case {
        float x;
        bool drawn;
        int left;
    };
    // At size 1.5 the left edge is the truncated x minus 48: 10.7 gives 10 - 48 = -38, and -10.7
    // gives -10 - 48 = -58. The cut-offs fall between -127 (drawn) and -128, and between 1407
    // (drawn) and 1408.
    const Case cases[] = {{10.7f, true, -38}, {-10.7f, true, -58}, {-79, true, -127}, {-80, false, 0},
                          {1455, true, 1407}, {1456, false, 0}};
    for (const Case& k : cases) {
        flames.Clear();
        AddPuff(k.x, 500, 1, 1.5f);
        auto pics = Pass(flame);
        ASSERT_EQ(pics.size(), k.drawn ? 1u : 0u) << k.x;
        if (k.drawn) {
            EXPECT_EQ(Left(pics[0]), k.left) << k.x;
        }
    }
}

// Nine cloud pictures in three columns and three rows, each drawn at double scale with shade
// blending.
TEST_F(EffectTest, NineCloudsTileTheViewAndScrollWithTheZoomedCamera) {
    scrx = scry = 100;
    Begin();
    Clouds();
    auto draws = h->Pending();
    struct Cloud {
        int slot, x, y;
    };
    // At camera 100, both the column lefts and the row tops are -100, 924 and 1948: offsets 1024
    // apart, starting at the camera's remainder.
    const Cloud want[] = {{1, 1948, 1948}, {2, 1948, 924}, {3, 1948, -100}, {2, 924, 1948}, {3, 924, 924},
                          {4, 924, -100},  {3, -100, 1948}, {4, -100, 924}, {1, -100, -100}};
    std::vector<pf::DrawCall> clouds;
    for (const auto& c : draws)
        if (c.kind == pf::DrawKind::Image) clouds.push_back(c);
    ASSERT_EQ(clouds.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(clouds[i].image, fluff[want[i].slot]) << i;
        EXPECT_EQ(Left(clouds[i]), want[i].x) << i;
        EXPECT_EQ(Top(clouds[i]), want[i].y) << i;
        EXPECT_EQ(clouds[i].blend, pf::SHADEBLEND);
        EXPECT_EQ(clouds[i].scaleX, 2.0f);
    }

    // A camera left of the origin still tiles by non-negative remainders; the
    // product truncates toward zero.
    struct Column {
        float scrx, zoom;
        int x0, x1, x2;
    };
    // Let r be trunc(scrx * zoom) mod 1024, taken non-negative. The lefts are then -r, 1024 - r
    // and 2048 - r. For -100.7, the product truncates to -100, so r = 924. For 1000 at zoom 1.5, r
    // = 1500 - 1024 = 476.
    for (const Column& k : {Column{-100.7f, 1, -924, 1124, 100}, Column{5000, 1, 120, -904, 1144},
                            Column{1000, 1.5f, 548, -476, 1572}, Column{1000, 2, 48, -976, 1072}}) {
        scrx = k.scrx;
        scry = 0;
        zoom = k.zoom;
        Begin();
        Clouds();
        std::vector<float> xs;
        for (const auto& c : h->Pending())
            if (c.kind == pf::DrawKind::Image) xs.push_back(Left(c));
        ASSERT_EQ(xs.size(), 9u);
        EXPECT_EQ(xs[0], k.x0) << k.scrx;
        EXPECT_EQ(xs[3], k.x1) << k.scrx;
        EXPECT_EQ(xs[6], k.x2) << k.scrx;
    }
}

}  // namespace
