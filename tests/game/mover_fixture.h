// Shared set-up of the mover and effect tests: an empty 40 x 40 map, one player,
// solid stand-in pictures (every pixel opaque, so pictures touch exactly where
// their squares overlap) and a frame that runs the movers and the effects as the
// play loop does after the player.
#pragma once
#include <cstdint>
#include <vector>

#include "game_fixture.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace gametest {

inline int SolidImage(int w, int h, int frames) {
    const int img = pf::CreateImage(w, h, frames);
    for (int f = 0; f < frames; ++f)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pf::WritePixel(img, f, x, y, 0xFFFFFFFFu);
    return img;
}

class MoverTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        using namespace hv;
        MakePlayer();
        std::fill(std::begin(Map), std::end(Map), 0);
        std::fill(std::begin(MapT), std::end(MapT), 0);
        MapW = MapH = 40;
        zoom = 1;
        scrx = scry = 0;
        stripes = 120;
        levang = 1;
        Options[11] = Options[12] = 100;  // a sound's channel volume is then its own volume
        sprites = SolidImage(64, 64, 64);
        Ledgekid = SolidImage(64, 64, 256);
        bg[1] = SolidImage(64, 64, 256);
        ball = pf::CreateImage(8, 8, 512);
        white = pf::CreateImage(16, 16);
        flame = pf::CreateImage(64, 64, 16);
        for (int n = 1; n <= 4; ++n) fluff[n] = pf::CreateImage(512, 512);
        for (int id : {14, 15}) sfx[id] = pf::LoadSound(tree.Path("Files/117/beep.wav"));
        // The player far from everything unless a test puts it somewhere.
        PutPlayer(30, 30);
        pf::SeedRnd(4660);
    }

    void Put(int x, int y, int code) { hv::Map[hv::MapIndex(x, y)] = code; }

    // The player's cell, and its screen place as the player phase notes it.
    void PutPlayer(int x, int y, int ox = 0, int oy = 0) {
        hv::pla->x = x;
        hv::pla->y = y;
        hv::pla->ox = ox;
        hv::pla->oy = oy;
        NotePlayer();
    }
    void NotePlayer() { hv::DrawPlayer(*hv::pla); }

    std::shared_ptr<hv::die> Add(int t, int x, int y, int d, int ox = 0, int oy = 0) {
        auto m = std::make_shared<hv::die>();
        m->t = t;
        m->x = x;
        m->y = y;
        m->d = d;
        m->ox = ox;
        m->oy = oy;
        if (t == hv::MoverFlame) m->alp = 1;
        hv::baddies.AddLast(m);
        return m;
    }

    // The movers and the effects of one frame, after the player has been drawn;
    // returns the frame's draw calls. Frame k (counted from 1) is the k-th call:
    // sounds it starts carry frame k.
    std::vector<pf::DrawCall> Frame() {
        Begin();
        hv::MoverPhase();
        hv::ParticlePhase();
        hv::FlamePhase();
        return h->Pending();
    }
    std::vector<pf::DrawCall> Movers() {
        Begin();
        hv::MoverPhase();
        return h->Pending();
    }
    void Begin() {
        pf::Flip(0);
        NotePlayer();
        hv::CLS3d(1);
    }
    int Sounds(int id) const { return Plays(hv::sfx[id]); }
    std::vector<pf::SoundPlay> SoundsOf(int id) const {
        std::vector<pf::SoundPlay> out;
        for (const auto& p : h->SoundPlays())
            if (p.sound == hv::sfx[id]) out.push_back(p);
        return out;
    }
};

}  // namespace gametest
