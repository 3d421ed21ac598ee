// The three faces, copied from Debian's font packages under the names the game
// asks for. Each name lists the preferred file first; the later ones are
// fall-backs from the packages every build machine has.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "parts.h"

namespace hv::gen {
namespace {

struct Face {
    const char* target;
    std::vector<const char*> sources;
};

bool CopyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    std::ostringstream buf;
    buf << in.rdbuf();
    std::ofstream o(to, std::ios::binary | std::ios::trunc);
    o << buf.str();
    return bool(o);
}

}  // namespace

void MakeFonts(Out& out) {
    // The layouts fix positions and sizes, so the faces are chosen for their
    // metrics: narrow enough for the panels and buttons, short enough top to
    // bottom for lines set close together.
    const std::vector<Face> faces = {
        // Main face: condensed, so a credit line fits the 320-pixel panel and a tab
        // label its 64-pixel button (Roboto Condensed Bold).
        {"VARaredIduviz.ttf",
         {"/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"}},
        // Title face: narrow enough for "Thanks for Playing" at 72 px in the 640-pixel
        // quit window, beside its logo (Yanone Kaffeesatz Bold).
        {"Vanelight.ttf",
         {"/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Bold.otf",
          "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf"}},
        // Display face: capitals without descenders, so a level's name at 112 px
        // stays clear of its description 60 pixels lower (Bebas Neue Bold).
        {"Banneret Bold.ttf",
         {"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf",
          "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"}},
    };
    std::string* dest[] = {&out.mainFont, &out.titleFont, &out.displayFont};
    for (size_t i = 0; i < faces.size(); ++i) {
        const Face& f = faces[i];
        bool done = false;
        for (size_t k = 0; k < f.sources.size() && !done; ++k) {
            done = CopyFile(f.sources[k], out.common + f.target);
            if (done && k > 0)
                std::fprintf(stderr, "hopvane-gen: %s not installed, %s made from %s\n", f.sources[0], f.target,
                             f.sources[k]);
        }
        if (!done) {
            std::fprintf(stderr, "hopvane-gen: no font found for %s\n", f.target);
            out.ok = false;
        } else {
            ++out.written;
        }
        *dest[i] = out.common + f.target;
        SetFontFile(FontId(i), *dest[i]);
    }
}

}  // namespace hv::gen
