// "Setup.ini" of any content: read, written and read back gives the same settings.
#include <algorithm>
#include <iterator>

#include "../fuzz_support.h"
#include "framework/globals.h"
#include "framework/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Root();
    fuzz::Put("Files/Setup.ini", data, size);
    // Defaults first, so values the file leaves out come from the defaults in both reads and still
    // compare equal.
    hv::SetDefaults();
    hv::ReadIni();
    // std::copy writes all of Options and KeyV into these, so those arrays must not be longer than
    // 100 and 101.
    int options[100], keys[101];
    std::copy(std::begin(hv::Options), std::end(hv::Options), options);
    std::copy(std::begin(hv::KeyV), std::end(hv::KeyV), keys);
    hv::SaveIni();
    hv::SetDefaults();
    hv::ReadIni();
    fuzz::Check(std::equal(std::begin(options), std::end(options), hv::Options), "options survive a save");
    fuzz::Check(std::equal(std::begin(keys), std::end(keys), hv::KeyV), "keys survive a save");
    return 0;
}
