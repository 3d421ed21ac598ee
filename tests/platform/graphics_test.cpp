// Geometry and state of recorded draws: handle, then scale along the image's own
// axes (negative mirrors), then a clockwise turn on the y-down screen, then the move.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

// Opens an 800 by 600 headless display before each test and closes it after; hl reads the recorded
// calls, and Last returns the newest, so it needs at least one draw first.
class Draws : public ::testing::Test {
protected:
    void SetUp() override {
        hl = &pf::UseHeadless();
        ASSERT_TRUE(pf::Graphics(800, 600));
    }
    void TearDown() override { pf::EndGraphics(); }
    const pf::DrawCall& Last() const { return hl->Pending().back(); }
    pf::Headless* hl = nullptr;
};

struct Corner {
    float x, y;
};

// Corners come in the source's order top-left, top-right, bottom-right, bottom-left, each within
// 1e-3.
void ExpectCorners(const pf::Quad& q, const Corner (&want)[4], const std::string& what) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.x[i], want[i].x, 1e-3) << what << " corner " << i;
        EXPECT_NEAR(q.y[i], want[i].y, 1e-3) << what << " corner " << i;
    }
}

// Corners are the handle-relative points (-2, -5), (8, -5), (8, 15), (-2, 15), then scaled, turned
// and moved by (100, 50); turned 90, (x, y) becomes (-y, x), so (-2, -5) goes to (5, -2) and then
// to (105, 48).
TEST_F(Draws, ImageCornersUnderHandleScaleRotationAndMirror) {
    // A 10 by 20 frame with its handle at (2, 5), drawn at (100, 50).
    int img = pf::CreateImage(10, 20);
    pf::SetImageHandle(img, 2, 5);
    struct Case {
        const char* name;
        float sx, sy, rot;
        Corner c[4];  // top-left, top-right, bottom-right, bottom-left of the source
    } cases[] = {
        {"plain", 1, 1, 0, {{98, 45}, {108, 45}, {108, 65}, {98, 65}}},
        {"scaled", 2, 3, 0, {{96, 35}, {116, 35}, {116, 95}, {96, 95}}},
        {"mirrored", -1, 1, 0, {{102, 45}, {92, 45}, {92, 65}, {102, 65}}},
        {"flipped", 1, -1, 0, {{98, 55}, {108, 55}, {108, 35}, {98, 35}}},
        // Clockwise on screen: the image's x axis ends up pointing down.
        {"turned 90", 1, 1, 90, {{105, 48}, {105, 58}, {85, 58}, {85, 48}}},
        // Scale applies along the image's axes before the turn.
        {"scaled then turned", 2, 1, 90, {{105, 46}, {105, 66}, {85, 66}, {85, 46}}},
        {"turned 180", 1, 1, 180, {{102, 55}, {92, 55}, {92, 35}, {102, 35}}},
        {"turned -90", 1, 1, -90, {{95, 52}, {95, 42}, {115, 42}, {115, 52}}},
    };
    for (const Case& c : cases) {
        pf::SetScale(c.sx, c.sy);
        pf::SetRotation(c.rot);
        pf::DrawImage(img, 100, 50);
        ASSERT_EQ(Last().quads.size(), 1u) << c.name;
        ExpectCorners(Last().quads[0], c.c, c.name);
    }
}

// The expected corners apply the scale on the image's axes, then the matrix with rows (cos, -sin)
// and (sin, cos), which on a y-down screen turns clockwise, then the move to (100, 50).
TEST_F(Draws, OddAngleKeepsShapeAndTurnsAboutTheHandle) {
    int img = pf::CreateImage(10, 20);
    pf::SetImageHandle(img, 2, 5);
    pf::SetScale(1.5f, 0.5f);
    pf::SetRotation(30);
    pf::DrawImage(img, 100, 50);
    const pf::Quad& q = Last().quads[0];
    const double a = 30 * 3.14159265358979 / 180;
    auto place = [&](double lx, double ly, int i) {
        double X = lx * 1.5, Y = ly * 0.5;
        EXPECT_NEAR(q.x[i], X * std::cos(a) - Y * std::sin(a) + 100, 1e-3);
        EXPECT_NEAR(q.y[i], X * std::sin(a) + Y * std::cos(a) + 50, 1e-3);
    };
    place(-2, -5, 0);
    place(8, -5, 1);
    place(8, 15, 2);
    place(-2, 15, 3);
}

// Blue 300 is clamped to 255, and frame 4 is the last of five.
TEST_F(Draws, CallCarriesTheStateAndFrameTexels) {
    int img = pf::CreateImage(16, 8, 5);
    pf::SetColor(10, 20, 300);
    pf::SetAlpha(0.25f);
    pf::SetBlend(pf::LIGHTBLEND);
    pf::SetScale(2, -1);
    pf::SetRotation(45);
    pf::DrawImage(img, 3, 4, 4);
    const pf::DrawCall& c = Last();
    EXPECT_EQ(c.kind, pf::DrawKind::Image);
    EXPECT_EQ(c.image, img);
    EXPECT_EQ(c.frame, 4);
    EXPECT_EQ(c.x, 3);
    EXPECT_EQ(c.y, 4);
    EXPECT_EQ(c.r, 10);
    EXPECT_EQ(c.g, 20);
    EXPECT_EQ(c.b, 255);  // clamped
    EXPECT_FLOAT_EQ(c.alpha, 0.25f);
    EXPECT_EQ(c.blend, pf::LIGHTBLEND);
    EXPECT_EQ(c.scaleX, 2);
    EXPECT_EQ(c.scaleY, -1);
    EXPECT_EQ(c.rotation, 45);
    // Each frame samples its own cell of the sheet, one frame in size.
    std::vector<std::pair<float, float>> cells;
    pf::SetScale(1, 1);
    pf::SetRotation(0);
    // Every frame must sample a 16 by 8 cell that no earlier frame used, with frame 0 at (0, 0).
    for (int f = 0; f < 5; ++f) {
        pf::DrawImage(img, 0, 0, f);
        const pf::Quad& q = Last().quads[0];
        EXPECT_EQ(q.u1 - q.u0, 16);
        EXPECT_EQ(q.v1 - q.v0, 8);
        for (auto& cell : cells) EXPECT_FALSE(cell.first == q.u0 && cell.second == q.v0) << "frame " << f;
        cells.push_back({q.u0, q.v0});
    }
    EXPECT_EQ(cells[0].first, 0);
    EXPECT_EQ(cells[0].second, 0);
}

// Alpha is clamped to 0..1 and NaN becomes 0; an unknown blend mode is ignored, and scale,
// rotation, alpha and blend survive both Flip and a close and reopen.
TEST_F(Draws, StatePersistsAndAlphaIsClamped) {
    pf::SetAlpha(2);
    EXPECT_EQ(pf::GetAlpha(), 1);
    pf::SetAlpha(-0.5f);
    EXPECT_EQ(pf::GetAlpha(), 0);
    pf::SetAlpha(NAN);
    EXPECT_EQ(pf::GetAlpha(), 0);
    pf::SetAlpha(0.5f);
    pf::SetBlend(pf::SHADEBLEND);
    pf::SetBlend(42);  // not a mode: ignored
    EXPECT_EQ(pf::GetBlend(), pf::SHADEBLEND);
    pf::SetScale(3, 4);
    pf::SetRotation(12);
    pf::Flip(0);
    pf::EndGraphics();
    ASSERT_TRUE(pf::Graphics(640, 480));
    float sx, sy;
    pf::GetScale(sx, sy);
    EXPECT_EQ(sx, 3);
    EXPECT_EQ(sy, 4);
    EXPECT_EQ(pf::GetRotation(), 12);
    EXPECT_EQ(pf::GetAlpha(), 0.5f);
    EXPECT_EQ(pf::GetBlend(), pf::SHADEBLEND);
}

// Rect (10, 10, 20, 10) with handle (5, 5) and scale 2: corners (-5, -5) to (15, 5) become (-10,
// -10) to (30, 10), plus (10, 10) gives (0, 0) to (40, 20), plus the origin gives (100, 0) to
// (140, 20); the record keeps the unscaled 20 by 10.
TEST_F(Draws, RectanglesUseTheSetHandleAndOrigin) {
    pf::SetHandle(5, 5);
    pf::SetOrigin(100, 0);
    pf::SetScale(2, 2);
    pf::DrawRect(10, 10, 20, 10);
    const pf::DrawCall& c = Last();
    EXPECT_EQ(c.kind, pf::DrawKind::Rect);
    EXPECT_EQ(c.w, 20);
    EXPECT_EQ(c.h, 10);
    ExpectCorners(c.quads[0], {{100, 0}, {140, 0}, {140, 20}, {100, 20}}, "rect");
    pf::SetOrigin(0, 0);
    pf::SetHandle(0, 0);
    pf::SetScale(1, 1);
    pf::SetRotation(90);
    // Turned 90 with no handle, (20, 0) becomes (0, 20) and then (10, 30).
    pf::DrawRect(10, 10, 20, 10);
    ExpectCorners(Last().quads[0], {{10, 10}, {10, 30}, {0, 30}, {0, 10}}, "turned rect");
}

// A line from x 10 to 20 spans 10 to 21 by 5 to 6, one pixel thick and covering both end pixels;
// Plot ignores scale and rotation and gives a 1 by 1 quad.
TEST_F(Draws, LinesCoverBothEndPixelsAndPlotsIgnoreTheTransform) {
    pf::DrawLine(10, 5, 20, 5);
    const pf::Quad& q = Last().quads[0];
    float minX = std::min({q.x[0], q.x[1], q.x[2], q.x[3]}), maxX = std::max({q.x[0], q.x[1], q.x[2], q.x[3]});
    float minY = std::min({q.y[0], q.y[1], q.y[2], q.y[3]}), maxY = std::max({q.y[0], q.y[1], q.y[2], q.y[3]});
    EXPECT_NEAR(minX, 10, 1e-4);
    EXPECT_NEAR(maxX, 21, 1e-4);
    EXPECT_NEAR(minY, 5, 1e-4);
    EXPECT_NEAR(maxY, 6, 1e-4);
    EXPECT_EQ(Last().kind, pf::DrawKind::Line);

    pf::SetScale(5, 5);
    pf::SetRotation(33);
    pf::Plot(7, 8);
    ExpectCorners(Last().quads[0], {{7, 8}, {8, 8}, {8, 9}, {7, 9}}, "plot");
}

// Only images created while AutoMidHandle is on are centred: 64 by 32 gets (32, 16), so drawn at
// (100, 100) it spans 68 to 132 by 84 to 116.
TEST_F(Draws, AutoMidHandleCentresCreatedImages) {
    pf::AutoMidHandle(true);
    int a = pf::CreateImage(64, 32);
    pf::AutoMidHandle(false);
    int b = pf::CreateImage(64, 32);
    EXPECT_EQ(pf::ImageHandleX(a), 32);
    EXPECT_EQ(pf::ImageHandleY(a), 16);
    EXPECT_EQ(pf::ImageHandleX(b), 0);
    pf::DrawImage(a, 100, 100);
    ExpectCorners(Last().quads[0], {{68, 84}, {132, 84}, {132, 116}, {68, 116}}, "mid handle");
}

// Stretching 10 by 10 to 40 by 20 scales the handle by 4 and 2 to (20, 10), so drawn at (50, 50)
// it spans 30 to 70 by 40 to 60.
TEST_F(Draws, DrawImageRectStretchesTheHandleWithThePicture) {
    int img = pf::CreateImage(10, 10);
    pf::SetImageHandle(img, 5, 5);
    pf::DrawImageRect(img, 50, 50, 40, 20);
    ExpectCorners(Last().quads[0], {{30, 40}, {70, 40}, {70, 60}, {30, 60}}, "image rect");
}

// Handle 0, an unknown handle, frame 2 of two, frame -1 and a freed image all leave the pending
// list unchanged.
TEST_F(Draws, MissingImagesAndFramesDrawNothing) {
    size_t before = hl->Pending().size();
    int img = pf::CreateImage(4, 4, 2);
    pf::DrawImage(0, 1, 1);
    pf::DrawImage(12345, 1, 1);
    pf::DrawImage(img, 1, 1, 2);
    pf::DrawImage(img, 1, 1, -1);
    pf::FreeImage(img);
    pf::DrawImage(img, 1, 1, 0);
    EXPECT_EQ(hl->Pending().size(), before);
}

// Zero matches any value and omitted depth and refresh act the same, so (800, 600) matches; (1024,
// 768, 0, 60) fails on the refresh of 75 and (800, 600, 16) on the depth of 32.
TEST_F(Draws, ModeQueryTreatsZeroAsWildcard) {
    pf::HeadlessOptions opt;
    opt.modes = {{800, 600, 32, 60}, {1024, 768, 16, 75}};
    pf::UseHeadless(opt);
    EXPECT_EQ(pf::CountGraphicsModes(), 2);
    EXPECT_TRUE(pf::GraphicsModeExists(800, 600, 32, 60));
    EXPECT_TRUE(pf::GraphicsModeExists(800, 600));
    EXPECT_TRUE(pf::GraphicsModeExists(0, 768, 0, 0));
    EXPECT_TRUE(pf::GraphicsModeExists(1024, 0, 16, 0));
    EXPECT_FALSE(pf::GraphicsModeExists(800, 600, 16));
    EXPECT_FALSE(pf::GraphicsModeExists(1024, 768, 0, 60));
    EXPECT_FALSE(pf::GraphicsModeExists(640, 0));
}

// A title set while the display is closed reaches the backend when it opens; the virtual
// resolution starts at the display size and can be changed afterwards.
TEST_F(Draws, OpeningTheDisplaySetsTheVirtualScreenAndTitle) {
    pf::EndGraphics();
    pf::AppTitle("Hopvane test");
    ASSERT_TRUE(pf::Graphics(1024, 768));
    EXPECT_EQ(hl->title, "Hopvane test");
    EXPECT_EQ(pf::GraphicsWidth(), 1024);
    EXPECT_EQ(pf::VirtualResolutionWidth(), 1024);
    pf::SetVirtualResolution(1280, 960);
    EXPECT_EQ(pf::VirtualResolutionHeight(), 960);
    EXPECT_TRUE(pf::GraphicsOpen());
    pf::EndGraphics();
    EXPECT_FALSE(pf::GraphicsOpen());
}

}  // namespace

namespace {

// Clock readings at each show, with shows costing no time of their own.
struct PacedClock : ::testing::Test {
    // flipMillis 0 makes each show free, and onFrame records MilliSecs at every show, so shows
    // holds only pacing delays.
    void SetUp() override {
        pf::HeadlessOptions opt;
        opt.flipMillis = 0;
        hl = &pf::UseHeadless(opt);
        hl->onFrame = [this](int) {
            shows.push_back(pf::MilliSecs());
            return true;
        };
    }
    void TearDown() override { pf::EndGraphics(); }
    pf::Headless* hl = nullptr;
    std::vector<int32_t> shows;
};

// Due times are 500 plus k * 1000 / 60 rounded down: 516.7 gives 516, 533.3 gives 533, 566.7 gives
// 566, and the sixtieth show lands at 1500.
TEST_F(PacedClock, WindowShowsKeepSixtyPerSecond) {
    ASSERT_TRUE(pf::Graphics(800, 600));
    pf::Delay(500);
    for (int i = 0; i <= 60; ++i) pf::Flip(-1);
    ASSERT_EQ(shows.size(), 61u);
    // The first show is overdue and goes at once; then 16, 17, 17 ms apart.
    EXPECT_EQ((std::vector<int32_t>(shows.begin(), shows.begin() + 7)),
              (std::vector<int32_t>{500, 516, 533, 550, 566, 583, 600}));
    EXPECT_EQ(shows[60], 1500);
}

// Flip(0) shows at once and leaves the due time of 16 set by Flip(1), which Flip(-1) then waits
// for.
TEST_F(PacedClock, ImmediateShowsNeitherWaitNorMoveTheDueTime) {
    ASSERT_TRUE(pf::Graphics(800, 600));
    pf::Flip(1);     // at 0, next due at 16
    pf::Delay(3);
    pf::Flip(0);     // at 3, at once
    pf::Flip(0);     // still 3
    pf::Flip(-1);    // waits to 16
    EXPECT_EQ(shows, (std::vector<int32_t>{0, 3, 3, 16}));
}

// A late show restarts the series from its own time: 56 + 16.7 gives 72 and 56 + 33.3 gives 89.
TEST_F(PacedClock, LateShowGoesAtOnceAndRestartsTheSeries) {
    ASSERT_TRUE(pf::Graphics(800, 600));
    pf::Flip(-1);    // at 0
    pf::Flip(-1);    // at 16
    pf::Delay(40);   // now 56, the due time 33 has passed
    pf::Flip(-1);    // at once
    pf::Flip(-1);    // 16 later
    pf::Flip(-1);    // then 17
    EXPECT_EQ(shows, (std::vector<int32_t>{0, 16, 56, 72, 89}));
}

// With a depth of 32, which the test name treats as full screen, Flip(-1) adds no wait, so all
// three shows happen at 0.
TEST_F(PacedClock, FullScreenLeavesTheWaitToTheSwap) {
    ASSERT_TRUE(pf::Graphics(800, 600, 32));
    for (int i = 0; i < 3; ++i) pf::Flip(-1);
    EXPECT_EQ(shows, (std::vector<int32_t>{0, 0, 0}));
}

}  // namespace
