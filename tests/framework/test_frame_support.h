// Shared set-up for the per-frame service tests: a fresh headless platform and the
// framework's state back to what start-up leaves.
#pragma once
#include <algorithm>
#include <iterator>

#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "framework/input_codes.h"
#include "framework/overlay.h"
#include "framework/sound.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "test_support.h"

namespace frametest {

// The data tree the frame tests run in: Tab and the overlay's Apply write the
// settings file, and Apply's display set-up looks for its pictures and fonts.
inline testing_support::TempTree& FrameTree() {
    static testing_support::TempTree tree;
    return tree;
}

inline void ResetFramework() {
    using namespace hv;
    std::fill(std::begin(Options), std::end(Options), 0);
    Options[5] = 1024;
    Options[6] = 768;
    Options[11] = Options[12] = Options[13] = 50;
    std::fill(std::begin(KeyV), std::end(KeyV), 0);
    const int defaults[][2] = {{0, 38},  {3, 37},  {5, 39},  {8, 40},  {10, 90}, {11, 88}, {12, 67}, {13, 86}, {20, 87},
                               {23, 65}, {25, 68}, {28, 83}, {30, 90}, {31, 88}, {32, 81}, {33, 69}, {50, 82}};
    for (const auto& d : defaults) KeyV[d[0]] = d[1];
    std::fill(std::begin(DrawMax), std::end(DrawMax), 0);
    DrawMax[1] = DrawMax[2] = 50000;
    DrawMax[3] = 50000;
    std::fill(std::begin(DrawCount), std::end(DrawCount), 0);
    std::fill(std::begin(sfx), std::end(sfx), 0);
    std::fill(std::begin(Channel), std::end(Channel), 0);
    std::fill(std::begin(ChannelVol), std::end(ChannelVol), 1.0f);
    std::fill(std::begin(Font), std::end(Font), 0);
    MusicChannel = 0;
    LChan = 20;
    InGame = EditMode = DidComplete = OptionScreen = SkipDraw = 0;
    optin = -300;
    DebugMode = 0;
    frameavg = FramesPerSec = Frametook = 0;
    MouseHitRaw1 = MousehitRaw2 = 0;
    mx = my = wx = wy = 0;
    mh1 = mh2 = 0;
    JScrw = 1280;
    JScrh = 960;
    MyScrw = 1024;
    MyScrh = 768;
    MostResses = 0;
    AuxDrivers.clear();
    CommonIcons = CommonIconsF = 0;
    UseFPS = 60;
    GameName = "#117 : Hopvane 2010 edition";
    comments.Clear();
    scoreget.Clear();
    scrx = scry = 0;
    score = 0;
    StickCount = 0;
    std::fill(std::begin(StickOn), std::end(StickOn), 0);
    std::fill(std::begin(StickHat), std::end(StickHat), 0);
    hooks = Hooks{};
    FrameTree().Write("Files/117/readme.txt", "");
    FrameTree().Write("Files/Common/readme.txt", "");
    SetDataRoot(FrameTree().Root());
    LastFrame = pf::MilliSecs();
}

// The icon sheet: 64 frames of 16 by 16, handles at the centre.
inline void MakeIcons() {
    pf::AutoMidHandle(true);
    hv::CommonIcons = pf::CreateImage(16, 16, 64);
    hv::CommonIconsF = pf::CreateImage(16, 16, 64);
    pf::MidHandleImage(hv::CommonIcons);
    pf::MidHandleImage(hv::CommonIconsF);
}

inline pf::Headless& Fresh(pf::HeadlessOptions opt = {}) {
    pf::Headless& h = pf::UseHeadless(std::move(opt));
    ResetFramework();
    return h;
}

inline void MoveMouseTo(pf::Headless& h, int frame, float x, float y) {
    pf::InputEvent ev{pf::InputKind::MouseMove};
    ev.x = x;
    ev.y = y;
    h.Script(frame, ev);
}

inline void Event(pf::Headless& h, int frame, pf::InputKind kind, int code = 0) {
    pf::InputEvent ev{kind};
    ev.code = code;
    h.Script(frame, ev);
}

// Draw calls of a list whose text is exactly `text`.
inline std::vector<pf::DrawCall> TextCalls(const std::vector<pf::DrawCall>& calls, const std::string& text) {
    std::vector<pf::DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == pf::DrawKind::Text && c.text == text) out.push_back(c);
    return out;
}

}  // namespace frametest
