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
    std::string times;
    const std::pair<const char*, void (*)(Out&)> parts[] = {
        {"fonts", MakeFonts},         {"common", MakeCommon},       {"tiles", MakeTiles},
        {"ledgekid", MakeLedgekid},   {"sprites", MakeSprites},     {"interface", MakeInterface},
        {"sounds", MakeSounds},       {"samples", MakeMusicSamples},
    };
    for (const auto& [name, make] : parts) {
        auto t = std::chrono::steady_clock::now();
        make(out);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s%s %.1f", times.empty() ? "" : ", ", name,
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count());
        times += buf;
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("hopvane-gen: %d files in %.1f s (%s)\n", out.written, secs, times.c_str());
    return out.ok ? 0 : 1;
}
