// The editor's one-line text field: a left press makes it the active field, which
// then takes typed characters, Backspace (Shift+Backspace empties) and Return.
#include "editor/editor.h"
#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "platform/input.h"
#include "platform/system.h"
#include "pointer.h"

namespace hv {

namespace {

constexpr size_t kMaxText = 255;
constexpr int kTitleField = 1;  // the only field that offers a random title

}  // namespace

std::string EditString(const std::string& label, std::string text, int x, int y, int width, int height, int field) {
    std::string& out = text;
    SetCol(255, 255, 255, 1);
    const bool inside = PointerInside(x, y, x + width, y + height);
    if (StringEdit == field && !inside && pf::MouseDown(1)) StringEdit = 0;
    if (inside && StringEdit != field) {
        SetCol(255, 125, 0, 1);
        if (pf::MouseDown(1) && CanBut == 0) {
            StringEdit = field;
            pf::FlushKeys();  // nothing typed before reaches the field
        }
        if (field == kTitleField && pf::MouseHit(2) != 0) out = GimmeATitle();
    }
    std::string cursor;
    if (StringEdit == field) {
        SetCol(255, 255, 0, 1);
        if (pf::MilliSecs() % 500 < 250) cursor = "_";
        // One byte a character in the level files: codes above 255 have no place there.
        const int c = pf::GetChar();
        if (c > 31 && c <= 255) out += static_cast<char>(c);
        if (pf::KeyHit(pf::KEY_BACKSPACE) != 0) {
            if (pf::KeyDown(pf::KEY_LSHIFT) || pf::KeyDown(pf::KEY_RSHIFT))
                out.clear();
            else if (!out.empty())
                out.pop_back();
        }
        if (out.size() > kMaxText) out.resize(kMaxText);
        if (pf::KeyHit(pf::KEY_RETURN) != 0) StringEdit = 0;
    }
    Text(x, y, ShownLine(label, out, x, y) + cursor);
    return text;
}

}  // namespace hv
