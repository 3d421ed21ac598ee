// Shared set-up of the HUD tests: the intro, status bar and tutorial pictures
// and sounds, packs whose levels carry their own texts, one-frame captures of
// the HUD steps run on their own, and a few readers of recorded draws.
#pragma once
#include <string>
#include <vector>

#include "framework/input_codes.h"
#include "game_fixture.h"

namespace hudtest {

using namespace hv;

constexpr int SndIntroIn = 23, SndIntroOut = 24, SndJetpackOn = 26, SndUnlocked = 29;

struct HudLevel {
    std::vector<std::string> rows;
    std::string name, desc, author;
    int timer = NoTime;
};

// A room with the start at the left; nothing in it moves or kills.
inline const std::vector<std::string> kRoom = {
    "0000000",
    "0S00000",
    "2222222",
};

inline std::string HudPack(const std::vector<HudLevel>& levels) {
    testing_support::FixturePack pack;
    pack.name = "HUD";
    for (const auto& l : levels) {
        testing_support::FixtureLevel f;
        f.rows = l.rows;
        f.name = l.name;
        f.description = l.desc;
        f.author = l.author;
        f.timer = l.timer;
        pack.levels.push_back(f);
    }
    return testing_support::PackText(pack);
}

// The centre a text was aligned on (alignment 1) and the top it hangs from.
inline int CentreX(const pf::DrawCall& c) { return static_cast<int>(c.x) + static_cast<int>(c.w) / 2; }
inline int MiddleY(const pf::DrawCall& c) { return static_cast<int>(c.y) + static_cast<int>(c.h) / 2; }
inline int RightX(const pf::DrawCall& c) { return static_cast<int>(c.x) + static_cast<int>(c.w); }

inline std::vector<pf::DrawCall> Kind(const std::vector<pf::DrawCall>& calls, pf::DrawKind k) {
    std::vector<pf::DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == k) out.push_back(c);
    return out;
}

inline std::vector<std::string> Texts(const std::vector<pf::DrawCall>& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.kind == pf::DrawKind::Text) out.push_back(c.text);
    return out;
}

class HudTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        strip = pf::CreateImage(512, 16, 4);
        starburst = pf::CreateImage(256, 256);
        recters = pf::CreateImage(640, 64, 4);
        for (int id : {SndIntroIn, SndIntroOut, SndJetpackOn, SndUnlocked})
            sfx[id] = pf::LoadSound(tree.Path("Files/117/beep.wav"));
    }

    void UseHudPack(const std::string& file, const std::vector<HudLevel>& levels) {
        tree.Write("Hopvane10_Levels/" + file, HudPack(levels));
        GetLevs();
        for (const auto& p : packs)
            if (p->filename == file) playlevel = p;
        ASSERT_TRUE(playlevel) << "pack not found";
        GameFile = file;
    }

    // The draws of one HUD step run on its own, as one shown frame.
    template <class Step>
    std::vector<pf::DrawCall> Capture(Step step) {
        step();
        pf::Flip(0);
        return h->LastFrame();
    }

    // Sound starts, by frame shown, of one effect.
    std::vector<int> SoundFrames(int id) const {
        std::vector<int> out;
        for (const auto& p : h->SoundPlays())
            if (p.sound == sfx[id]) out.push_back(p.frame);
        return out;
    }
};

}  // namespace hudtest
