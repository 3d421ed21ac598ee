#include "framework/name_entry.h"

#include <string>

#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "platform/platform.h"

namespace hv {

namespace {

bool EndKeysHeld() {
    return pf::KeyDown(pf::KEY_ESCAPE) || pf::MouseDown(1) || pf::KeyDown(pf::KEY_RETURN);
}

// The keys or the click that ended play (or the entry) must be let go first.
void WaitForRelease() {
    while (EndKeysHeld()) pf::Delay(1);
}

void Stripes() {
    float level = 25.0f;
    SetRot(-45);
    const int bound = JScrh;
    for (int i = 0; i <= bound; i += 10) {
        level += 1;
        if (level > 200) level = 200;
        SetCol(level, level, 0);
        if (i % 80 < 40) SetCol(0, level / 2, level);
        if (i % 80 == 0 || i % 80 == 40) {
            SetCol(level, level / 2, 0);
            level += 2;
        }
        pf::DrawRect(-100, static_cast<float>(3 * i), static_cast<float>(JScrw + 1800), 30);
    }
}

// The score file keeps a name as one field of single bytes between "|" marks, so
// only characters that can stand there are taken.
bool Storable(int c) { return c > 31 && c <= 255 && c != '|'; }

// The name with either cursor after it, built and measured again only when the
// name changes: a name read from the score file can be megabytes long.
struct ShownName {
    std::string text[2];
    pf::TextMeasure kept[2];
    const char* data = nullptr;
    size_t size = 0;
    int font = -1;

    // The name changes through typing here, or when a display set-up (Apply in
    // the overlay) loads the fonts afresh and reads the score file again.
    void Update(bool typed) {
        if (!typed && MyName.size() > pf::kLongText && font == Font[5] && data == MyName.data() &&
            size == MyName.size())
            return;
        static const char kCursor[2] = {'_', ' '};
        for (int i = 0; i < 2; ++i) {
            text[i] = MyName + kCursor[i];
            kept[i].Forget();
        }
        data = MyName.data();
        size = MyName.size();
        font = Font[5];
    }
};

}  // namespace

int GetPlayerName() {
    pf::FlushKeys();
    WaitForRelease();
    ShownName shown;
    for (;;) {
        pf::Cls();
        Stripes();
        ResetDraw();
        const int c = pf::GetChar();
        const bool added = Storable(c);
        if (added) MyName += static_cast<char>(c);
        const bool removed = pf::KeyHit(pf::KEY_BACKSPACE) != 0 && !MyName.empty();
        if (removed) MyName.pop_back();

        SetCol(0, 255, 0, 1);
        pf::SetImageFont(Font[6]);
        Text(JScrw / 2, JScrh / 2 - 100, "Enter Your Name", 1, 1);
        pf::SetImageFont(Font[5]);
        shown.Update(added || removed);
        const int blink = MMillisecs() % 600 < 300 ? 0 : 1;
        const std::string& line = shown.text[blink];
        // Centred on the name alone; widths add up glyph by glyph.
        const int w = pf::MeasureText(line, shown.kept[blink]).width - pf::TextWidth(line.substr(line.size() - 1));
        Text(JScrw / 2 - w / 2, JScrh / 2, line, 0, 1, shown.kept[blink]);

        const bool done = pf::KeyHit(pf::KEY_RETURN) != 0 || pf::MouseDown(1) || pf::KeyDown(pf::KEY_ESCAPE);
        fps(UseFPS, 0, 1);
        if (done) break;
    }
    pf::SeedRnd(MMillisecs());
    WaitForRelease();
    return 0;
}

}  // namespace hv
