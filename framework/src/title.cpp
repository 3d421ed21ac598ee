#include "framework/title.h"

#include <algorithm>

#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "framework/input_codes.h"
#include "framework/overlay.h"
#include "framework/scores.h"
#include "framework/sound.h"
#include "platform/platform.h"

namespace hv {

PackAccess packAccess;
TitleArt titleArt;
int starterfor10 = 1;
std::string GameFile;

namespace {

int Art(const std::function<int()>& f) { return f ? f() : 0; }

int PackCount() { return packAccess.count ? packAccess.count() : 0; }

bool Choose(int position) { return packAccess.choose ? packAccess.choose(position) : false; }

// The chosen pack into t.pack. Its texts are copied, and measured, again only
// when another record is chosen.
bool ChosenPack(TitleState& t) {
    const std::shared_ptr<const void> was = t.pack.record;
    if (!was) t.pack = PackSummary{};
    const bool have = packAccess.chosen && packAccess.chosen(t.pack);
    if (!have) t.pack = PackSummary{};
    if (!t.pack.record || t.pack.record != was) t.packTexts = {};
    return have;
}

// The chosen pack as the screen shows it. With no playable level in any pack
// there is nothing to show or play: the panels stay empty.
const PackSummary* ShownPack(TitleState& t) {
    if (!ChosenPack(t)) return nullptr;
    const int total = packAccess.totalLevels ? packAccess.totalLevels() : 0;
    return total > 0 ? &t.pack : nullptr;
}

void StopTitleMusic() {
    if (MusicChannel != 0 && pf::ChannelPlaying(MusicChannel)) {
        pf::StopChannel(MusicChannel);
        MusicChannel = 0;
    }
}

// Diagonal stripes drifting upwards over the whole screen.
void Backdrop(TitleState& t) {
    t.scroll += 0.3f;
    if (t.scroll > 80) t.scroll -= 80;
    float shade = 25 - t.scroll / 6;
    SetRot(-45);
    const int bound = JScrh + 80;
    for (int f = 0; f <= bound; f += 10) {
        shade += 1;
        if (shade > 200) shade = 200;
        const int phase = f % 80;
        if (phase == 0 || phase == 40) SetCol(shade, shade / 2, 0);
        else if (phase < 40) SetCol(0, shade / 2, shade);
        else SetCol(shade, shade, 0);
        if (phase == 0 || phase == 40) shade += 2;
        pf::DrawRect(-100, (static_cast<float>(f) - t.scroll) * 3, static_cast<float>(JScrw + 1800), 30);
    }
    ResetDraw();
}

// The credits panel sliding in from the left; drawn in the font fps left (slot 3).
void CreditsPanel(const TitleState& t) {
    int W = 320, k = 10;
    if (MyScrw < 900) {
        W = 416;
        k = 13;
    }
    const int offset = W - t.slide * k;
    SetCol(0, 0, 0, 0.6f);
    pf::DrawRect(static_cast<float>(10 - offset), static_cast<float>(JScrh - 600), static_cast<float>(W), 592);
    SetCol(255, 255, 255, 1);
    const int last = std::clamp(credits, 0, 99);
    for (int n = 1; n <= last; ++n) Text(W / 2 + 5 - offset, JScrh - 598 + (n - 1) * 20, Credit[n], 1, 0);
}

void Hints() {
    if (Options[OptWidth] == 800 && MMillisecs() % 800 < 400) SetCol(255, 255, 0, 1);
    const int total = packAccess.totalLevels ? packAccess.totalLevels() : 0;
    Text(4, 4, "Hit [Tab] for settings", 0, 0);
    Text(4, 34, "Total Levels : " + std::to_string(total), 0, 0);
}

void Prompts(const TitleState& t) {
    SetCol(255, 255, 255, 1);
    pf::SetImageFont(Font[7]);
    Text(JScrw / 2, JScrh / 2 + 400 + (800 - 25 * t.slide), "Press Start (" + KeyName(KeyV[10]) + ") To Begin", 1, 1);
    pf::SetImageFont(Font[1]);
    Text(JScrw / 2, JScrh / 2 + 430 + (800 - 25 * t.slide), "Press (E) for Editor", 1, 1);
}

// A game starts on a control the previous frame's poll counted, unless a choice
// or a return to the title blocks it, the overlay is open, or there is no
// playable level to start at.
void StartTest(TitleState& t, bool playable) {
    if (t.controlHeld != 1 || t.startBlocked != 0 || optin >= -250 || !playable) return;
    StopTitleMusic();
    InGame = 1;
    pf::MoveMouse(static_cast<float>(JScrw), static_cast<float>(JScrh));
    if (hooks.playGame) hooks.playGame();
    InGame = 0;
    t.escGuard = 1;
    t.startBlocked = 1;
    t.slide = 0;
    fscroll = 0;
    HoldMe = 0;
}

void Poll(TitleState& t) {
    static const int kActions[] = {10, 11, 12, 13, 0, 8, 3, 5};
    t.controlHeld = 0;
    for (int set = 1; set <= 4; ++set) {
        for (int a : kActions) {
            if (PlayKey(a, set)) {
                t.controlHeld = 1;
                break;
            }
        }
    }
    if (t.controlHeld == 0) t.startBlocked = 0;
}

void EditorKey(TitleState& t) {
    if (!pf::KeyDown(pf::KEY_E)) return;  // E, read directly and not through a binding
    StopTitleMusic();
    if (hooks.editor) hooks.editor();
    t.controlHeld = 0;
    t.startBlocked = 1;
    // The editor's saves rescan the packs: count them again, so that a pack it made
    // can be chosen, and take the record at the chosen position afresh.
    t.packCount = PackCount();
    if (t.packPos > t.packCount) t.packPos = t.packCount;
    if (t.packPos < 1) t.packPos = 1;
    Choose(t.packPos);
}

// Largest font of slots 1, 4, 2 in which the text is at most 540 wide.
void FitFont(const std::string& text) {
    pf::SetImageFont(Font[1]);
    if (pf::TextWiderThan(text, 540)) {
        pf::SetImageFont(Font[4]);
        if (pf::TextWiderThan(text, 540)) pf::SetImageFont(Font[2]);
    }
}

void PackPanel(TitleState& t, const PackSummary* pack) {
    t.panelY = JScrh / 2 + 200 - (800 - 25 * t.slide) - 250;
    const int cx = JScrw / 2;
    pf::SetImageFont(Font[1]);
    SetCol(255, 255, 255, 0.7f);
    Text(cx, t.panelY - 64, "Up/Down to change Level Pack", 1, 0);
    Text(cx, t.panelY - 32, "Left/Right to change Starting Point", 1, 0);
    SetCol(255, 255, 255, 1);
    if (const int panel = Art(titleArt.panel)) pf::DrawImage(panel, static_cast<float>(cx), static_cast<float>(t.panelY + 150), 0);
    if (!pack) return;
    auto& kept = t.packTexts;
    SetCol(0, 0, 0, 1);
    FitFont(pack->Name);
    Text(cx, t.panelY + 32, pack->Name, 1, 0, kept.name);
    FitFont(pack->Author);
    SetCol(0, 0, 80, 1);
    Text(cx, t.panelY + 235, pack->Author, 1, 0, kept.author);
    pf::SetImageFont(Font[4]);
    if (pf::TextWiderThan(pack->Desc, 540)) pf::SetImageFont(Font[2]);
    SetCol(0, 80, 0, 1);
    Text(cx, t.panelY + 72, pack->Desc, 1, 0, kept.desc);
    pf::SetImageFont(Font[4]);
    SetCol(80, 0, 0, 1);
    for (int k = 0; k < 4; ++k) Text(cx, t.panelY + 140 + 20 * k, pack->Sub[k], 1, 0, kept.sub[k]);
}

// Two turning stars and "Level 100" beside the panel of built-in pack 13.
void PackBadge(TitleState& t, const PackSummary* pack) {
    if (!pack || pack->Name != PreLevel[13] || pack->Author != PreAuth[13]) return;
    const int x0 = JScrw / 2;
    const int y0 = t.panelY;
    const int star = Art(titleArt.starburst);
    SetRot(static_cast<float>(t.badgeAngle));
    t.badgeAngle += 1;
    SetSize(0.4f);
    SetCol(255, 255, 0, 1);
    drawimg(star, x0 + 244, y0 - 44, 0, 1);
    SetRot(static_cast<float>(-t.badgeAngle));
    SetSize(0.3f);
    SetCol(0, 125, 255, 1);
    drawimg(star, x0 + 256, y0 - 32, 0, 1);
    SetSize(1);
    SetRot(0);
    SetCol(0, 0, 0, 1);
    pf::SetImageFont(Font[4]);
    Text(x0 + 295, y0 - 15, "Level", 1, 0);
    Text(x0 + 295, y0 + 9, "100", 1, 0);
    SetCol(255, 255, 255, 1);
    Text(x0 + 294, y0 - 16, "Level", 1, 0);
    Text(x0 + 294, y0 + 8, "100", 1, 0);
}

// Progress line, heading and the row of starting points; then the chosen point is
// brought back into the open ones.
void StartingPoints(TitleState& t, const PackSummary* pack) {
    const int top = pack ? pack->TopLev : 0;
    const int real = pack ? pack->RealLevels : 0;
    const int cx = JScrw / 2;
    pf::SetImageFont(Font[1]);
    SetCol(255, 255, 255, 1);
    Text(cx, t.panelY + 290, "Levels Complete " + std::to_string(top) + "/" + std::to_string(real), 1, 0);

    int unlocked = 1, shown = 1;
    for (int n = 1; n <= 20; ++n) {
        if (top >= 4 * n - 1) unlocked = n + 1;
        if (real >= 4 * n - 1) shown = n + 1;
    }
    if (unlocked >= real - 1) unlocked -= 4;
    if (unlocked < 1) unlocked = 1;
    if (shown >= real - 1) shown -= 4;
    if (shown < 1) shown = 1;
    // A point whose first level (4 * (p - 1)) the pack does not have is not offered.
    const int lastPoint = std::max(real, 0) / 4 + 1;
    shown = std::min(shown, lastPoint);
    unlocked = std::min(unlocked, lastPoint);
    t.pointsShown = shown;
    t.pointsUnlocked = unlocked;

    SetCol(0, 0, 0, 1);
    Text(cx + 1, t.panelY + 321, "Choose a Starting Point", 1, 0);
    SetCol(180, 255, 255, 1);
    Text(cx, t.panelY + 320, "Choose a Starting Point", 1, 0);

    pf::SetImageFont(Font[8]);
    SetSize(1.5f);
    for (int n = 1; n <= shown; ++n) {
        const int x = cx - (shown - 1) * 32 + (n - 1) * 64;
        SetCol(0, 0, 0, 1);
        Text(x + 1, t.panelY + 341, std::to_string(n), 1, 0);
        SetCol(0, 130, 0, 1);
        if (n == starterfor10) SetCol(255, 255, 80, 1);
        if (n > unlocked) SetCol(80, 40, 40, 0.5f);
        Text(x, t.panelY + 340, std::to_string(n), 1, 0);
    }

    pf::SetImageFont(Font[1]);
    if (starterfor10 > unlocked) starterfor10 = 1;
    if (starterfor10 < 1) starterfor10 = unlocked;
}

bool Choice(int action) { return PlayKey(action, 1) || PlayKey(action, 2); }

// Left and Right move the starting point, Up and Down the pack; one per press.
void Navigation(TitleState& t) {
    if (t.startBlocked != 0) return;
    if (Choice(3)) starterfor10 -= 1;
    else if (Choice(5)) starterfor10 += 1;
    else if (Choice(0)) t.packPos -= 1;
    else if (Choice(8)) t.packPos += 1;
    else return;
    PlaySFX(SfxMenu, 1, 1, 0);
    t.startBlocked = 1;
}

// A new pack position: wrap it and step past packs without a playable level, in
// the direction of the move, at most once round the list.
void PackStep(TitleState& t) {
    if (t.packPos != t.lastPackPos) {
        const int dir = t.packPos < t.lastPackPos ? -1 : 1;
        starterfor10 = 1;
        const int tries = std::max(t.packCount, 1);
        for (int i = 0; i < tries; ++i) {
            if (t.packPos > t.packCount) t.packPos = 1;
            if (t.packPos < 1) t.packPos = t.packCount;
            Choose(t.packPos);
            if (!ChosenPack(t) || t.pack.RealLevels != 0) break;
            if (i + 1 < tries) t.packPos += dir;
        }
        if (t.packPos > t.packCount) t.packPos = 1;
        if (t.packPos < 1) t.packPos = std::max(t.packCount, 1);
    }
    t.lastPackPos = t.packPos;
    GameFile = ChosenPack(t) ? t.pack.filename : std::string();
}

void Logo(const TitleState& t) {
    SetCol(255, 255, 255, 1);
    if (const int logo = Art(titleArt.logo))
        pf::DrawImage(logo, static_cast<float>(JScrw / 2), static_cast<float>(JScrh / 2 - 280 + 1536 - 48 * t.slide), 0);
}

}  // namespace

void TitleEnter(TitleState& t) {
    t = TitleState{};
    t.packPos = 1;
    t.packCount = PackCount();
    Choose(1);
    starterfor10 = 1;
}

bool TitleFrame(TitleState& t) {
    CLS3d(1);
    ResetDraw();
    Backdrop(t);
    if (t.slide < 32) ++t.slide;
    CreditsPanel(t);

    const PackSummary* pack = ShownPack(t);
    Hints();
    Graph(t.slide * 10, pack ? pack->GameMode : -1, GameLevel, GameFlags);
    Prompts(t);
    StartTest(t, pack && pack->RealLevels > 0);
    Poll(t);
    EditorKey(t);

    // A game raises the pack's progress and the editor may rebuild the packs.
    pack = ShownPack(t);
    PackPanel(t, pack);
    PackBadge(t, pack);
    StartingPoints(t, pack);
    Navigation(t);
    PackStep(t);
    Logo(t);
    fps(UseFPS, 1, 1);

    if (!pf::KeyDown(pf::KEY_ESCAPE)) t.escGuard = 0;
    else if (t.escGuard == 0) t.quitTitle = 1;
    return t.quitTitle != 1;
}

int TitleLoop() {
    TitleState t;
    TitleEnter(t);
    while (TitleFrame(t)) {
    }
    return 0;
}

}  // namespace hv
