#include <sstream>

#include "framework/log.h"
#include "game_fixture.h"
#include "music/music.h"
#include "test_support.h"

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

// Each of the game's pictures that is missing, cannot be read or claims more
// pixels than the game takes is named in the log, once; those that load are not.
// Play goes on without them.
TEST_F(Assets, EachPictureThatCannotBeLoadedIsNamedInTheLog) {
    std::filesystem::create_directories(tree.Path("Files/117"));
    struct Picture { const char* name; int w, h; };
    const Picture pictures[] = {
        {"bg_1-1.png", 1024, 1024}, {"bg_2-1.png", 1024, 1024}, {"bg_3-1.png", 1024, 1024},
        {"back_1.png", 64, 64},     {"back_2.png", 64, 64},     {"back_3.png", 64, 64},
        {"ledgekid.png", 1024, 1024}, {"ball.png", 256, 128},   {"swirly.png", 64, 64},
        {"stripes.png", 512, 64},   {"fluff1.png", 64, 64},     {"fluff2.png", 64, 64},
        {"fluff3.png", 64, 64},     {"fluff4.png", 64, 64},     {"starburst.png", 64, 64},
        {"white.png", 16, 16},      {"button.png", 128, 32},    {"recteranges.png", 640, 256},
        {"arc.png", 512, 256},      {"logo.png", 64, 64},       {"bigerange.png", 64, 64},
    };
    for (const Picture& p : pictures) Png(p.name, p.w, p.h);
    tree.Write("Files/117/flame.png", "\x89PNG but no more");  // sprites.png is missing
    // 206 bytes claiming 32768 x 32768 pixels (4 GB).
    const std::string huge = testing_support::FileBytes(HOPVANE_SOURCE_DIR "/tests/fuzz/seeds/png/huge-32768.png");
    ASSERT_FALSE(huge.empty());
    tree.Write("Files/117/star.png", huge);
    OpenLog();
    LoadGame();
    CloseLog();
    std::vector<std::string> named;
    std::istringstream log(tree.Read("Files/Debug.txt"));
    for (std::string line; std::getline(log, line);)
        if (line.rfind("\tCould Not Load : ", 0) == 0 && line.find("/music/") == std::string::npos) named.push_back(line);
    EXPECT_EQ(named, (std::vector<std::string>{"\tCould Not Load : Files/117/sprites.png\r",
                                               "\tCould Not Load : Files/117/flame.png\r",
                                               "\tCould Not Load : Files/117/star.png\r"}));
    EXPECT_EQ(sprites, 0);
    EXPECT_EQ(flame, 0);
    EXPECT_EQ(astar, 0);
    EXPECT_NE(arc, 0);
}

}  // namespace
