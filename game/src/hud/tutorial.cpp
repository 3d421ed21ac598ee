// The tutorial panel of the tutorial pack's first level: fourteen two-line
// messages, each naming the keys actually bound, the next released when the
// player reaches a fixed cell.
#include <iterator>
#include <string>
#include <vector>

#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/input_codes.h"
#include "game/phases.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "levels/packs.h"
#include "platform/graphics.h"

namespace hv {

namespace {

const char* const kTutorialPack = "Marvolyn - Tutorial.lev";
constexpr int StageTime = 600;   // tutetick of a newly released message
constexpr int RiseFrames = 15;   // it rises into place over these
constexpr int TickFloor = -400;  // the countdown rests here, the panel far below

struct Stage {
    // "{up}", "{down}", "{hold}", "{jump left}" and "{jump right}" stand for the
    // name of the key bound to that play control.
    const char* line1;
    const char* line2;
    std::vector<int> columns;  // release cells: any of these columns, on row
    int row;
};

// Map cells: a level file's cell (c, r) is (c + 3, r + 3).
const Stage kStages[] = {
    {"Welcome to Hopvane", "The Two-Button-Jump Platform Puzzler", {12}, 27},
    {"To jump Right, hit {jump right}", "To jump Left, use {jump left}", {13}, 25},
    {"Use {up} and {down}", "to make use of the ladders", {13}, 20},
    {"Don't worry about falling..", "In Hopvane, you can't die from a fall.", {18}, 22},
    {"The Blue Spheres will give you bonus points.", "You don't need them, but they're nice to collect!", {14}, 11},
    {"Hold the {hold} button, and Ledgekid will grab the vines.", "Keep hold, and carry yourself over to the right.",
     {32}, 12},
    {"Ledgekid can also grab onto the bottom of bars.",
     "Hold {hold}, drop yourself down, and shuffle over to the other side.", {42}, 20},
    {"Probably best not to touch these.", "They look a little sharp!", {35}, 19},
    {"You'll need to open this door.", "There's a Timed-Plunger over on the right.", {34}, 22},
    {"Hold the red block, and you can push it along.", "Drop it into the gap, and you can pass straight through.",
     {45}, 22},
    {"Use the hold button to grab onto the smaller vines.", "You can use them to hop up to the top.", {46, 47}, 17},
    {"Avoid the darts at all costs.", "They're mean!", {49, 50, 51}, 11},
    {"Yellow Timed-Plungers will release at a faster rate,", "so you've got to move much quicker!",
     {40, 42, 43, 44}, 8},
    {"and the Great Big Swirly thing", "is your home.", {}, 0},
};

struct Placeholder {
    const char* name;
    int slot;  // in KeyV, control set 1
};

const Placeholder kKeys[] = {
    {"{up}", 0}, {"{down}", 8}, {"{hold}", 10}, {"{jump left}", 11}, {"{jump right}", 12},
};

// The line with each placeholder replaced by the bound key's name, afresh every
// frame so that a rebinding shows at once.
std::string Expand(std::string line) {
    for (const Placeholder& k : kKeys) {
        const std::string name = KeyName(KeyV[k.slot]);
        for (size_t at = line.find(k.name); at != std::string::npos; at = line.find(k.name, at + name.size()))
            line.replace(at, std::string(k.name).size(), name);
    }
    return line;
}

bool Releases(const Stage& st, const yer& p) {
    for (int c : st.columns)
        if (p.x == c) return p.y == st.row;
    return false;
}

// How far below its place the panel is drawn: rising in after a release,
// sinking away once its time is up.
int PanelDrop() {
    if (tutetick > StageTime - RiseFrames) return (tutetick - (StageTime - RiseFrames)) * 128;
    if (tutetick < 0) return -tutetick * 64;
    return 0;
}

}  // namespace

void TutorialPanel() {
    ResetDraw();
    // Without a chosen pack the gate stays closed.
    if (!playlevel || playlevel->filename != kTutorialPack) return;
    if (play.CurLevel != 1 || EditMode != 0 || deadfor != 0) return;
    SetSize(1.3f, 1.1f);
    if (tutetick > TickFloor) --tutetick;
    const int o = PanelDrop();
    SetCol(255, 255, 255, 1);
    drawimg(recters, JScrw / 2 - 416, JScrh / 2 + 180 + o, 2, 1);
    pf::SetImageFont(Font[1]);
    SetSize(1, 1);
    if (tute < 1 || tute > static_cast<int>(std::size(kStages))) return;
    const Stage& st = kStages[tute - 1];
    Text(JScrw / 2, JScrh / 2 + 186 + o, Expand(st.line1), 1, 0);
    Text(JScrw / 2, JScrh / 2 + 216 + o, Expand(st.line2), 1, 0);
    if (Releases(st, *pla)) {
        ++tute;
        tutetick = StageTime;
    }
}

}  // namespace hv
