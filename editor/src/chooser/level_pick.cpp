// The pack and level chooser that Save, Finish and Load open: the packs on the
// left, the chosen pack's levels and "New Level" on the right, a thumbnail of the
// chosen level, Up and Down to move it within its pack, and a bottom button that
// takes the choice (after "Really Save?" when saving).
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "editor/editor.h"
#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "game/play.h"
#include "levels/packs.h"
#include "levels/writer.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "pointer.h"
#include "steps.h"

namespace hv {

namespace {

constexpr int kPitch = 72;  // rows of 64 pixels, 72 apart
// Frames of the entry sheet.
constexpr int kChosenRow = 0, kPlainRow = 1, kButton = 2, kHoveredRow = 3, kButtonShadow = 0, kHoveredButton = 1;

struct Chooser {
    std::string label;
    std::vector<std::shared_ptr<ck>> list;
    int pack = 1;   // from 1; 0 only with no packs
    int level = 1;  // from 1; the pack's Levels + 1 is "New Level"
    int packScroll = -1200, levelScroll = 3200;
    int wheelWas = 0;
    int result = 0;
    // Measures of the listed records' long texts (a pack's names can be megabytes
    // long), kept while the list holds the same records: their texts never change.
    std::unordered_map<const std::string*, pf::TextMeasure> kept;

    void Take(std::vector<std::shared_ptr<ck>> records) {
        list = std::move(records);
        kept.clear();
    }

    int PackPosition(const std::string& file) const {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->filename == file) return static_cast<int>(i) + 1;
        return 1;
    }
    ck* Chosen() const {
        return pack >= 1 && pack <= static_cast<int>(list.size()) ? list[static_cast<size_t>(pack - 1)].get()
                                                                   : nullptr;
    }
};

// A line of an entry centred on x.
void Line(Chooser& c, int x, int y, const std::string& text) {
    if (text.size() > pf::kLongText) Text(x, y, text, 1, 0, c.kept[&text]);
    else Text(x, y, text, 1, 0);
}

// One entry: its image by state and two lines of text centred on textX.
void Entry(Chooser& c, int x, int y, int textX, bool chosen, bool hovered, const std::string& top,
           const std::string& bottom) {
    SetCol(255, 255, 255, 1);
    drawimg(recters, x, y, chosen ? kChosenRow : hovered ? kHoveredRow : kPlainRow, 1);
    pf::SetImageFont(Font[4]);
    if (chosen || hovered)
        SetCol(0, 0, 0, 1);
    else
        SetCol(255, 255, 255, 1);
    Line(c, textX, y + 6, top);
    if (!bottom.empty()) Line(c, textX, y + 36, bottom);
}

void Ease(Chooser& c) {
    const int packAim = kPitch * c.pack, levelAim = kPitch * c.level;
    c.packScroll = static_cast<int>(c.packScroll - (c.packScroll - packAim) / 12.0);
    if (std::abs(c.packScroll - packAim) < 4) c.packScroll = packAim;
    c.levelScroll = c.levelScroll - (c.levelScroll - levelAim) / 12;
    if (std::abs(c.levelScroll - levelAim) < 4) c.levelScroll = levelAim;
}

void PackColumn(Chooser& c, int cx, int cy) {
    for (int k = 1; k <= static_cast<int>(c.list.size()); ++k) {
        const int y = kPitch * k - c.packScroll + cy;
        const bool hovered = PointerInside(cx - 660, y, cx - 20, y + 64);
        if (hovered && mh1 != 0) c.pack = k;
        const ck& p = *c.list[static_cast<size_t>(k - 1)];
        Entry(c, cx - 660, y, cx - 340, k == c.pack, hovered, p.filename, p.Name);
        if (k == c.pack) LastFile = p.filename;
    }
}

// The move rescans the packs whatever its outcome, so the rest of the frame works
// on the new records, and finds its pack again by file name.
void Move(Chooser& c, int dir) {
    const bool moved = MoveLevel(LastFile, LastLevel, dir) == 0;
    if (!moved && !WriteFailure().empty()) Notice(WriteFailure());
    c.Take(packs.ToVector());
    c.pack = c.list.empty() ? 0 : c.PackPosition(LastFile);
    if (moved) LastLevel = c.level += dir;
}

// Up and Down move the chosen level within its pack. Each hit is taken whether or
// not it can act; a refused or failed move leaves the pack and the choice alone.
void MoveKeys(Chooser& c) {
    if (pf::KeyHit(pf::KEY_UP) != 0 && LastLevel >= 2) Move(c, -1);
    const ck* p = c.Chosen();
    if (pf::KeyHit(pf::KEY_DOWN) != 0 && p && LastLevel < p->Levels) Move(c, 1);
}

void LevelColumn(Chooser& c, int cx, int cy) {
    if (!c.Chosen()) return;
    for (int m = 1; c.Chosen() && m <= c.Chosen()->Levels + 1; ++m) {
        const ck& p = *c.Chosen();
        const bool newLevel = m == p.Levels + 1;
        const int y = kPitch * m - c.levelScroll + cy;
        const bool hovered = PointerInside(cx + 20, y, cx + 660, y + 64) && (newLevel || my < static_cast<float>(JScrh - 80));
        if (hovered && mh1 != 0) c.level = m;
        if (newLevel) {
            Entry(c, cx + 20, y, cx + 340, m == c.level, hovered, "New Level", "");
            if (m == c.level) LastLevel = m;
            break;
        }
        Entry(c, cx + 20, y, cx + 340, m == c.level, hovered, p.LevNameAt(m), p.LevDescAt(m));
        if (m == c.level) {
            LastLevel = m;
            MoveKeys(c);
        }
    }
}

void Thumbnail(const Chooser& c, int cx) {
    SetCol(255, 125, 0, 1);
    pf::DrawRect(static_cast<float>(cx - 132), 0, 264, 264);
    SetCol(0, 40, 80, 1);
    pf::DrawRect(static_cast<float>(cx - 130), 2, 260, 260);
    SetCol(255, 255, 255, 1);
    const ck* p = c.Chosen();
    if (!p || c.level > p->Levels) return;
    MakeThumbnail();
    // The image has a mid handle; drawimg places it by its corner.
    drawimg(LevelThumb, cx - 130, 2, 0, 1);
}

void Wheel(Chooser& c, int cx) {
    const int wheel = pf::MouseZ();
    const int step = wheel > c.wheelWas ? -1 : wheel < c.wheelWas ? 1 : 0;
    if (mx < static_cast<float>(cx)) c.pack += step;
    if (mx > static_cast<float>(cx)) c.level += step;
    c.pack = std::max(c.pack, 1);
    c.pack = std::min(c.pack, static_cast<int>(c.list.size()));
    c.level = std::max(c.level, 1);
    if (const ck* p = c.Chosen()) c.level = std::min(c.level, p->Levels + 1);
}

void BottomButton(Chooser& c, int cx) {
    const int h = JScrh;
    const bool hovered = PointerInside(cx - 128, h - 80, cx + 128, h - 16);
    // With no pack there is nothing to save into or load from.
    if (hovered && mh1 != 0 && !c.list.empty()) {
        if (c.label == "Save") {
            if (YesNo() == 1) c.result = 1;
        } else if (c.label == "Load") {
            c.result = 1;
        }
    }
    // The entry sheet squeezed to 256 x 64, over a shadow.
    SetSize(0.4f, 1);
    SetCol(0, 0, 0, 0.5f);
    drawimg(recters, cx - 124, h - 76, kButtonShadow, 1);
    SetCol(255, 255, 255, 1);
    drawimg(recters, cx - 128, h - 80, hovered ? kHoveredButton : kButton, 1);
    pf::SetImageFont(Font[5]);
    SetSize(1, 1);
    Text(cx, h - 48, c.label, 1, 1);
}

}  // namespace

int LevelPick(const std::string& label) {
    pf::FlushKeys();
    Chooser c;
    c.label = label;
    c.Take(packs.ToVector());
    c.pack = c.list.empty() ? 0 : c.PackPosition(LastFile);
    c.level = std::max(LastLevel, 1);
    c.wheelWas = pf::MouseZ();
    while (c.result == 0) {
        const int cx = JScrw / 2, cy = JScrh / 2;
        CLS3d(1);
        ResetDraw();
        SetCol(80, 80, 80, 0.5f);
        pf::DrawRect(0, 0, static_cast<float>(cx), static_cast<float>(JScrh));
        Ease(c);
        PackColumn(c, cx, cy);
        LevelColumn(c, cx, cy);
        Thumbnail(c, cx);
        pf::SetImageFont(Font[5]);
        SetCol(255, 255, 255, 1);
        Text(2, 2, "File", 0, 0);
        Text(JScrw - 2, 2, "Level", 2, 0);
        Wheel(c, cx);
        BottomButton(c, cx);
        DrawNotice(JScrh - 88);  // above the bottom button
        c.wheelWas = pf::MouseZ();
        fps(UseFPS, 0, 1);
        if (pf::KeyDown(pf::KEY_ESCAPE)) c.result = 99;
    }
    while (pf::KeyDown(pf::KEY_ESCAPE)) pf::Delay(1);
    return c.result;
}

}  // namespace hv
