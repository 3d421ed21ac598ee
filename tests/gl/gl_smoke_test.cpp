// The real SDL2/OpenGL backend, run under a virtual X server: draws with every
// blend mode, a tint, a rotation and text, reads the screen back and checks pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

// Window of 400 by 300 real pixels showing a 200 by 150 virtual screen.
constexpr int kW = 400, kH = 300;
constexpr float kVW = 200, kVH = 150;

struct Rgb {
    int r, g, b;
};
Rgb At(const pf::Pixmap& pm, float vx, float vy) {
    // Centre of the virtual pixel, in real pixels.
    int x = static_cast<int>((vx + 0.5f) * kW / kVW), y = static_cast<int>((vy + 0.5f) * kH / kVH);
    uint32_t p = pm.pixels.at(static_cast<size_t>(y) * pm.width + x);
    return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
}
void ExpectNear(Rgb got, Rgb want, int tol, const char* what) {
    EXPECT_NEAR(got.r, want.r, tol) << what;
    EXPECT_NEAR(got.g, want.g, tol) << what;
    EXPECT_NEAR(got.b, want.b, tol) << what;
}

int SolidImage(int w, int h, uint32_t argb, int frames = 1) {
    int img = pf::CreateImage(w, h, frames, 0);
    for (int f = 0; f < frames; ++f) {
        uint32_t* px = pf::LockImage(img, f);
        for (int i = 0; i < w * h; ++i) px[i] = argb;
        pf::UnlockImage(img, f);
    }
    return img;
}

class GlSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetBackend(pf::MakeSdlBackend());
        pf::ResetPlatform();
        pf::AppTitle("gl smoke");
        if (!pf::Graphics(kW, kH)) GTEST_SKIP() << "no display could open";
        pf::SetVirtualResolution(kVW, kVH);
    }
    void TearDown() override {
        pf::EndGraphics();
        pf::ResetPlatform();
    }
    static void Reset() {
        pf::SetBlend(pf::SOLIDBLEND);
        pf::SetColor(255, 255, 255);
        pf::SetAlpha(1);
        pf::SetScale(1, 1);
        pf::SetRotation(0);
        pf::SetHandle(0, 0);
    }
};

TEST_F(GlSmoke, BlendModesTintRotationAndText) {
    // A sheet of four 8x8 frames: red, white, half-transparent white, mid grey.
    int sheet = pf::CreateImage(8, 8, 4, 0);
    const uint32_t colours[4] = {0xffff0000u, 0xffffffffu, 0x80ffffffu, 0xff808080u};
    for (int f = 0; f < 4; ++f) {
        uint32_t* px = pf::LockImage(sheet, f);
        for (int i = 0; i < 64; ++i) px[i] = colours[f];
        pf::UnlockImage(sheet, f);
    }
    // Left half opaque green, right half nearly clear: the mask mode keeps the left only.
    int masked = pf::CreateImage(8, 8, 1, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pf::WritePixel(masked, 0, x, y, x < 4 ? 0xff00ff00u : 0x20ffffffu);
    int bar = SolidImage(20, 4, 0xffff0000u);

    pf::SetClsColor(100, 100, 100);
    pf::Cls();
    Reset();
    pf::SetScale(2, 2);
    pf::DrawImage(sheet, 10, 10, 0);  // solid red, 16x16 virtual
    pf::SetBlend(pf::LIGHTBLEND);
    pf::SetColor(50, 50, 50);
    pf::DrawImage(sheet, 40, 10, 1);  // adds 50 to the grey
    pf::SetBlend(pf::SHADEBLEND);
    pf::SetColor(255, 255, 255);
    pf::DrawImage(sheet, 70, 10, 3);  // multiplies the grey by 128/255
    pf::SetBlend(pf::ALPHABLEND);
    pf::SetColor(255, 200, 0);
    pf::DrawImage(sheet, 100, 10, 1);  // white tinted to orange
    pf::SetColor(255, 255, 255);
    pf::DrawImage(sheet, 130, 10, 2);  // half white over grey
    pf::SetBlend(pf::MASKBLEND);
    pf::DrawImage(masked, 160, 10, 0);
    pf::SetBlend(pf::ALPHABLEND);
    pf::SetAlpha(0.5f);
    pf::DrawImage(sheet, 10, 40, 0);  // alpha halves red over grey
    Reset();
    pf::SetRotation(90);              // clockwise: the bar points down
    pf::DrawImage(bar, 150, 60, 0);
    Reset();
    pf::SetBlend(pf::ALPHABLEND);
    pf::DrawText("Hello", 10, 100);
    int tw = pf::TextWidth("Hello"), th = pf::TextHeight("Hello");

    pf::Pixmap pm = pf::GrabPixmap(0, 0, kW, kH);
    ASSERT_EQ(pm.width, kW);
    ASSERT_EQ(pm.height, kH);
    ExpectNear(At(pm, 5, 5), {100, 100, 100}, 2, "clear colour");
    ExpectNear(At(pm, 18, 18), {255, 0, 0}, 2, "solid red");
    ExpectNear(At(pm, 48, 18), {150, 150, 150}, 3, "light adds");
    ExpectNear(At(pm, 78, 18), {50, 50, 50}, 3, "shade multiplies");
    ExpectNear(At(pm, 108, 18), {255, 200, 0}, 2, "tint");
    ExpectNear(At(pm, 138, 18), {178, 178, 178}, 4, "alpha half");
    ExpectNear(At(pm, 163, 12), {0, 255, 0}, 2, "mask keeps solid texels");
    ExpectNear(At(pm, 173, 12), {100, 100, 100}, 2, "mask drops clear texels");
    ExpectNear(At(pm, 18, 48), {178, 50, 50}, 4, "alpha 0.5 over grey");
    ExpectNear(At(pm, 148, 70), {255, 0, 0}, 2, "rotated bar below its handle, left of x");
    ExpectNear(At(pm, 160, 61), {100, 100, 100}, 2, "unrotated place stays clear");

    ASSERT_GT(tw, 20);
    ASSERT_GT(th, 8);
    int lit = 0;
    for (int y = 100; y < 100 + th; ++y)
        for (int x = 10; x < 10 + tw; ++x) {
            Rgb p = At(pm, static_cast<float>(x), static_cast<float>(y));
            if (p.r > 160 && p.g > 160 && p.b > 160) ++lit;
        }
    EXPECT_GT(lit, 20) << "text lights pixels in its box";
    int outside = 0;
    for (int x = 12 + tw; x < 60 + tw; ++x) {
        Rgb p = At(pm, static_cast<float>(x), 100.0f + th / 2);
        if (p.r != 100) ++outside;
    }
    EXPECT_EQ(outside, 0) << "nothing right of the text's measured width";
    pf::Flip(0);
}

TEST_F(GlSmoke, AlphaWeightsLightButNotShadeAndSolidReplaces) {
    int white = SolidImage(8, 8, 0xffffffffu);
    int grey = SolidImage(8, 8, 0xff808080u);
    int faint = SolidImage(8, 8, 0x40ff0000u);  // red at a quarter alpha
    pf::SetClsColor(100, 100, 100);
    pf::Cls();
    Reset();
    pf::SetBlend(pf::LIGHTBLEND);
    pf::SetAlpha(0.5f);
    pf::DrawImage(white, 10, 10);  // adds half of white
    pf::SetBlend(pf::SHADEBLEND);
    pf::SetAlpha(0.2f);
    pf::DrawImage(grey, 30, 10);   // multiplies in full whatever the alpha
    pf::SetBlend(pf::SOLIDBLEND);
    pf::SetAlpha(1);
    pf::DrawImage(faint, 50, 10);  // replaces: no blending
    pf::SetBlend(pf::ALPHABLEND);
    pf::DrawImage(faint, 70, 10);  // a quarter red over grey
    pf::SetBlend(pf::ALPHABLEND);
    pf::SetColor(0, 0, 255);
    pf::DrawRect(90, 10, 8, 8);    // untextured shapes take the colour too
    pf::Pixmap pm = pf::GrabPixmap(0, 0, kW, kH);
    ExpectNear(At(pm, 13, 13), {228, 228, 228}, 3, "light weighted by alpha");
    ExpectNear(At(pm, 33, 13), {50, 50, 50}, 3, "shade ignores alpha");
    ExpectNear(At(pm, 53, 13), {255, 0, 0}, 2, "solid replaces");
    ExpectNear(At(pm, 73, 13), {139, 75, 75}, 4, "alpha blends");
    ExpectNear(At(pm, 93, 13), {0, 0, 255}, 2, "rect colour");
}

TEST_F(GlSmoke, ImagesAndFontsSurviveADisplayReopen) {
    int red = SolidImage(8, 8, 0xffff0000u);
    Reset();
    pf::Cls();
    pf::DrawImage(red, 0, 0, 0);
    pf::DrawText("Hello", 10, 40);
    pf::Flip(0);

    pf::EndGraphics();
    ASSERT_TRUE(pf::Graphics(kW, kH));
    pf::SetVirtualResolution(kVW, kVH);
    pf::SetClsColor(0, 0, 255);
    pf::Cls();
    Reset();
    pf::DrawImage(red, 20, 20, 0);
    pf::SetBlend(pf::ALPHABLEND);
    pf::DrawText("Hello", 10, 40);
    pf::Pixmap pm = pf::GrabPixmap(0, 0, kW, kH);
    ExpectNear(At(pm, 24, 24), {255, 0, 0}, 2, "image after reopen");
    ExpectNear(At(pm, 2, 2), {0, 0, 255}, 2, "clear colour after reopen");
    int lit = 0;
    for (int y = 40; y < 40 + pf::TextHeight("H"); ++y)
        for (int x = 10; x < 10 + pf::TextWidth("Hello"); ++x)
            if (At(pm, static_cast<float>(x), static_cast<float>(y)).r > 160) ++lit;
    EXPECT_GT(lit, 20) << "font glyphs after reopen";
}

TEST_F(GlSmoke, ChangedPixelsShowAfterUnlockAndGrabsAreRealPixels) {
    int img = SolidImage(4, 4, 0xffff0000u);
    Reset();
    pf::SetClsColor(0, 0, 0);
    pf::Cls();
    pf::DrawImage(img, 0, 0, 0);  // queued with red pixels
    uint32_t* px = pf::LockImage(img, 0);
    for (int i = 0; i < 16; ++i) px[i] = 0xff00ff00u;
    pf::UnlockImage(img, 0);
    pf::DrawImage(img, 10, 0, 0);  // green now
    pf::Pixmap pm = pf::GrabPixmap(0, 0, kW, kH);
    ExpectNear(At(pm, 1, 1), {255, 0, 0}, 2, "draw before the change keeps old pixels");
    ExpectNear(At(pm, 11, 1), {0, 255, 0}, 2, "draw after the change shows new pixels");

    // Writes while locked show at the next draw even before the unlock.
    px = pf::LockImage(img, 0);
    for (int i = 0; i < 16; ++i) px[i] = 0xff0000ffu;
    pf::DrawImage(img, 20, 0, 0);
    pf::UnlockImage(img, 0);
    pm = pf::GrabPixmap(0, 0, kW, kH);
    ExpectNear(At(pm, 21, 1), {0, 0, 255}, 2, "draw while locked shows the written pixels");
    ExpectNear(At(pm, 11, 1), {0, 255, 0}, 2, "earlier draw unchanged");

    // A grab copies real pixels one for one: 4 virtual pixels are 8 real ones.
    int snap = pf::CreateImage(16, 4, 1, 0);
    pf::GrabImage(snap, 0, 0, 0);
    EXPECT_EQ(pf::ReadPixel(snap, 0, 7, 0) & 0xffffffu, 0xff0000u);
    EXPECT_EQ(pf::ReadPixel(snap, 0, 8, 0) & 0xffffffu, 0x000000u);
}

TEST_F(GlSmoke, ManyQuadsFromOneSheetAllLand) {
    int tile = SolidImage(4, 4, 0xff00ffffu, 4);
    Reset();
    pf::SetClsColor(0, 0, 0);
    pf::Cls();
    for (int y = 0; y < 150; y += 5)
        for (int x = 0; x < 200; x += 5) pf::DrawImage(tile, static_cast<float>(x), static_cast<float>(y), (x + y) % 4);
    pf::Pixmap pm = pf::GrabPixmap(0, 0, kW, kH);
    int cyan = 0, total = 0;
    for (int y = 0; y < 150; y += 5)
        for (int x = 0; x < 200; x += 5) {
            ++total;
            Rgb p = At(pm, x + 1.0f, y + 1.0f);
            if (p.r == 0 && p.g == 255 && p.b == 255) ++cyan;
        }
    EXPECT_EQ(cyan, total);
    ExpectNear(At(pm, 4, 4), {0, 0, 0}, 0, "gap between tiles");
}

// A picture from a file keeps no pixels once its texture is made: a new display
// builds the texture again from the file. Frames alike share one cell of the
// texture, and each frame still draws its own texels.
TEST_F(GlSmoke, PicturesFromFilesDrawTheirOwnFramesAfterAReopen) {
    testing_support::TempTree tree;
    const uint32_t cells[5] = {0xffff0000u, 0u, 0xffff0000u, 0xff0000ffu, 0u};  // red, clear, red, blue, clear
    pf::Pixmap pm;
    pm.width = 40;
    pm.height = 8;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 40; ++x) pm.pixels.push_back(cells[x / 8]);
    ASSERT_TRUE(pf::SavePixmapPNG(pm, tree.Path("cells.png")));
    const int sheet = pf::LoadAnimImage(tree.Path("cells.png"), 8, 8, 0, 5, 0);
    ASSERT_NE(sheet, 0);
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            pf::EndGraphics();
            ASSERT_TRUE(pf::Graphics(kW, kH));
            pf::SetVirtualResolution(kVW, kVH);
        }
        Reset();
        pf::SetBlend(pf::ALPHABLEND);
        pf::SetClsColor(0, 255, 0);
        pf::Cls();
        for (int f = 0; f < 5; ++f) pf::DrawImage(sheet, 10.0f + 12 * f, 10, f);
        pf::Pixmap shot = pf::GrabPixmap(0, 0, kW, kH);
        const Rgb want[5] = {{255, 0, 0}, {0, 255, 0}, {255, 0, 0}, {0, 0, 255}, {0, 255, 0}};
        for (int f = 0; f < 5; ++f)
            for (int at : {0, 4, 7})
                ExpectNear(At(shot, 10.0f + 12 * f + at, 10.0f + at), want[f], 2,
                           (std::string(round ? "after the reopen, frame " : "frame ") + std::to_string(f)).c_str());
    }
}

// Glyphs are white coverage: tinted text takes the draw colour and nothing else.
TEST_F(GlSmoke, TextTakesItsColourFromTheDraw) {
    Reset();
    pf::SetClsColor(0, 0, 0);
    pf::Cls();
    pf::SetBlend(pf::ALPHABLEND);
    pf::SetColor(255, 0, 0);
    pf::DrawText("HIH", 10, 40);
    pf::Pixmap pm = pf::GrabPixmap(0, 0, kW, kH);
    int lit = 0, other = 0, brightest = 0;
    for (uint32_t p : pm.pixels) {
        const int red = (p >> 16) & 255;
        if ((p & 0xffffu) != 0) ++other;
        if (red > 0) ++lit;
        brightest = std::max(brightest, red);
    }
    EXPECT_EQ(other, 0) << "no green or blue anywhere";
    EXPECT_GT(lit, 40);
    EXPECT_GE(brightest, 200) << "the stems, fully covered, bright red";
}

// A multiply by white changes nothing, so only the rest of a picture is drawn in
// multiply: turned and scaled, the dark middle lands where it always did.
TEST_F(GlSmoke, MultipliedPictureChangesOnlyWhereItIsNotWhite) {
    const int img = pf::CreateImage(16, 16, 1, pf::FILTEREDIMAGE);
    uint32_t* px = pf::LockImage(img, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) px[y * 16 + x] = (x >= 6 && x < 10 && y >= 6 && y < 10) ? 0xff808080u : 0xffffffffu;
    pf::UnlockImage(img, 0);
    Reset();
    pf::SetClsColor(100, 150, 200);
    pf::Cls();
    pf::SetBlend(pf::SHADEBLEND);
    pf::SetScale(2, 2);
    pf::SetRotation(30);
    pf::DrawImage(img, 100, 75, 0);
    pf::Pixmap pm = pf::GrabPixmap(0, 0, kW, kH);
    // Local (8, 8) at scale 2 turned 30 degrees clockwise about the top-left corner.
    ExpectNear(At(pm, 105.9f, 96.9f), {50, 75, 100}, 3, "the dark middle multiplies");
    ExpectNear(At(pm, 101.5f, 80.5f), {100, 150, 200}, 0, "white leaves the screen as it was");
    ExpectNear(At(pm, 90, 70), {100, 150, 200}, 0, "outside the picture");
}

}  // namespace
