/*
 * Saves the current display as a PNG named from the game name, date and time. SaveScreenshot grabs
 * the pixels before drawing and flipping a waiting message, so the message stays out of the
 * picture, then cleans the name with SFW and writes under Paths.files, logging each step.
 */
#include <string>

#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "framework/log.h"
#include "platform/platform.h"

namespace hv {

std::string SFW(const std::string& text) {
    // Among the dropped characters are the time's ':' and every '.', so only the appended
    // extension carries a dot.
    static const std::string unsafe = "#',`.\\/:|*?\"";
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (unsafe.find(ch) == std::string::npos) out += ch;
    return out;
}

void SaveScreenshot() {
    Debug("");
    Debug("\tScreenshot");
    Debug("\tGrabbing Screenshot");
    // The display's own pixels, whatever the virtual screen.
    pf::Pixmap picture = pf::GrabPixmap(0, 0, MyScrw, MyScrh);

    ResetDraw();
    pf::SetImageFont(Font[5]);
    Text(JScrw / 2, JScrh / 2 - 30, "Saving Screenshot", 1, 1);
    pf::SetImageFont(Font[6]);
    Text(JScrw / 2, JScrh / 2 + 30, "Sometimes, this takes a while!", 1, 1);
    pf::Flip(-1);

    std::string time = pf::CurrentTime();
    std::string date = pf::CurrentDate();
    std::string name = SFW(GameName1 + " " + GameName2 + " (Screenshot_" + date + "_" + time + ")") + ".png";
    Debug("\tSaving Screenshot : " + name);
    bool saved = pf::SavePixmapPNG(picture, Paths.files + name, 1);
    Debug("\tSaved Screenshot " + std::to_string(saved ? 1 : 0));
    Debug("");
    AddComment("Saved Screenshot", 1);
}

}  // namespace hv
