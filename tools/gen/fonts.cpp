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
    const std::vector<Face> faces = {
        // Main face: rounded and friendly, yet readable at 14 px (Comfortaa Bold).
        {"VARaredIduviz.ttf",
         {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
        // Title face: bold and condensed (DejaVu Sans Condensed Bold).
        {"Vanelight.ttf",
         {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
          "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf"}},
        // Display face: heavy, for level titles at 112 px (Lato Black).
        {"Banneret Bold.ttf",
         {"/usr/share/fonts/truetype/lato/Lato-Black.ttf",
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
