#include "game_fixture.h"
#include "music/music.h"

namespace {

using gametest::GameTest;
using namespace hv;

class Assets : public GameTest {
protected:
    void SetUp() override {
        pf::HeadlessOptions o;
        o.flipMillis = 100;  // a slow machine: the speed test ends at once
        h = &pf::UseHeadless(o);
        Init();
        pf::Graphics(1024, 768, 0, 60);
        MyScrw = 1024;
        MyScrh = 768;
    }
    void Png(const std::string& name, int w, int hgt) {
        pf::Pixmap pm;
        pm.width = w;
        pm.height = hgt;
        pm.pixels.assign(static_cast<size_t>(w) * hgt, 0xff336699u);
        ASSERT_TRUE(pf::SavePixmapPNG(pm, tree.Path("Files/117/" + name)));
    }
};

TEST_F(Assets, LoadGameRunsTheSpeedTestLoadsTheSheetsAndBuildsTheTileTable) {
    std::filesystem::create_directories(tree.Path("Files/117"));
    for (int n = 1; n <= 3; ++n) Png("bg_" + std::to_string(n) + "-1.png", 1024, 1024);
    Png("back_2.png", 512, 512);
    Png("ledgekid.png", 1024, 1024);
    Png("ball.png", 256, 128);
    Png("stripes.png", 512, 64);
    Png("swirly.png", 64, 64);
    Png("star.png", 32, 32);
    // One music sample, whose slot shows each load of the samples.
    tree.Write("Files/117/music/d1-1.wav", gametest::Wav(64));
    QVZM_inst[1] = 0;
    int testFrames = 0, framesWithSamples = 0;
    h->onFrame = [&](int) {
        ++testFrames;
        if (QVZM_inst[1] != 0) ++framesWithSamples;  // the samples come after the speed test
        return true;
    };
    std::fill(std::begin(Bits), std::end(Bits), std::string());
    DrawMax[1] = 0;
    LoadGame();
    h->onFrame = nullptr;
    const int firstSamples = QVZM_inst[1];
    EXPECT_NE(firstSamples, 0);
    EXPECT_GT(testFrames, 0);
    EXPECT_EQ(framesWithSamples, 0);
    EXPECT_GE(DrawMax[1], 1000);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_NE(bg[n], 0) << n;
        EXPECT_EQ(pf::ImageFrames(bg[n]), 256);
        EXPECT_EQ(pf::ImageWidth(bg[n]), 64);
    }
    EXPECT_EQ(Back[1], 0);  // missing pictures are not reported
    EXPECT_NE(Back[2], 0);
    EXPECT_EQ(pf::ImageFrames(ball), 512);
    EXPECT_EQ(pf::ImageFrames(strip), 4);
    EXPECT_EQ(pf::ImageWidth(strip), 512);
    EXPECT_NE(swirl, 0);
    EXPECT_NE(astar, 0);
    EXPECT_EQ(pf::ImageWidth(LevelThumb), 256);
    EXPECT_EQ(Bits[2], "2");
    EXPECT_EQ(Bits[63], "$");

    // Applying new settings loads everything afresh; the player's earlier
    // picture stays usable until the next level load gives it the new one.
    const int oldPlayer = Ledgekid, oldSheet = bg[1];
    LoadGame();
    EXPECT_NE(Ledgekid, oldPlayer);
    EXPECT_TRUE(pf::ImageExists(oldPlayer));
    EXPECT_NE(bg[1], oldSheet);
    EXPECT_EQ(pf::ImageFrames(bg[1]), 256);
    EXPECT_NE(QVZM_inst[1], firstSamples);  // the samples were loaded again
    EXPECT_NE(QVZM_inst[1], 0);
}

}  // namespace
