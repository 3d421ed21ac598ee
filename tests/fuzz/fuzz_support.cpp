/*
 * Builds one scratch data tree per process on the first Root call: a unique temporary folder, set
 * as the data root, with the game folders made and the headless backend chosen, removed again at
 * exit. Put writes inputs there through Root, and Check aborts so that a broken property counts as
 * a crash.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "framework/globals.h"
#include "platform/backend.h"

namespace fuzz {

namespace {
struct Tree {
    std::string root;
    Tree() {
        std::string base = std::filesystem::temp_directory_path().string() + "/hopvane-fuzz-XXXXXX";
        // mkdtemp fills in the XXXXXX of the buffer in place, hence the writable string; without a
        // folder no later write could land, so the run stops.
        if (!mkdtemp(base.data())) std::abort();
        root = base;
        hv::SetDataRoot(root);
        for (const std::string& d : {hv::Paths.files, hv::Paths.game, hv::Paths.game + "music/", hv::Paths.levels})
            std::filesystem::create_directories(d);
        pf::UseHeadless();
    }
    ~Tree() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};
}  // namespace

const std::string& Root() {
    // A function-local static: built on the first call and destroyed at normal exit, which removes
    // the tree.
    static Tree tree;
    return tree.root;
}

std::string Put(const std::string& rel, const uint8_t* data, size_t size) {
    const std::string path = Root() + "/" + rel;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    return path;
}

std::string Put(const std::string& rel, const std::string& text) {
    return Put(rel, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
