// The name entry at the end of a game: typing, Backspace, the ways to end it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/globals.h"
#include "framework/name_entry.h"
#include "framework/scores.h"
#include "platform/random.h"
#include "test_frame_support.h"

using frametest::TextCalls;

namespace {

class NameEntry : public ::testing::Test {
protected:
    pf::Headless* h = nullptr;
    int f0 = 0;                      // frames shown when the entry starts
    std::vector<std::string> names;  // MyName at each frame the entry showed

    void SetUp() override {
        h = &frametest::Fresh();
        frametest::MakeIcons();
        hv::MyName = "Player";
        f0 = h->Frames();
        h->onFrame = [this](int f) {
            names.push_back(hv::MyName);
            return f < f0 + 1000;
        };
    }
    void TearDown() override { hv::MyName = "Player"; }

    void Key(int frame, int key, int hold = 1) { h->ScriptKey(f0 + frame, key, hold); }
    void Chars(int frame, const std::string& text) { h->ScriptText(f0 + frame, text); }
    void Raw(int frame, pf::InputKind kind, int code) { frametest::Event(*h, f0 + frame, kind, code); }
    void Run() { EXPECT_EQ(hv::GetPlayerName(), 0); }
};

TEST_F(NameEntry, TypedCharactersJoinTheNameOnePerFrameAndReturnAccepts) {
    Chars(1, "Jo");
    Key(5, pf::KEY_RETURN);
    Run();
    EXPECT_EQ(hv::MyName, "PlayerJo");
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "Player");
    EXPECT_EQ(names[1], "PlayerJ");
    EXPECT_EQ(names[2], "PlayerJo");
    EXPECT_EQ(h->Frames(), f0 + 6);  // Return seen in the frame after its press was scripted
}

TEST_F(NameEntry, BackspaceTakesOneCharacterPerFrameAndStopsAtEmpty) {
    hv::MyName = "Abc";
    // Two presses within one frame take one character.
    Raw(1, pf::InputKind::KeyDown, pf::KEY_BACKSPACE);
    Raw(1, pf::InputKind::KeyUp, pf::KEY_BACKSPACE);
    Raw(1, pf::InputKind::KeyDown, pf::KEY_BACKSPACE);
    Raw(1, pf::InputKind::KeyUp, pf::KEY_BACKSPACE);
    Key(3, pf::KEY_BACKSPACE);
    Key(5, pf::KEY_BACKSPACE);
    Key(7, pf::KEY_BACKSPACE);  // on the empty name: nothing
    Key(9, pf::KEY_RETURN);
    Run();
    EXPECT_EQ(names[1], "Ab");
    EXPECT_EQ(names[3], "A");
    EXPECT_EQ(hv::MyName, "");  // an empty name is accepted as it is
}

TEST_F(NameEntry, TheNameHasNoLengthLimit) {
    hv::MyName = "";
    const std::string longName(300, 'w');
    // The typed-character queue holds 256, so the name comes in two bursts.
    Chars(1, longName.substr(0, 150));
    Chars(151, longName.substr(150));
    Key(302, pf::KEY_RETURN);
    Run();
    EXPECT_EQ(hv::MyName, longName);
    // Still centred on the screen by the name's own width.
    const auto shown = TextCalls(h->LastFrame(), longName + "_").size() + TextCalls(h->LastFrame(), longName + " ").size();
    EXPECT_EQ(shown, 1u);
}

TEST_F(NameEntry, OnlyCharactersTheScoreFileCanHoldAreTaken) {
    hv::MyName = "";
    Chars(1, "a|b\tc");
    Raw(1, pf::InputKind::Char, 0x263A);  // beyond one byte
    Raw(1, pf::InputKind::Char, 233);     // é in one byte
    Raw(1, pf::InputKind::Char, 127);
    Key(12, pf::KEY_RETURN);
    Run();
    EXPECT_EQ(hv::MyName, std::string("abc") + static_cast<char>(233) + static_cast<char>(127));
}

TEST_F(NameEntry, EscapeAndALeftClickAcceptTheNameToo) {
    Chars(1, "E");
    Key(3, pf::KEY_ESCAPE);
    Run();
    EXPECT_EQ(hv::MyName, "PlayerE");

    names.clear();
    f0 = h->Frames();
    Chars(1, "M");
    Raw(3, pf::InputKind::MouseDown, 1);
    Raw(4, pf::InputKind::MouseUp, 1);
    Run();
    EXPECT_EQ(hv::MyName, "PlayerEM");
}

TEST_F(NameEntry, AReturnHeldSincePlayDoesNotEndTheEntry) {
    // Down before the entry opens and never released while it runs.
    Raw(0, pf::InputKind::KeyDown, pf::KEY_RETURN);
    Chars(1, "x");
    Key(4, pf::KEY_ESCAPE);
    Run();
    EXPECT_EQ(hv::MyName, "Playerx");
}

TEST_F(NameEntry, DrawsThePromptAndTheNameWithABlinkingCursor) {
    Key(1, pf::KEY_RETURN);
    Run();
    const auto prompt = TextCalls(h->LastFrame(), "Enter Your Name");
    ASSERT_EQ(prompt.size(), 1u);
    EXPECT_EQ(prompt[0].r, 0);
    EXPECT_EQ(prompt[0].g, 255);
    EXPECT_EQ(prompt[0].b, 0);
    const bool cursor = TextCalls(h->LastFrame(), "Player_").size() == 1;
    const bool blank = TextCalls(h->LastFrame(), "Player ").size() == 1;
    EXPECT_TRUE(cursor != blank);
    // The name's left edge is half the name's width (without the cursor) left of the centre.
    const auto name = cursor ? TextCalls(h->LastFrame(), "Player_") : TextCalls(h->LastFrame(), "Player ");
    EXPECT_FLOAT_EQ(name[0].x, static_cast<float>(hv::JScrw / 2 - pf::TextWidth("Player") / 2));
}

TEST_F(NameEntry, DrawsTheStripedBackdrop) {
    Key(1, pf::KEY_RETURN);
    Run();
    std::vector<std::vector<int>> colours;
    for (const auto& c : h->LastFrame())
        if (c.kind == pf::DrawKind::Rect && c.rotation == -45.0f) colours.push_back({c.r, c.g, c.b});
    ASSERT_EQ(colours.size(), 97u);  // i = 0 to 960
    const std::vector<std::vector<int>> first = {{26, 13, 0},  {0, 14, 29}, {0, 15, 30},
                                                 {0, 15, 31},  {32, 16, 0}, {35, 35, 0}};
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(colours[i], first[i]) << i;
    EXPECT_EQ(colours.back(), (std::vector<int>{170, 85, 0}));
}

TEST_F(NameEntry, ReseedsTheRandomGeneratorFromTheClockWhenItEnds) {
    Key(2, pf::KEY_RETURN);
    Run();
    EXPECT_EQ(pf::RndSeed(), h->Clock());
}

TEST_F(NameEntry, TheEnteredNameGoesIntoTheGamesRecord) {
    hv::Highscores.Clear();
    hv::MyName = "";
    Chars(1, "Rae");
    Key(6, pf::KEY_RETURN);
    Run();
    int best[31] = {};
    auto r = hv::AddScore(10, hv::MyName, best, 1, 0);
    EXPECT_EQ(r->Name, "Rae");
    hv::Highscores.Clear();
}

}  // namespace
