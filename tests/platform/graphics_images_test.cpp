// Image loading (mask and cells), pixel access, PNG writing and images kept
// across a display reopen.
#include "headless_display.h"
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

using testing_support::TempTree;

// Each test gets its own TempTree member, built with the fixture, and names every file it writes
// or loads through tree.Path(); the headless display comes from HeadlessDisplay.
class Images : public HeadlessDisplay {
protected:
    TempTree tree;
};

// Takes the pixels by move and never checks that their count equals w * h, so tests can build
// well-formed pixmaps and also ones whose pixel count does not match, as SavingFailsCleanly and
// PixmapsBecomeImages need.
pf::Pixmap Pix(int w, int h, std::vector<uint32_t> px) {
    pf::Pixmap pm;
    pm.width = w;
    pm.height = h;
    pm.pixels = std::move(px);
    return pm;
}

// Writes an RGB picture with no alpha channel (what the mask flag acts on).
bool WriteRgbPng(const std::string& path, int w, int h, const std::vector<uint32_t>& argb) {
    // Each ARGB word is split into R, G and B bytes by shifting 16, 8 and 0 and keeping the low
    // byte through the png_byte cast; alpha is dropped, so 0xffff0000 becomes ff 00 00.
    std::vector<png_byte> rgb;
    for (uint32_t p : argb) {
        rgb.push_back(static_cast<png_byte>(p >> 16));
        rgb.push_back(static_cast<png_byte>(p >> 8));
        rgb.push_back(static_cast<png_byte>(p));
    }
    png_image img;
    // The simplified libpng API needs a zeroed png_image with its version set before the other
    // fields are filled in.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(w);
    img.height = static_cast<png_uint_32>(h);
    img.format = PNG_FORMAT_RGB;
    // A row stride of 0 lets libpng work the stride out from width and format (3 bytes per pixel
    // here); the call returns nonzero on success.
    return png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

// Save then load must give back every ARGB word unchanged, including partial alphas such as 0x80
// and 0x12 in 0x12345678, so no colour channel may be altered by its alpha on the way.
TEST_F(Images, PngRoundTripKeepsEveryChannel) {
    pf::Pixmap pm = Pix(3, 2, {0xff000000u, 0x80ff0000u, 0x0000ff00u, 0xff0000ffu, 0x12345678u, 0xffffffffu});
    std::string path = tree.Path("shot.png");
    ASSERT_TRUE(pf::SavePixmapPNG(pm, path));
    pf::Pixmap back = pf::LoadPixmapPNG(path);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, pm.pixels);
    // 8-bit RGBA, not interlaced: bytes 24..28 of the file are the header's fields.
    std::ifstream f(path, std::ios::binary);
    // The 8-byte signature, the 4-byte chunk length, the 4-byte chunk type and the 4-byte width
    // and height put the header's depth, colour type and interlace fields at offsets 24, 25 and
    // 28.
    std::vector<unsigned char> head(29);
    f.read(reinterpret_cast<char*>(head.data()), 29);
    EXPECT_EQ(head[24], 8);  // bit depth
    EXPECT_EQ(head[25], 6);  // colour type RGBA
    EXPECT_EQ(head[28], 0);  // interlace
}

// Each save must return false: a folder that does not exist, three pixels for a 2 by 2 picture,
// and an empty default Pixmap.
TEST_F(Images, SavingFailsCleanly) {
    pf::Pixmap pm = Pix(1, 1, {0xffffffffu});
    EXPECT_FALSE(pf::SavePixmapPNG(pm, tree.Path("no/such/folder/x.png")));
    EXPECT_FALSE(pf::SavePixmapPNG(Pix(2, 2, {1, 2, 3}), tree.Path("short.png")));
    EXPECT_FALSE(pf::SavePixmapPNG(pf::Pixmap{}, tree.Path("empty.png")));
}

// Row by row the pixels are black, red, near-black 0xff010101 and black, so topLeft is checked at
// the bottom-right too; only MASKEDIMAGE on the alpha-less file clears black, FILTEREDIMAGE alone
// does not.
TEST_F(Images, MaskClearsBlackOnlyInPicturesWithoutAlpha) {
    const std::vector<uint32_t> px = {0xff000000u, 0xffff0000u, 0xff010101u, 0xff000000u};
    ASSERT_TRUE(WriteRgbPng(tree.Path("rgb.png"), 2, 2, px));
    ASSERT_TRUE(pf::SavePixmapPNG(Pix(2, 2, px), tree.Path("rgba.png")));
    struct Case {
        const char* file;
        int flags;
        uint32_t topLeft;
    } cases[] = {
        {"rgb.png", pf::MASKEDIMAGE, 0x00000000u},
        {"rgb.png", pf::MASKEDIMAGE | pf::FILTEREDIMAGE, 0x00000000u},
        {"rgb.png", pf::FILTEREDIMAGE, 0xff000000u},
        {"rgb.png", 0, 0xff000000u},
        {"rgba.png", pf::MASKEDIMAGE, 0xff000000u},  // alpha of its own: black stays
    };
    // Each case loads the same file afresh with its flags and checks all four pixels.
    for (const Case& c : cases) {
        int img = pf::LoadImage(tree.Path(c.file), c.flags);
        ASSERT_NE(img, 0) << c.file;
        EXPECT_EQ(pf::ReadPixel(img, 0, 0, 0), c.topLeft) << c.file << " flags " << c.flags;
        EXPECT_EQ(pf::ReadPixel(img, 0, 1, 0), 0xffff0000u) << c.file;
        EXPECT_EQ(pf::ReadPixel(img, 0, 0, 1), 0xff010101u) << "near-black is not the mask colour";
        EXPECT_EQ(pf::ReadPixel(img, 0, 1, 1), c.topLeft) << c.file;
    }
}

TEST_F(Images, GreyPicturesExpandToRgb) {
    // Grey without alpha: masked black clears; grey with alpha keeps its alpha.
    const png_byte grey[] = {0, 200};
    // Pairs of grey and alpha: black fully opaque, then grey 90 with alpha 60, which load as
    // 0xff000000 and 0x3c5a5a5a (60 is 0x3c, 90 is 0x5a); the plain grey 200 of g.png loads as
    // 0xffc8c8c8.
    const png_byte greyAlpha[] = {0, 255, 90, 60};
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = 2;
    img.height = 1;
    img.format = PNG_FORMAT_GRAY;
    ASSERT_TRUE(png_image_write_to_file(&img, tree.Path("g.png").c_str(), 0, grey, 0, nullptr));
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = 2;
    img.height = 1;
    img.format = PNG_FORMAT_GA;
    ASSERT_TRUE(png_image_write_to_file(&img, tree.Path("ga.png").c_str(), 0, greyAlpha, 0, nullptr));
    // g.png has no alpha, so the mask clears its black pixel; ga.png has alpha of its own, so its
    // black stays opaque.
    int g = pf::LoadImage(tree.Path("g.png"), pf::MASKEDIMAGE);
    EXPECT_EQ(pf::ReadPixel(g, 0, 0, 0), 0x00000000u);
    EXPECT_EQ(pf::ReadPixel(g, 0, 1, 0), 0xffc8c8c8u);
    int ga = pf::LoadImage(tree.Path("ga.png"), pf::MASKEDIMAGE);
    EXPECT_EQ(pf::ReadPixel(ga, 0, 0, 0), 0xff000000u);
    EXPECT_EQ(pf::ReadPixel(ga, 0, 1, 0), 0x3c5a5a5au);
}

TEST_F(Images, AnimCellsAreCutRowByRow) {
    // A 3 by 2 grid of 4 by 4 cells, cell n filled with colour n.
    const int cw = 4, ch = 4, across = 3, down = 2;
    std::vector<uint32_t> px(static_cast<size_t>(cw * across * ch * down));
    for (int y = 0; y < ch * down; ++y)
        for (int x = 0; x < cw * across; ++x) px[static_cast<size_t>(y * cw * across + x)] = 0xff000000u | (y / ch * across + x / cw);
    std::string path = tree.Path("cells.png");
    ASSERT_TRUE(pf::SavePixmapPNG(Pix(cw * across, ch * down, px), path));

    // The arguments are cell width, cell height, first cell and cell count: starting at cell 1
    // takes cells 1 to 4, so frame f holds colour f + 1 and the image is one cell in size.
    int anim = pf::LoadAnimImage(path, cw, ch, 1, 4, 0);
    ASSERT_NE(anim, 0);
    EXPECT_EQ(pf::ImageWidth(anim), 4);
    EXPECT_EQ(pf::ImageHeight(anim), 4);
    EXPECT_EQ(pf::ImageFrames(anim), 4);
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(pf::ReadPixel(anim, f, 0, 0), 0xff000000u | static_cast<uint32_t>(f + 1)) << "frame " << f;
        EXPECT_EQ(pf::ReadPixel(anim, f, 3, 3), 0xff000000u | static_cast<uint32_t>(f + 1)) << "frame " << f;
    }
    // Six cells from cell 0 exactly fill the 3 by 2 grid; six from cell 1 would need a seventh
    // cell.
    EXPECT_NE(pf::LoadAnimImage(path, cw, ch, 0, 6, 0), 0);
    EXPECT_EQ(pf::LoadAnimImage(path, cw, ch, 1, 6, 0), 0) << "more cells than the picture holds";
    // A zero cell width gives no image.
    EXPECT_EQ(pf::LoadAnimImage(path, 0, ch, 0, 1, 0), 0);
    // Partial cells at the edges are not cells: 5-wide cells fit twice across 12.
    EXPECT_EQ(pf::LoadAnimImage(path, 5, 4, 0, 5, 0), 0);
    // With 5-wide cells, 12 across holds 2 and 8 down holds 2 of the 4-high cells, so 4 cells load
    // and 5 do not.
    EXPECT_NE(pf::LoadAnimImage(path, 5, 4, 0, 4, 0), 0);
}

// AutoMidHandle is read when a picture is loaded: mid centres its 3 by 2 cell at (1.5, 1.0),
// corner keeps (0, 0), and MidHandleImage later centres the whole 6-wide picture at 3.
TEST_F(Images, AutoMidHandleAppliesToLoadedCells) {
    std::string path = tree.Path("p.png");
    ASSERT_TRUE(pf::SavePixmapPNG(Pix(6, 2, std::vector<uint32_t>(12, 0xffffffffu)), path));
    pf::AutoMidHandle(true);
    int mid = pf::LoadAnimImage(path, 3, 2, 0, 2);
    pf::AutoMidHandle(false);
    int corner = pf::LoadImage(path);
    EXPECT_FLOAT_EQ(pf::ImageHandleX(mid), 1.5f);
    EXPECT_FLOAT_EQ(pf::ImageHandleY(mid), 1.0f);
    EXPECT_EQ(pf::ImageHandleX(corner), 0);
    pf::MidHandleImage(corner);
    EXPECT_EQ(pf::ImageHandleX(corner), 3);
}

// Junk content, a missing file and a zero width all give handle 0; LoadPixmapPNG reports failure
// with a width of 0.
TEST_F(Images, FailedLoadsGiveZero) {
    tree.Write("junk.png", "this is not a picture");
    EXPECT_EQ(pf::LoadImage(tree.Path("junk.png")), 0);
    EXPECT_EQ(pf::LoadImage(tree.Path("missing.png")), 0);
    EXPECT_EQ(pf::LoadAnimImage(tree.Path("missing.png"), 4, 4, 0, 1), 0);
    EXPECT_EQ(pf::LoadPixmapPNG(tree.Path("junk.png")).width, 0);
    EXPECT_EQ(pf::CreateImage(0, 4), 0);
}

TEST_F(Images, CreatedImagesStartClearAndTakePixels) {
    int img = pf::CreateImage(3, 2, 2);
    ASSERT_NE(img, 0);
    for (int f = 0; f < 2; ++f)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(pf::ReadPixel(img, f, x, y), 0u);
    pf::WritePixel(img, 1, 2, 1, 0x80112233u);
    EXPECT_EQ(pf::ReadPixel(img, 1, 2, 1), 0x80112233u);
    EXPECT_EQ(pf::ReadPixel(img, 0, 2, 1), 0u) << "frames are separate";
    // The locked pixels of a frame are laid out row by row with the image width as stride, so
    // pixel (x, y) is at y * 3 + x; writes show in ReadPixel after UnlockImage.
    uint32_t* px = pf::LockImage(img, 0);
    ASSERT_NE(px, nullptr);
    px[1 * 3 + 0] = 0xff00ff00u;  // row by row
    pf::UnlockImage(img, 0);
    EXPECT_EQ(pf::ReadPixel(img, 0, 0, 1), 0xff00ff00u);
    // Out of range reads give 0 and writes go nowhere.
    EXPECT_EQ(pf::ReadPixel(img, 0, 3, 0), 0u);
    // Frame 2 does not exist in a two-frame image.
    EXPECT_EQ(pf::ReadPixel(img, 2, 0, 0), 0u);
    pf::WritePixel(img, 0, -1, 0, 0xffffffffu);
    // Locking a frame that does not exist gives nullptr, not a pointer.
    EXPECT_EQ(pf::LockImage(img, 2), nullptr);
}

TEST_F(Images, PixmapsBecomeImages) {
    int img = pf::CreateImageFromPixmap(Pix(2, 1, {0xff0000ffu, 0x00000000u}));
    ASSERT_NE(img, 0);
    EXPECT_EQ(pf::ImageWidth(img), 2);
    EXPECT_EQ(pf::ReadPixel(img, 0, 0, 0), 0xff0000ffu);
    // One pixel for a 2 by 2 pixmap does not become an image.
    EXPECT_EQ(pf::CreateImageFromPixmap(Pix(2, 2, {1})), 0);
}

// Images loaded or created before EndGraphics keep their handles and pixels after Graphics
// reopens, and a draw after the reopen records a call with the same handle.
TEST_F(Images, ImagesSurviveADisplayCloseAndReopen) {
    std::string path = tree.Path("keep.png");
    ASSERT_TRUE(pf::SavePixmapPNG(Pix(2, 1, {0xffabcdefu, 0xff000000u}), path));
    int loaded = pf::LoadImage(path, pf::MASKEDIMAGE);
    int made = pf::CreateImage(4, 4);
    pf::WritePixel(made, 0, 1, 1, 0xff123456u);
    pf::EndGraphics();
    ASSERT_TRUE(pf::Graphics(1024, 768));
    EXPECT_TRUE(pf::ImageExists(loaded));
    EXPECT_EQ(pf::ReadPixel(loaded, 0, 0, 0), 0xffabcdefu);
    EXPECT_EQ(pf::ReadPixel(made, 0, 1, 1), 0xff123456u);
    pf::DrawImage(loaded, 5, 5);
    ASSERT_FALSE(hl->Pending().empty());
    EXPECT_EQ(hl->Pending().back().image, loaded);
}

// A loaded picture keeps no pixels: they come again from its file, masked as at
// its load; once the program writes them they are its own.
TEST_F(Images, PixelsComeBackFromTheFileAsTheyWereLoaded) {
    const std::string path = tree.Path("pic.png");
    ASSERT_TRUE(WriteRgbPng(path, 2, 1, {0xff000000u, 0xffff0000u}));
    // The mask colour in force at load time is the one applied; changing it to red afterwards does
    // not make the red pixel clear.
    pf::SetMaskColor(0, 0, 0);
    const int masked = pf::LoadImage(path, pf::MASKEDIMAGE);
    const int written = pf::LoadImage(path, 0);
    pf::SetMaskColor(255, 0, 0);
    EXPECT_EQ(pf::ReadPixel(masked, 0, 0, 0), 0u) << "masked with the colour of its load";
    EXPECT_EQ(pf::ReadPixel(masked, 0, 1, 0), 0xffff0000u);
    // Writing through LockImage makes the pixels of written its own, so rewriting the file next
    // must change neither image's reads.
    uint32_t* px = pf::LockImage(written, 0);
    ASSERT_NE(px, nullptr);
    px[0] = 0xff00ff00u;
    pf::UnlockImage(written, 0);
    ASSERT_TRUE(WriteRgbPng(path, 2, 1, {0xff0000ffu, 0xff0000ffu}));
    EXPECT_EQ(pf::ReadPixel(written, 0, 0, 0), 0xff00ff00u) << "the written pixel";
    EXPECT_EQ(pf::ReadPixel(written, 0, 1, 0), 0xffff0000u) << "the rest as loaded, not the new file";
    EXPECT_EQ(pf::ReadPixel(masked, 0, 1, 0), 0xffff0000u) << "read once, held since";
}

// A freed handle no longer exists and reports width 0; the next image gets a different handle, and
// freeing the old one again leaves the new one alone.
TEST_F(Images, FreedHandlesAreNotReused) {
    int a = pf::CreateImage(2, 2);
    pf::FreeImage(a);
    EXPECT_FALSE(pf::ImageExists(a));
    EXPECT_EQ(pf::ImageWidth(a), 0);
    int b = pf::CreateImage(2, 2);
    EXPECT_NE(a, b);
    pf::FreeImage(a);  // twice is harmless
    EXPECT_TRUE(pf::ImageExists(b));
}

TEST_F(Images, GrabsAreAtTheAskedSize) {
    // The virtual resolution is 400 by 300, yet a grab of 800 by 600 must come back at exactly
    // that size.
    pf::SetVirtualResolution(400, 300);
    pf::Pixmap pm = pf::GrabPixmap(0, 0, 800, 600);
    EXPECT_EQ(pm.width, 800);
    EXPECT_EQ(pm.height, 600);
    EXPECT_EQ(pm.pixels.size(), 800u * 600u);
    int snap = pf::CreateImage(800, 600, 1, pf::DYNAMICIMAGE);
    pf::WritePixel(snap, 0, 0, 0, 0x11223344u);
    // GrabImage overwrites the image's pixels with what the headless screen holds at that spot,
    // opaque black here, replacing the value written just before.
    pf::GrabImage(snap, 0, 0);
    EXPECT_EQ(pf::ReadPixel(snap, 0, 0, 0), 0xff000000u) << "the grab replaced the pixels";
}

}  // namespace
