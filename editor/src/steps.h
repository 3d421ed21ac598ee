// The steps of one editor frame, in the order the loop runs them.
#pragma once
#include <string>

namespace hv {

// Frame start: clear, tile-set keys, anchor position, grid arming, scale.
void FrameStart();
// Every cell of the grid and its border; the hovered cell's tools.
void GridPass();
// The tools for one hovered cell: paint, erase, pick, box fill.
void CellTools(int x, int y, int cellScrX, int cellScrY, int drawCat);
// CanBut back to 0 once both buttons and the box control are up.
void ReleaseCanBut();
// The wheel and the previous and next tile controls.
void StepDrawingTile();
// The shared key-repeat timer and the wheel position for the next frame.
void KeyRepeatUpkeep();
// The drawing tile beside the pointer.
void PointerPreview();
// The four level shifts (only while no text field is in edit).
void LevelShifts();
// Middle-button drag and the scroll controls (only while no text field is in edit).
void PanView();
// The pick lock's release.
void ReleasePickLock();
// The digit keys 1 to 5; while a text field is in edit their presses are dropped.
void ZoomPresets();
// The grey strip, Test, Save, Finish, Load and Wipe.
void CommandBar();
// The five tabs.
void TabRow();
// The palette or settings panel of the open tab.
void TabContent();
// One palette slot at x offering `code`; a held left button makes it the drawing tile.
void Pick(int x, int code);
// The palette of tabs 0..3.
void PaletteRow(int tab);
// The bar's font, and on the Settings tab the level's settings.
void SettingsPanel();
// The tile-name tooltip beside the pointer.
void Tooltip();
// Tells the designer why a save or a move wrote nothing.
void Notice(const std::string& text);
// That notice, centred with its foot at `bottom`: above the command bar, or above
// the chooser's button.
void DrawNotice(int bottom);

}  // namespace hv
