// The three level readers (play map, editor grid, thumbnail) on a pack of any content.
#include <algorithm>

#include "../fuzz_support.h"
#include "framework/globals.h"
#include "levels/hooks.h"
#include "levels/loader.h"
#include "levels/packs.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Runs once per process: fixes the screen size and swaps the level hooks for no-ops, so the
    // readers run without a live game.
    static const bool hooked = [] {
        fuzz::Root();
        hv::JScrw = 1280;
        hv::JScrh = 960;
        auto& h = hv::levelHooks;
        h.resetPlay = [](hv::PlayReset) {};
        h.addMover = [](int, int, int, int) {};
        h.resetPlayers = [](int, int) {};
        h.setCamera = [](float, float, float, float) {};
        h.viewZoom = [] { return 1.0f; };
        return true;
    }();
    (void)hooked;
    // With the index deleted, every scan works from the pack file alone rather than an index left
    // by an earlier run.
    pf::DeleteFile(hv::Paths.levels + "Available Levels.dat");
    fuzz::Put("Hopvane10_Levels/fuzz.lev", data, size);
    hv::GetLevs();
    hv::playlevel = hv::packs.Count() > 0 ? *hv::packs.begin() : nullptr;
    // Reads levels 1 to levels + 1, so at most four levels plus one past the end; with no pack
    // listed, levels 1 and 2. Level -1 below is out of range too.
    const int levels = hv::playlevel ? std::min(hv::playlevel->Levels, 4) : 1;
    for (int k = 1; k <= levels + 1; ++k) {
        hv::GetMap("fuzz.lev", k);
        hv::GetLevel("fuzz.lev", k);
        hv::GetThumb("fuzz.lev", k);
    }
    hv::GetMap("fuzz.lev", -1);
    hv::packs.Clear();
    hv::playlevel.reset();
    return 0;
}
