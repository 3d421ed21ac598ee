// SDL events pushed into the real backend's queue come out as the game's input:
// virtual-screen pointer, virtual-key codes, typed characters, buttons, wheel, quit.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

class GlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetBackend(pf::MakeSdlBackend());
        pf::ResetPlatform();
        if (!pf::Graphics(400, 300)) GTEST_SKIP() << "no display could open";
        pf::SetVirtualResolution(200, 150);
        pf::PollSystem();  // drop whatever the window system sent on opening
        pf::FlushKeys();
        pf::FlushMouse();
        while (pf::GetChar()) {
        }
        pf::AppTerminate();
    }
    void TearDown() override {
        pf::EndGraphics();
        pf::ResetPlatform();
    }
    static void Key(Uint32 type, SDL_Scancode sc, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = sc;
        SDL_PushEvent(&e);
    }
};

TEST_F(GlEvents, PointerAndButtonsReadInVirtualPixels) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 80;
    SDL_PushEvent(&e);
    EXPECT_NEAR(pf::MouseX(), 50, 1e-3);
    EXPECT_NEAR(pf::MouseY(), 40, 1e-3);

    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.state = SDL_PRESSED;
    e.button.x = 20;
    e.button.y = 30;
    SDL_PushEvent(&e);
    e.button.button = SDL_BUTTON_MIDDLE;
    SDL_PushEvent(&e);
    EXPECT_TRUE(pf::MouseDown(2));
    EXPECT_TRUE(pf::MouseDown(3));
    EXPECT_FALSE(pf::MouseDown(1));
    EXPECT_EQ(pf::MouseHit(2), 1);
    EXPECT_NEAR(pf::MouseX(), 10, 1e-3);
    EXPECT_NEAR(pf::MouseY(), 15, 1e-3);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    e.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(pf::MouseDown(2));
}

TEST_F(GlEvents, WheelCountsSteps) {
    int before = pf::MouseZ();
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 2;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
    e.wheel.y = 1;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // the device reports the other way round
    SDL_PushEvent(&e);
    EXPECT_EQ(pf::MouseZ(), before + 1);
}

// A fine scroll reports its amount only in the precise field until the steps add
// up; every event still moves the count by at least one.
TEST_F(GlEvents, FineScrollsMoveTheWheelCountByAStepEach) {
    struct Case {
        int y;
        float precise;
        Uint32 direction;
        int change;
    } cases[] = {
        {0, 0.25f, SDL_MOUSEWHEEL_NORMAL, 1},
        {0, -0.25f, SDL_MOUSEWHEEL_NORMAL, -1},
        {1, 1.5f, SDL_MOUSEWHEEL_NORMAL, 2},
        {0, 0.25f, SDL_MOUSEWHEEL_FLIPPED, -1},
        {-2, -2.0f, SDL_MOUSEWHEEL_NORMAL, -2},
    };
    for (const Case& c : cases) {
        const int before = pf::MouseZ();
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = c.y;
        e.wheel.preciseY = c.precise;
        e.wheel.direction = c.direction;
        SDL_PushEvent(&e);
        EXPECT_EQ(pf::MouseZ() - before, c.change) << c.precise;
    }
}

TEST_F(GlEvents, KeysGiveVirtualKeyCodesAndRepeatsAreNotPresses) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_A);
    Key(SDL_KEYDOWN, SDL_SCANCODE_A, true);
    Key(SDL_KEYDOWN, SDL_SCANCODE_A, true);
    EXPECT_TRUE(pf::KeyDown(65));
    EXPECT_EQ(pf::KeyHit(65), 1);
    Key(SDL_KEYUP, SDL_SCANCODE_A);
    EXPECT_FALSE(pf::KeyDown(65));
    Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
    Key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT);
    EXPECT_TRUE(pf::KeyDown(37));
    EXPECT_TRUE(pf::KeyDown(161));
}

TEST_F(GlEvents, TypedTextAndEditingKeysQueueCharacters) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "a\xc3\xa9\xe2\x82\xac!");  // a, e acute, euro sign, !
    SDL_PushEvent(&e);
    Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
    Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, true);  // held: types again
    Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    EXPECT_EQ(pf::GetChar(), 'a');
    EXPECT_EQ(pf::GetChar(), 233);
    EXPECT_EQ(pf::GetChar(), '!') << "characters beyond 255 are dropped";
    EXPECT_EQ(pf::GetChar(), 8);
    EXPECT_EQ(pf::GetChar(), 8);
    EXPECT_EQ(pf::GetChar(), 13);
    EXPECT_EQ(pf::GetChar(), 0);
}

TEST_F(GlEvents, FocusLossReleasesKeysAndQuitIsRequested) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    EXPECT_TRUE(pf::KeyDown(32));
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    EXPECT_FALSE(pf::KeyDown(32));
    EXPECT_FALSE(pf::AppTerminate());
    e = SDL_Event{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_TRUE(pf::AppTerminate());
}

// A closing terminal or session hangs up: a quit request like SIGTERM and
// SIGINT, which SDL turns into one, and taken once.
TEST_F(GlEvents, HangUpTerminateAndInterruptAreQuitRequests) {
    for (int sig : {SIGHUP, SIGTERM, SIGINT, SIGHUP}) {
        ASSERT_EQ(raise(sig), 0);
        EXPECT_TRUE(pf::AppTerminate()) << sig;
        EXPECT_FALSE(pf::AppTerminate()) << sig;
    }
}

}  // namespace
