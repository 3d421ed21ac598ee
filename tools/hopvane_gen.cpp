// hopvane-gen <tree> <builddir>: writes every picture, sound, sample and font
// the game loads into <tree>/Files/Common/ and <tree>/Files/117/, and contact
// sheets of every picture into <builddir>/contact-sheets/. It only ever writes
// its own asset files: a player's settings, log, scores, screenshots and level
// packs are never touched. The output depends on nothing but the sources.
#include <chrono>
#include <cstdio>
#include <string>

#include "gen/parts.h"

int main(int argc, char** argv) {
    using namespace hv::gen;
    if (argc != 3) {
        std::fprintf(stderr, "usage: hopvane-gen <tree> <builddir>\n");
        return 2;
    }
    std::string tree = argv[1], build = argv[2];
    if (!tree.empty() && tree.back() != '/') tree += '/';
    if (!build.empty() && build.back() != '/') build += '/';
    Out out;
    out.common = tree + "Files/Common/";
    out.game = tree + "Files/117/";
    out.music = out.game + "music/";
    out.sheets = build + "contact-sheets/";
    for (const std::string* d : {&out.common, &out.game, &out.music, &out.sheets}) {
        if (!MakeDirs(*d)) {
            std::fprintf(stderr, "hopvane-gen: cannot create %s\n", d->c_str());
            return 1;
        }
    }
    auto t0 = std::chrono::steady_clock::now();
    MakeFonts(out);
    MakeCommon(out);
    MakeTiles(out);
    MakeLedgekid(out);
    MakeSprites(out);
    MakeInterface(out);
    MakeSounds(out);
    MakeMusicSamples(out);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("hopvane-gen: %d files in %.1f s\n", out.written, secs);
    return out.ok ? 0 : 1;
}
