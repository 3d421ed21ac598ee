// The editor loop's working state, set afresh each time the editor opens and kept
// from frame to frame until it is left.
#pragma once
#include <string>

namespace hv {

struct EditorLoop {
    int HoverX = 0, HoverY = 0;  // the cell last found under the pointer
    int BoxX = 0, BoxY = 0;      // the box fill's anchor cell
    // BoxButton (also BoxMode): the pending box fill, 0 none, 1 left (fills with
    // DrawWith1), 2 right (empties).
    int BoxButton = 0;
    // GridReady (also ClickReady, MouseArmed): 1 once a frame began with the left
    // button up; while 0 the level's cells are neither drawn nor edited.
    int GridReady = 0;
    // PickLock (also PickLatch): the pick acts only once the pick control has been
    // seen up inside the editor.
    int PickLock = 1;
    // WheelWas (also LastWheel): the wheel position at the end of the last frame.
    int WheelWas = 0;
    // StepDelay (also KeyDelay, KeyWait): frames until a held tile-step or level
    // shift control acts again.
    int StepDelay = 0;
    int EditTab = 0;  // 0 Basic, 1 Extra, 2 Collect, 3 Death, 4 Settings
    int EditExit = 0;  // also EditQuit: 99 once the editor is to be left
    // The anchor's screen position, worked out at the frame start.
    int BoxScrX = 0, BoxScrY = 0;
    // What a failed save or move told, and for how many more frames.
    std::string Notice;
    int NoticeLeft = 0;
};
extern EditorLoop ed;

// The last hovered cell's screen corner and draw category are locals of the grid
// pass: CellScrX, CellScrY (also CellLeft, CellTop) and DrawCat (also DrawCategory).

// The editor's tabs.
constexpr int TabBasic = 0, TabExtra = 1, TabCollect = 2, TabDeath = 3, TabSettings = 4;
// Rows of the command bar along the bottom of the screen.
constexpr int BarHeight = 72;

}  // namespace hv
