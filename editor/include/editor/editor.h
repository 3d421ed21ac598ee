// The level editor: the screen the title reaches with E, the state its panels,
// the chooser and the text fields share, and the editor's small widgets.
#pragma once
#include <string>

namespace hv {

// The editor screen; returns 0 once it is left with Esc.
int Editor();
// Puts the editor behind the title screen's hook.
void InstallEditorHooks();

// The settings text field being typed in: 0 none, 1 title, 2 author, 3 description.
extern int StringEdit;
// 1 while a press that painted, erased, used the box tool or wiped is still held;
// buttons, tabs, palette slots and text fields then ignore the left button.
extern int CanBut;
// The tile code the left button paints (also the box fill's code).
extern int DrawWith1;
// Frames left on the tile-name tooltip; -1 shows it for one frame.
extern int showtitle;
// The tile whose name the tooltip shows.
extern int usetitle;
// The pack file and the 1-based level position (every level counts) that Save,
// Finish and Load act on; the pack's level count + 1 is "New Level".
extern std::string LastFile;
extern int LastLevel;
// A position past the last level of every pack: the chooser shows "New Level".
constexpr int PastEveryLevel = 600;

// "The " + noun + link + object, three draws of the shared generator.
std::string GimmeATitle();
// The editor's push button: a 64 x 32 image at (x, y) tinted (r, g, b) with its
// label in Font[font]; 1 in every frame the left button is held over it while
// CanBut is 0.
int DoButton(const std::string& label, int x, int y, int r, int g, int b, int font);
// A one-line text field drawn as label + text at (x, y); the box width x height
// takes the pointer. Returns the text after this frame's clicks and typing (a
// text moved in is edited in place, however long).
std::string EditString(const std::string& label, std::string text, int x, int y, int width, int height, int field);
// The pack and level chooser with its bottom button `label` ("Save" or "Load"):
// 1 once a pack and a level position are chosen (and, for Save, confirmed), 99
// after Esc. Leaves the choice in LastFile and LastLevel.
int LevelPick(const std::string& label);
// "Really Save?" with LastFile and LastLevel: 1 for YES, 0 for NO or Esc.
int YesNo();
// Brings the chooser's picture LevelThumb up to the chosen level (LastFile,
// LastLevel), reading the pack only when the choice changed and drawing 8 rows a
// call. Its source: the pack file and level last read, and how many rows are
// drawn (complete from 255 on).
int MakeThumbnail();
extern std::string ThumbFile;
extern int ThumbLevel;
extern int ThumbLine;

}  // namespace hv
