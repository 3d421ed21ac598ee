// The pack and level chooser that Save, Finish and Load open: the packs on the
// left, the chosen pack's levels and "New Level" on the right, and a bottom
// button that takes the choice (after "Really Save?" when saving).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "levels/packs.h"
#include "levels/writer.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

namespace hv {

namespace {

constexpr int kRowHeight = 30;
constexpr int kListTop = 110;
constexpr int kLeftColumn = 60;

int RowsShown() { return std::max(1, (JScrh - 220) / kRowHeight); }

int PackIndex(const std::vector<std::shared_ptr<ck>>& list, const std::string& file) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->filename == file) return static_cast<int>(i);
    return 0;
}

// Left press inside a list row; level-triggered like the buttons.
bool RowPressed(int x, int y, int width) {
    return pf::MouseDown(1) && mx > static_cast<float>(x) && mx < static_cast<float>(x + width) &&
           my > static_cast<float>(y) && my < static_cast<float>(y + kRowHeight);
}

void Row(int x, int y, const std::string& text, bool chosen) {
    ResetDraw();
    if (chosen) {
        SetCol(80, 180, 255, 0.35f);
        pf::DrawRect(static_cast<float>(x - 8), static_cast<float>(y), static_cast<float>(JScrw / 2 - 80), kRowHeight);
    }
    SetCol(255, 255, 255, 1);
    Text(x, y + kRowHeight / 2, text, 0, 1);
}

// "Really Save?": 1 for YES, 0 for NO or Esc. Answers take a fresh press.
int ReallySave() {
    pf::MouseHit(1);
    const int yesX = JScrw / 2 - 120, noX = JScrw / 2 + 56, by = JScrh / 2 + 60;
    for (;;) {
        CLS3d(1);
        ResetDraw();
        pf::SetImageFont(Font[4]);
        Text(JScrw / 2, JScrh / 2 - 80, "Really Save?", 1, 1);
        Text(JScrw / 2, JScrh / 2 - 30, "To " + LastFile, 1, 1);
        Text(JScrw / 2, JScrh / 2, "Level " + std::to_string(LastLevel), 1, 1);
        DoButton("YES", yesX, by, 80, 255, 80, 4);
        DoButton("NO", noX, by, 255, 80, 80, 4);
        const bool hit = pf::MouseHit(1) > 0;
        fps(UseFPS, 0, 1);
        if (hit && Mousein(yesX, by, 64, 30)) return 1;
        if (hit && Mousein(noX, by, 64, 30)) return 0;
        if (pf::KeyDown(27)) {
            while (pf::KeyDown(27)) pf::Delay(1);
            return 0;
        }
    }
}

}  // namespace

int LevelPick(const std::string& label) {
    pf::FlushKeys();
    auto list = packs.ToVector();
    int pick = PackIndex(list, LastFile);
    int level = std::max(1, LastLevel);
    int wheelWas = pf::MouseZ();
    int result = 0;
    while (result == 0) {
        CLS3d(1);
        ResetDraw();
        pf::SetImageFont(Font[4]);
        Text(JScrw / 2, 50, label == "Save" ? "Save to which level?" : "Load which level?", 1, 1);
        const int rows = RowsShown();
        if (!list.empty()) {
            for (int i = 0; i < static_cast<int>(list.size()) && i < rows; ++i) {
                const int y = kListTop + kRowHeight * i;
                if (RowPressed(kLeftColumn, y, JScrw / 2 - 100)) pick = i;
                Row(kLeftColumn, y, list[i]->Name.empty() ? list[i]->filename : list[i]->Name, i == pick);
            }
            const ck& pack = *list[pick];
            const int count = pack.Levels + 1;  // the last row is "New Level"
            const int wheel = pf::MouseZ();
            if (wheel < wheelWas) ++level;
            if (wheel > wheelWas) --level;
            wheelWas = wheel;
            // Up and Down move the chosen level within its pack.
            const int move = pf::KeyHit(38) ? -1 : pf::KeyHit(40) ? 1 : 0;
            if (move != 0 && level <= pack.Levels && MoveLevel(pack.filename, level, move) == 0) {
                level += move;
                const std::string file = pack.filename;
                list = packs.ToVector();
                pick = PackIndex(list, file);
                continue;
            }
            level = std::clamp(level, 1, count);
            const int first = std::max(1, std::min(level - rows / 2, count - rows + 1));
            for (int k = first; k <= count && k < first + rows; ++k) {
                const int y = kListTop + kRowHeight * (k - first);
                if (RowPressed(JScrw / 2, y, JScrw / 2 - 60)) level = k;
                const std::string name = k <= pack.Levels ? std::to_string(k) + ". " + pack.LevNameAt(k) : "New Level";
                Row(JScrw / 2, y, name, k == level);
            }
            LastFile = pack.filename;
            LastLevel = level;
            // Without a pack there is nothing to save into or load from: no button.
            if (DoButton(label, JScrw / 2 - 32, JScrh - 70, 80, 180, 255, 4))
                result = label == "Save" ? ReallySave() : 1;
        } else {
            ResetDraw();
            Text(JScrw / 2, JScrh / 2, "No level packs", 1, 1);
        }
        fps(UseFPS, 0, 1);
        if (result == 0 && pf::KeyDown(27)) result = 99;
    }
    while (pf::KeyDown(27)) pf::Delay(1);
    return result;
}

}  // namespace hv
