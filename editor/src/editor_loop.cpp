// The editor screen: a fresh level on entry, the order of a frame, and the exit.
#include "editor/editor.h"

#include "editor/loop.h"
#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "framework/input_codes.h"
#include "framework/maps.h"
#include "game/state.h"
#include "levels/tiles.h"
#include "platform/input.h"
#include "platform/system.h"
#include "steps.h"

namespace hv {

EditorLoop ed;
int StringEdit = 0;
int CanBut = 0;
int DrawWith1 = 2;
int showtitle = 0;
int usetitle = 0;
std::string LastFile;
int LastLevel = 0;

namespace {

void NewEditorLevel() {
    for (int y = 0; y <= 255; ++y)
        for (int x = 0; x <= 255; ++x) LevEd[MapIndex(x, y)] = 0;
    LevelEdName = GimmeATitle();
    LevelEdDesc = "";
    LevelEdAuthor = MyName;
    LevelEdZoom = 1;
    LevelEdClock = NoTime;
    LevelEdHard = 0;
    DidComplete = 0;
    LevelTook = NoTime;
}

void EditorFrame() {
    FrameStart();
    GridPass();
    ReleaseCanBut();
    StepDrawingTile();
    KeyRepeatUpkeep();
    PointerPreview();
    if (StringEdit == 0) {
        LevelShifts();
        PanView();
    }
    ReleasePickLock();
    ZoomPresets();
    CommandBar();
    TabRow();
    TabContent();
    Tooltip();
    DrawNotice(JScrh - BarHeight - 8);
    ResetDraw();
    const int result = fps(UseFPS, 0, 1);
    if (result == 99 || pf::KeyDown(pf::KEY_ESCAPE)) ed.EditExit = 99;
}

}  // namespace

int Editor() {
    pf::FlushKeys();
    EditMode = 1;
    ed = EditorLoop{};
    NewEditorLevel();
    score = 0;
    InGame = 0;  // Esc leaves the editor and never opens the pause menu
    zoom = 0.5f;
    scrx = scry = 0;
    DrawWith1 = TileWall;
    CanBut = 0;
    LevelBGUse = 1;
    // A text field left open on an earlier visit would keep the grid from the pointer
    // while the Settings tab, the only way to close it, is not even shown.
    StringEdit = 0;
    // Wheel movement made on other screens does not step the tile.
    ed.WheelWas = pf::MouseZ();

    do {
        EditorFrame();
    } while (ed.EditExit == 0);

    EditMode = 0;
    pf::FlushKeys();
    while (pf::KeyDown(pf::KEY_ESCAPE)) pf::Delay(1);
    return 0;
}

}  // namespace hv
