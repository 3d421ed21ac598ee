// A whole run of the program on the headless backend, in a temporary data tree.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/frame.h"
#include "framework/globals.h"
#include "framework/scores.h"
#include "framework/startup.h"
#include "framework/title.h"
#include "platform/backend.h"
#include "platform/input.h"
#include "test_support.h"

namespace startuptest {

// Lines of a CR LF text (a missing final CR LF is reported).
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(text.substr(start, p - start));
    EXPECT_EQ(start, text.size()) << "text does not end with CR LF";
    return lines;
}

// Index of the first line equal to `line` at or after `from`, or -1.
inline int Find(const std::vector<std::string>& lines, const std::string& line, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i] == line) return static_cast<int>(i);
    return -1;
}

// The lines strictly between the first `first` and the next `last` after it.
inline std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& first,
                                        const std::string& last) {
    int a = Find(lines, first);
    if (a < 0) return {"<missing " + first + ">"};
    int b = Find(lines, last, static_cast<size_t>(a) + 1);
    if (b < 0) return {"<missing " + last + ">"};
    return std::vector<std::string>(lines.begin() + a + 1, lines.begin() + b);
}

// A minimal PCM WAV: 16-bit mono, a few silent frames.
inline std::string TinyWav() { return testing_support::PcmWav(std::vector<int16_t>(100, 0)); }

// Runs RunMain: the title gets Esc at its first frame, and the quit window gets
// `quitInput` (a key by default) as soon as it shows.
struct RunFixture : ::testing::Test {
    testing_support::TempTree tree;
    pf::Headless* h = nullptr;
    int titleFrame = -1;   // frames shown when the title began
    int32_t titleClock = -1;
    std::function<void()> atTitle;  // run as the title begins
    bool titleEntered = false;
    int quitAt = -1;  // frames shown once the quit window showed
    bool quitWindowSeen = false;
    std::string quitTitle;
    std::vector<pf::DrawCall> quitFrame;  // what the quit window showed
    bool pointerShownAtQuit = false;
    std::vector<pf::InputEvent> quitInput = {{pf::InputKind::KeyDown, pf::KEY_SPACE}};
    std::vector<pf::InputEvent> titleInput = {{pf::InputKind::KeyDown, pf::KEY_ESCAPE},
                                              {pf::InputKind::KeyUp, pf::KEY_ESCAPE}};

    void SetUp() override {
        hv::SetDataRoot(tree.Root());
        std::filesystem::create_directories(tree.Path("Files/117"));
        std::filesystem::create_directories(tree.Path("Files/Common"));
        hv::hooks = {};
        hv::packAccess = {};
        hv::Highscores.Clear();  // a run starts with what the score file holds
    }
    void TearDown() override {
        hv::hooks = {};
        hv::packAccess = {};
        hv::Highscores.Clear();
    }

    // flipMillis 1 makes every frame hold 60 fps (the whole speed test passes);
    // a large one makes the speed test fail at its first judged step.
    pf::Headless& Start(int flipMillis, std::vector<pf::DisplayMode> modes = {}) {
        pf::HeadlessOptions o;
        o.flipMillis = flipMillis;
        o.modes = std::move(modes);
        auto guarded = std::make_unique<testing_support::StallGuardBackend>(o);
        h = guarded.get();
        pf::SetBackend(std::move(guarded));
        pf::ResetPlatform();
        // No packs here: the title's entry asks for their count before anything else.
        titleEntered = false;
        hv::packAccess.count = [this] {
            if (!titleEntered) {
                titleEntered = true;
                if (atTitle) atTitle();
                titleFrame = h->Frames();
                titleClock = h->Clock();
            }
            return 0;
        };
        h->onFrame = [this](int f) {
            if (titleFrame >= 0 && !titleInput.empty()) {
                // The title reads keys held through a frame: a key let go is let go a frame later.
                for (const pf::InputEvent& ev : titleInput) h->Script(ev.kind == pf::InputKind::KeyUp ? f + 1 : f, ev);
                titleInput.clear();
            }
            if (!quitWindowSeen && h->width == 640 && h->height == 480 && h->depth == 0) {
                quitWindowSeen = true;
                quitAt = f;
                quitTitle = h->title;
                quitFrame = h->LastFrame();
                pointerShownAtQuit = h->pointer_;
                for (const pf::InputEvent& ev : quitInput) h->Script(f, ev);
            }
            return f < 2000;  // a run that never reaches the quit window stops here
        };
        return *h;
    }
    std::vector<std::string> Log() { return Lines(tree.Read("Files/Debug.txt")); }
};

}  // namespace startuptest
