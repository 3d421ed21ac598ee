// Pixel-exact collision under the scale (mirror included) and rotation in force.
#include "headless_display.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

// An image from rows of text: '#' solid (alpha 255), '+' alpha 128, '-' alpha 127,
// anything else clear. Handle at the top-left corner.
int Picture(const std::vector<std::string>& rows, int frames = 1, int solidFrame = -1) {
    int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    int img = pf::CreateImage(w, h, frames, 0);
    pf::SetImageHandle(img, 0, 0);
    for (int f = 0; f < frames; ++f) {
        if (solidFrame >= 0 && f != solidFrame) continue;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
                uint32_t a = c == '#' ? 255 : c == '+' ? 128 : c == '-' ? 127 : 0;
                pf::WritePixel(img, f, x, y, (a << 24) | 0x123456u);
            }
    }
    return img;
}

int Block(int w, int h, char c = '#') { return Picture(std::vector<std::string>(h, std::string(w, c))); }

using Collide = HeadlessDisplay;

TEST_F(Collide, OverlapNeedsACommonPixelCentre) {
    int a = Block(8, 8), b = Block(8, 8);
    struct Case {
        float bx, by;
        bool hit;
    } cases[] = {
        {8, 0, false},      // edges touch
        {0, 8, false},
        {8, 8, false},      // corners touch
        {7, 0, true},       // one column shared
        {7, 7, true},       // one pixel shared
        {7.6f, 0, false},   // column 7's centre lies outside b
        {7.4f, 0, true},
        {-7.5f, -7.5f, false},
        {-7.4f, -7.4f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pf::ImagesCollide(a, 0, 0, 0, b, c.bx, c.by, 0), c.hit) << c.bx << "," << c.by;
}

TEST_F(Collide, SolidFromAlpha128) {
    int a = Block(4, 4);
    EXPECT_TRUE(pf::ImagesCollide(a, 0, 0, 0, Block(4, 4, '+'), 2, 2, 0));
    EXPECT_FALSE(pf::ImagesCollide(a, 0, 0, 0, Block(4, 4, '-'), 2, 2, 0));
    EXPECT_FALSE(pf::ImagesCollide(a, 0, 0, 0, Block(4, 4, '.'), 2, 2, 0));
}

TEST_F(Collide, OnlySolidPixelsCount) {
    // Two hollow rings nest inside each other without touching.
    int outer = Picture({"########", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
                         "########"});
    int inner = Picture({"##", "##"});
    EXPECT_FALSE(pf::ImagesCollide(outer, 10, 10, 0, inner, 13, 13, 0));
    EXPECT_TRUE(pf::ImagesCollide(outer, 10, 10, 0, inner, 16, 13, 0));
}

TEST_F(Collide, ScaleGrowsBothFrames) {
    int a = Block(8, 8), b = Block(8, 8);
    EXPECT_FALSE(pf::ImagesCollide(a, 0, 0, 0, b, 12, 0, 0));
    pf::SetScale(2, 2);
    EXPECT_TRUE(pf::ImagesCollide(a, 0, 0, 0, b, 12, 0, 0));
    EXPECT_FALSE(pf::ImagesCollide(a, 0, 0, 0, b, 16, 0, 0));  // 0..16 touches 16..32
    pf::SetScale(0.5f, 0.5f);
    EXPECT_FALSE(pf::ImagesCollide(a, 0, 0, 0, b, 4, 0, 0));
    EXPECT_TRUE(pf::ImagesCollide(a, 0, 0, 0, b, 3, 0, 0));
    pf::SetScale(0, 1);
    EXPECT_FALSE(pf::ImagesCollide(a, 0, 0, 0, b, 0, 0, 0));
}

TEST_F(Collide, NegativeScaleMirrorsAboutTheHandle) {
    // Only the left column is solid; drawn at x 10 it sits at [10, 11) plain
    // and at [9, 10) mirrored.
    int edge = Picture({"#.......", "#.......", "#.......", "#......."});
    int probe = Block(1, 4);
    EXPECT_FALSE(pf::ImagesCollide(edge, 10, 0, 0, probe, 9, 0, 0));
    EXPECT_TRUE(pf::ImagesCollide(edge, 10, 0, 0, probe, 10, 0, 0));
    pf::SetScale(-1, 1);
    // The probe is mirrored too: it now covers [8, 9) when placed at 9.
    EXPECT_TRUE(pf::ImagesCollide(edge, 10, 0, 0, probe, 10, 0, 0));
    EXPECT_FALSE(pf::ImagesCollide(edge, 10, 0, 0, probe, 11, 0, 0));
    EXPECT_FALSE(pf::ImagesCollide(edge, 10, 0, 0, probe, 9, 0, 0));
}

TEST_F(Collide, RotationIsClockwiseAboutTheHandle) {
    int bar = Block(10, 2);
    int dot = Block(2, 2);
    // Unturned the bar runs right from (20, 20); the dot sits below-left of it.
    EXPECT_FALSE(pf::ImagesCollide(bar, 20, 20, 0, dot, 19, 25, 0));
    pf::SetRotation(90);  // bar now runs down over x 18..20, dot over x 17..19
    EXPECT_TRUE(pf::ImagesCollide(bar, 20, 20, 0, dot, 19, 25, 0));
    pf::SetRotation(-90);  // bar runs up: no contact
    EXPECT_FALSE(pf::ImagesCollide(bar, 20, 20, 0, dot, 19, 25, 0));
    pf::SetRotation(45);
    // Along the diagonal from (20, 20) towards lower right.
    EXPECT_TRUE(pf::ImagesCollide(bar, 20, 20, 0, Block(1, 1), 25.0f, 25.6f, 0));
    EXPECT_FALSE(pf::ImagesCollide(bar, 20, 20, 0, Block(1, 1), 29.0f, 22.0f, 0));
}

TEST_F(Collide, MidHandlesLandOnThePoint) {
    pf::AutoMidHandle(true);
    int a = pf::CreateImage(10, 10), b = pf::CreateImage(10, 10);
    for (int img : {a, b})
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) pf::WritePixel(img, 0, x, y, 0xff000000u);
    EXPECT_TRUE(pf::ImagesCollide(a, 100, 100, 0, b, 109, 100, 0));
    EXPECT_FALSE(pf::ImagesCollide(a, 100, 100, 0, b, 110, 100, 0));
    pf::SetScale(2, 2);
    EXPECT_TRUE(pf::ImagesCollide(a, 100, 100, 0, b, 119, 100, 0));
    EXPECT_FALSE(pf::ImagesCollide(a, 100, 100, 0, b, 120, 100, 0));
}

TEST_F(Collide, UsesTheGivenFrames) {
    int anim = Picture({"####", "####"}, 3, 1);  // only frame 1 has pixels
    int b = Block(4, 2);
    EXPECT_FALSE(pf::ImagesCollide(anim, 0, 0, 0, b, 0, 0, 0));
    EXPECT_TRUE(pf::ImagesCollide(anim, 0, 0, 1, b, 0, 0, 0));
    EXPECT_FALSE(pf::ImagesCollide(anim, 0, 0, 3, b, 0, 0, 0));  // no such frame
    EXPECT_FALSE(pf::ImagesCollide(0, 0, 0, 0, b, 0, 0, 0));
}

TEST_F(Collide, DrawsNothingAndKeepsTheState) {
    int a = Block(4, 4);
    pf::SetScale(2, 3);
    pf::SetRotation(10);
    pf::SetAlpha(0.3f);
    size_t before = hl->Pending().size();
    EXPECT_TRUE(pf::ImagesCollide(a, 0, 0, 0, a, 1, 1, 0));
    EXPECT_EQ(hl->Pending().size(), before);
    float sx, sy;
    pf::GetScale(sx, sy);
    EXPECT_EQ(sx, 2);
    EXPECT_EQ(sy, 3);
    EXPECT_EQ(pf::GetRotation(), 10);
    EXPECT_FLOAT_EQ(pf::GetAlpha(), 0.3f);
}

// A picture loaded from a file keeps no pixels of its own once loaded: one loaded
// for collision keeps which texels are solid, and any other finds them in its
// file when it first collides.
TEST_F(Collide, PicturesFromFilesCollideByTheirOwnTexels) {
    testing_support::TempTree tree;
    // Two 4x2 cells side by side: alpha 128 | 127 in the first, clear in the second.
    pf::Pixmap pm;
    pm.width = 8;
    pm.height = 2;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x) pm.pixels.push_back(x >= 4 ? 0u : (x < 2 ? 0x80ff0000u : 0x7fff0000u));
    const std::string path = tree.Path("cells.png");
    ASSERT_TRUE(pf::SavePixmapPNG(pm, path));
    const int kept = pf::LoadAnimImage(path, 4, 2, 0, 2, pf::COLLIDEIMAGE);
    const int plain = pf::LoadAnimImage(path, 4, 2, 0, 2, 0);
    ASSERT_NE(kept, 0);
    ASSERT_NE(plain, 0);
    const int probe = Block(1, 1);
    struct Case {
        int frame;
        float x;
        bool hit;
    } cases[] = {{0, 0, true}, {0, 1, true}, {0, 2, false}, {0, 3, false}, {1, 0, false}, {1, 2, false}};
    auto check = [&](int image, const char* what) {
        for (const Case& c : cases) {
            pf::SetImageHandle(image, 0, 0);
            EXPECT_EQ(pf::ImagesCollide(image, 0, 0, c.frame, probe, c.x, 0, 0), c.hit)
                << what << " frame " << c.frame << " x " << c.x;
        }
    };
    check(plain, "from its file");
    std::remove(path.c_str());
    check(kept, "kept for collision, its file gone");
    check(plain, "kept since its first collision");
}

TEST_F(Collide, WorksWithNoDisplayOpen) {
    pf::EndGraphics();
    int a = Block(4, 4);
    EXPECT_TRUE(pf::ImagesCollide(a, 0, 0, 0, a, 3, 3, 0));
}

}  // namespace
