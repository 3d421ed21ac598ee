/*
 * Drives input through the headless backend: each test scripts events into numbered frames with
 * Script, ScriptKey and ScriptText, then reads them back through pf's polling calls. Events
 * scripted for frame 0 can be seen at once, and later frames arrive one per Flip. Hit counts and
 * typed characters are used up when they are read, while down states last until a release, a flush
 * or a suspend. The fixture opens an 800x600 display before each test and closes it after.
 */
#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override {
        h = &pf::UseHeadless();
        ASSERT_TRUE(pf::Graphics(800, 600));
    }
    void TearDown() override { pf::EndGraphics(); }
    pf::Headless* h = nullptr;
};

TEST_F(Input, PressesCountOnceAndReadingClears) {
    // A second KeyDown while the key is already held counts as a repeat and adds no hit.
    h->Script(0, {pf::InputKind::KeyDown, pf::KEY_A});
    h->Script(0, {pf::InputKind::KeyDown, pf::KEY_A});  // auto-repeat adds nothing
    h->Script(0, {pf::InputKind::KeyUp, pf::KEY_A});
    h->Script(0, {pf::InputKind::KeyDown, pf::KEY_A});
    EXPECT_TRUE(pf::KeyDown(pf::KEY_A));
    // Two separate up-to-down transitions give 2, and reading resets the count to 0.
    EXPECT_EQ(pf::KeyHit(pf::KEY_A), 2);
    EXPECT_EQ(pf::KeyHit(pf::KEY_A), 0);
    EXPECT_TRUE(pf::KeyDown(pf::KEY_A));  // asking consumes nothing
    // Codes below 0 or at 256 and above read as 0 or false.
    EXPECT_EQ(pf::KeyHit(-1), 0);
    EXPECT_EQ(pf::KeyHit(256), 0);
    EXPECT_FALSE(pf::KeyDown(1000));
}

TEST_F(Input, ScriptArrivesFrameByFrame) {
    // ScriptKey holds the key from frame 2 for 3 frames; it is sampled before each Flip, so the
    // samples at indices 2, 3 and 4 read down.
    h->ScriptKey(2, pf::KEY_ESCAPE, 3);
    std::vector<bool> down;
    for (int i = 0; i < 7; ++i) {
        down.push_back(pf::KeyDown(pf::KEY_ESCAPE));
        pf::Flip(0);
    }
    EXPECT_EQ(down, (std::vector<bool>{false, false, true, true, true, false, false}));
    // One press held across three frames still counts as a single hit.
    EXPECT_EQ(pf::KeyHit(pf::KEY_ESCAPE), 1);
}

TEST_F(Input, TypedCharactersQueueAndFlush) {
    h->ScriptText(0, "Hi");
    h->Script(0, {pf::InputKind::Char, 8});
    EXPECT_EQ(pf::GetChar(), 'H');
    EXPECT_EQ(pf::GetChar(), 'i');
    EXPECT_EQ(pf::GetChar(), 8);
    EXPECT_EQ(pf::GetChar(), 0);
    // The queue holds at most 256 characters.
    h->ScriptText(1, std::string(300, 'x'));
    h->ScriptKey(1, (pf::KEY_A + 1), 5);
    h->Script(1, {pf::InputKind::MouseDown, 1});
    pf::Flip(0);
    int n = 0;
    while (pf::GetChar()) ++n;
    EXPECT_EQ(n, 256);
    // Flushing clears keys and characters but never the mouse.
    h->ScriptText(2, "abc");
    pf::Flip(0);
    // The Flip first delivers frame 2's "abc", so FlushKeys has queued characters and a held key
    // to clear.
    pf::FlushKeys();
    EXPECT_EQ(pf::GetChar(), 0);
    EXPECT_FALSE(pf::KeyDown((pf::KEY_A + 1)));
    EXPECT_EQ(pf::KeyHit((pf::KEY_A + 1)), 0);
    EXPECT_TRUE(pf::MouseDown(1));
    EXPECT_EQ(pf::MouseHit(1), 1);
}

TEST_F(Input, WheelCountsWholeStepsAndRestartsOnDisplayOpen) {
    struct Step {
        float amount;
        int total;
    } steps[] = {{1, 1}, {0.2f, 2}, {-0.2f, 1}, {-3, -2}, {2.5f, 1}};
    int frame = 0;
    for (const auto& s : steps) {
        h->Script(frame, {pf::InputKind::Wheel, 0, s.amount});
        EXPECT_EQ(pf::MouseZ(), s.total) << s.amount;
        pf::Flip(0);
        ++frame;
    }
    pf::EndGraphics();
    ASSERT_TRUE(pf::Graphics(800, 600));
    // Reopening the display resets the wheel total to 0.
    EXPECT_EQ(pf::MouseZ(), 0);
}

TEST_F(Input, SuspendReleasesEverything) {
    h->ScriptKey(0, pf::KEY_LEFT, 100);
    h->Script(0, {pf::InputKind::MouseDown, 2});
    EXPECT_TRUE(pf::KeyDown(pf::KEY_LEFT));
    // A Suspend in frame 1 releases the key held for 100 frames and the held mouse button.
    h->Script(1, {pf::InputKind::Suspend});
    pf::Flip(0);
    EXPECT_FALSE(pf::KeyDown(pf::KEY_LEFT));
    EXPECT_FALSE(pf::MouseDown(2));
}

TEST_F(Input, QuitRequestAndPointer) {
    h->Script(0, {pf::InputKind::MouseMove, 0, 120.5f, 33});
    h->Script(0, {pf::InputKind::Quit});
    EXPECT_FLOAT_EQ(pf::MouseX(), 120.5f);
    EXPECT_FLOAT_EQ(pf::MouseY(), 33);
    // A quit request is reported once, and reading it clears it.
    EXPECT_TRUE(pf::AppTerminate());
    EXPECT_FALSE(pf::AppTerminate());
    // MoveMouse changes the reported position at once.
    pf::MoveMouse(400, 300);
    EXPECT_FLOAT_EQ(pf::MouseX(), 400);
    EXPECT_FLOAT_EQ(pf::MouseY(), 300);
}

// The clock is virtual: Delay adds exactly its milliseconds and each Flip adds 1, so t0+5 becomes
// t0+6.
TEST_F(Input, ClockMovesOnlyOnSleepAndFrameShows) {
    int32_t t0 = pf::MilliSecs();
    EXPECT_EQ(pf::MilliSecs(), t0);
    pf::Delay(5);
    EXPECT_EQ(pf::MilliSecs(), t0 + 5);
    pf::Flip(0);
    EXPECT_EQ(pf::MilliSecs(), t0 + 6);
    int stoppedAt = -1;
    // When onFrame returns false, Flip throws HeadlessStop carrying that frame number; returning f
    // < 3 stops the loop at 3.
    h->onFrame = [](int f) { return f < 3; };
    try {
        for (;;) pf::Flip(0);
    } catch (const pf::HeadlessStop& s) {
        stoppedAt = s.frame;
    }
    EXPECT_EQ(stoppedAt, 3);
}

TEST_F(Input, JoysticksReadScriptedState) {
    // Button 3, axis 1 and hat 0 are scripted on device 0; the Z axis is one the pad does not
    // report, so it reads 0.
    h->AddJoystick("Pad", 12, 0b000011, true);
    h->Script(0, {pf::InputKind::JoyButtonDown, 3, 0, 0, 0});
    h->Script(0, {pf::InputKind::JoyAxis, 1, -0.5f, 0, 0});
    h->Script(0, {pf::InputKind::JoyHat, 0, 0.25f, 0, 0});
    EXPECT_EQ(pf::JoyCount(), 1);
    EXPECT_EQ(pf::JoyName(0), "Pad");
    EXPECT_TRUE(pf::JoyDown(3, 0));
    EXPECT_EQ(pf::JoyHit(3, 0), 1);
    EXPECT_EQ(pf::JoyHit(3, 0), 0);
    EXPECT_FLOAT_EQ(pf::JoyY(0), -0.5f);
    EXPECT_FLOAT_EQ(pf::JoyZ(0), 0.0f);  // an axis the device lacks
    EXPECT_FLOAT_EQ(pf::JoyHat(0), 0.25f);
    // Device index 1 does not exist, so the button reads as up.
    EXPECT_FALSE(pf::JoyDown(3, 1));  // no such device
}

}  // namespace
