// The pack scan over one pack file of any content.
#include "../fuzz_support.h"
#include "framework/globals.h"
#include "levels/packs.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Root();
    // Without the index, the scan must list this one pack from the file alone and never report a
    // negative level count, whatever the bytes.
    pf::DeleteFile(hv::Paths.levels + "Available Levels.dat");
    fuzz::Put("Hopvane10_Levels/fuzz.lev", data, size);
    hv::GetLevs();
    fuzz::Check(hv::packs.Count() == 1, "the scan lists the pack");
    for (const auto& p : hv::packs) fuzz::Check(p->Levels >= 0 && p->RealLevels >= 0, "level counts");
    hv::packs.Clear();
    hv::playlevel.reset();
    return 0;
}
