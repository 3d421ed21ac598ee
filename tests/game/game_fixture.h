// Shared set-up of the gameplay tests: a headless platform, a temporary data tree
// for fixture packs, the framework's state as start-up leaves it, stand-in images
// and sounds, and the game's hooks.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "framework/scores.h"
#include "framework/settings.h"
#include "framework/title.h"
#include "framework/sound.h"
#include "cells/cells.h"
#include "game/actions.h"
#include "game/map.h"
#include "game/phases.h"
#include "game/play.h"
#include "game/records.h"
#include "game/resets.h"
#include "game/state.h"
#include "game/view.h"
#include "levels/hooks.h"
#include "levels/packing.h"
#include "levels/packs.h"
#include "levels/tiles.h"
#include "music/music.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "packs.h"
#include "test_support.h"

namespace gametest {

// A mono 16-bit WAV, enough for the sound layer to give a handle.
inline std::string Wav(int samples) { return testing_support::BeepWav(samples); }

using testing_support::FixtureLevel;
using testing_support::PackedRows;

// A pack file of playable levels named "Level 1", "Level 2", ...
inline std::string PackFile(const std::string& name, const std::vector<FixtureLevel>& levels) {
    testing_support::FixturePack pack;
    pack.name = name;
    pack.levels = levels;
    return testing_support::PackText(pack);
}

// What the name entry at the end of a game met.
struct NameEntries {
    int asked = 0;                          // name entries begun
    int recordsBefore = -1;                 // score records when the last one began
    std::vector<pf::DrawCall> shownBefore;  // the frame on screen when it began
    bool pressReturn = true;                // false: the test answers the entry itself
};

// A backend that answers the name entry: it notes each one as it begins and
// presses Return, so the player's name stays as it was.
template <class B>
class NameAnswering : public B {
public:
    NameEntries* names = nullptr;
    void Show(int sync) override {
        bool entry = false;
        for (const auto& c : this->Pending())
            if (c.kind == pf::DrawKind::Text && c.text == "Enter Your Name") entry = true;
        if (entry && !inEntry_ && names) {
            ++names->asked;
            names->recordsBefore = hv::Highscores.Count();
            names->shownBefore = this->LastFrame();
        }
        if (entry && !inEntry_ && names && names->pressReturn) {
            this->Script(this->Frames() + 1, {pf::InputKind::KeyDown, pf::KEY_RETURN});
            this->Script(this->Frames() + 1, {pf::InputKind::KeyUp, pf::KEY_RETURN});
        }
        inEntry_ = entry;
        B::Show(sync);
    }

private:
    bool inEntry_ = false;
};

class GameTest : public ::testing::Test {
protected:
    testing_support::TempTree tree;
    pf::Headless* h = nullptr;
    NameEntries names;
    int songs = 0;
    int sndLanding = 0, sndDoor = 0;

    void SetUp() override {
        UseBackend<pf::Headless>();
    }

    // Plays on a backend of the test's own (installed fresh, with the platform
    // reset), which answers the name entry.
    template <class B>
    B& UseBackend() {
        auto b = std::make_unique<NameAnswering<B>>();
        b->names = &names;
        B& ref = *b;
        pf::SetBackend(std::move(b));
        pf::ResetPlatform();
        h = &ref;
        Init();
        return ref;
    }

    void Init() {
        using namespace hv;
        SetDefaults();
        std::fill(std::begin(DrawMax), std::end(DrawMax), 0);
        DrawMax[1] = DrawMax[2] = DrawMax[3] = 1000000;
        std::fill(std::begin(DrawCount), std::end(DrawCount), 0);
        std::fill(std::begin(sfx), std::end(sfx), 0);
        // The platform was reset: channels of earlier tests are gone.
        std::fill(std::begin(Channel), std::end(Channel), 0);
        LChan = 0;
        std::fill(std::begin(Font), std::end(Font), 0);
        MusicChannel = 0;
        tune = 0;
        InGame = EditMode = DidComplete = OptionScreen = SkipDraw = 0;
        JScrw = MyScrw = 1280;
        JScrh = MyScrh = 960;
        UseFPS = 60;
        comments.Clear();
        scoreget.Clear();
        scrx = scry = 0;
        score = 0;
        MyName = "Player";
        hooks = Hooks{};
        LastFrame = pf::MilliSecs();

        SetDataRoot(tree.Root());
        InitMapTables();
        GetBits();
        packs.Clear();
        playlevel.reset();
        LevelZoom = 0;
        LevelBGUse = 1;

        pf::AutoMidHandle(true);
        for (int n = 1; n <= 3; ++n) bg[n] = pf::CreateImage(64, 64, 256);
        for (int n = 1; n <= 3; ++n) Back[n] = pf::CreateImage(512, 512);
        swirl = pf::CreateImage(64, 64);
        astar = pf::CreateImage(32, 32);
        Ledgekid = pf::CreateImage(64, 64, 256);

        tree.Write("Files/117/beep.wav", Wav(2205));
        for (int id : {6, 7, 9, 10, 19}) sfx[id] = pf::LoadSound(tree.Path("Files/117/beep.wav"));
        sndLanding = sfx[7];
        sndDoor = sfx[10];

        levelHooks = LevelHooks{};
        InstallGameHooks();
        // Every play map load ends by starting a new song; the tree holds no
        // song rules, so none plays and the generator is left as the load left it.
        levelHooks.resetPlay = [this, reset = levelHooks.resetPlay](PlayReset what) {
            if (what == PlayReset::LevelLoad) ++songs;
            reset(what);
        };
        MusicOn();
        Highscores.Clear();
        starterfor10 = 1;
        GameFile = "";
        Mybadges = 0;

        players.Clear();
        baddies.Clear();
        particles.Clear();
        flames.Clear();
        stars.Clear();
        pla.reset();
        ResetForLevel();
        ResetForGame();
        zoom = 1;
        aimx = aimy = 0;
        MapW = MapH = 20;
    }

    void TearDown() override {
        hv::QVZM_Playing = 0;
        hv::levelHooks = hv::LevelHooks{};
        hv::Highscores.Clear();
        hv::hooks = hv::Hooks{};
        hv::playlevel.reset();
        hv::packs.Clear();
        hv::pla.reset();
        hv::players.Clear();
    }

    // Writes the pack, scans the levels folder and chooses the pack.
    void UsePack(const std::string& file, const std::vector<FixtureLevel>& levels) {
        tree.Write("Hopvane10_Levels/" + file, PackFile("Fixture", levels));
        hv::GetLevs();
        for (const auto& p : hv::packs)
            if (p->filename == file) hv::playlevel = p;
        ASSERT_TRUE(hv::playlevel) << "pack not found";
        hv::GameFile = file;
    }

    // The one player record of a game, as PlayGame makes it.
    void MakePlayer() {
        hv::pla = std::make_shared<hv::yer>();
        hv::pla->cont = 1;
        hv::pla->lives = 3;
        hv::players.AddLast(hv::pla);
    }

    // A song as a level leaves it playing; a music stop ends it.
    static void MusicOn() { hv::QVZM_Playing = 1; }
    static bool MusicStopped() { return hv::QVZM_Playing == 0; }

    // The score records, best first.
    static std::vector<std::shared_ptr<hv::Scores>> Records() { return hv::Highscores.ToVector(); }

    int Plays(int sound) const {
        int n = 0;
        for (const auto& p : h->SoundPlays())
            if (p.sound == sound) ++n;
        return n;
    }
};

// Image draws of one image in a list of draw calls.
inline std::vector<pf::DrawCall> ImageDraws(const std::vector<pf::DrawCall>& calls, int image) {
    std::vector<pf::DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == pf::DrawKind::Image && c.image == image) out.push_back(c);
    return out;
}

inline std::vector<pf::DrawCall> TextDraws(const std::vector<pf::DrawCall>& calls, const std::string& text) {
    std::vector<pf::DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == pf::DrawKind::Text && c.text == text) out.push_back(c);
    return out;
}

// The top-left corner that drawimg was given (images carry mid handles).
inline float Left(const pf::DrawCall& c) { return c.x - c.w * c.scaleX / 2; }
inline float Top(const pf::DrawCall& c) { return c.y - c.h * c.scaleY / 2; }

}  // namespace gametest
