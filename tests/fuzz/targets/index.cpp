// The pack index of any content, merged by the scan with two known packs.
#include "../fuzz_support.h"
#include "framework/globals.h"
#include "framework/scores.h"
#include "levels/packs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The two packs are written once per process; each run only replaces the index file, so the
    // scan always meets the same two packs beside arbitrary index content.
    static const bool packs = [] {
        fuzz::Root();
        const std::string level = "[Level]\r\n\tName = L\r\n\t[DataCMP]\r\nA2A|A2A|I1\r\n";
        fuzz::Put("Hopvane10_Levels/a.lev", "Name = Fixture\r\n" + level);
        fuzz::Put("Hopvane10_Levels/b.lev", "Name = Other\r\n" + level + level);
        return true;
    }();
    (void)packs;
    fuzz::Put("Hopvane10_Levels/Available Levels.dat", data, size);
    hv::GetLevs();
    fuzz::Check(hv::packs.Count() == 2, "both packs listed");
    for (const auto& p : hv::packs) fuzz::Check(p->GameMode >= 1, "every pack has an id");
    // Each pack's GameMode id is compared with the first pack's; with exactly two packs this
    // covers the only pair.
    const auto first = *hv::packs.begin();
    for (const auto& p : hv::packs) fuzz::Check(p == first || p->GameMode != first->GameMode, "ids differ");
    hv::SavePoints();
    hv::packs.Clear();
    hv::playlevel.reset();
    // Clearing packs, the play level and scores keeps runs from seeing each other's state.
    hv::Highscores.Clear();
    return 0;
}
