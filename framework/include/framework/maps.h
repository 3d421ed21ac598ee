// The tile image tables, the tile-symbol table, the nine map grids and the
// globals of the level being played or edited. All are made once at start-up,
// every element 0 or empty, and live until the process ends.
#pragma once
#include <string>

namespace hv {

// Tile sheets of the three tile sets (elements 1..3): 256 frames of 64 x 64,
// frame code - 1 pictures tile code `code`, frame 255 is the editor's marker.
extern int bg[10];
// Backdrops of the three tile sets (elements 1..3).
extern int Back[10];
// Cloud images (elements 1..4).
extern int fluff[5];
// File symbol of each tile code 0..255 (one character, or empty when the code
// has none); 256..259 stay empty. Filled by GetBits.
extern std::string Bits[260];

// Tile set in use (1..LevelBGs), index into bg and Back.
extern int LevelBGUse;
constexpr int LevelBGs = 3;

// Map grids: cell (x, y) at y * MapStride + x. Play uses x and y 0..257 and
// holds a level's cell (c, r) at (c + 3, r + 3); LevEd and ThumbData hold it at
// (c, r), c and r 0..250.
constexpr int MapStride = 260;
constexpr int MapCells = 70000;
constexpr int MapPlayEdge = 258;  // play reaches x and y 0..257
inline int MapIndex(int x, int y) { return y * MapStride + x; }

extern int Map[MapCells];        // tile code of the play map; -1 is the exit
extern int MapOX[MapCells];      // sideways pixel offset of a sliding block
extern int MapOY[MapCells];      // downward pixel offset of a falling block
extern int MapDrop[MapCells];    // drop-in offset at level start (-2400 .. 0)
extern int MapDropGo[MapCells];  // drop-in speed, 28..36 pixels a frame
extern int MapT[MapCells];       // cell parameter: key or door colour (-1..-6) or frames left
extern int MapWas[MapCells];     // the tile that a movable block covers
extern int LevEd[MapCells];      // the editor grid, editor tile codes
extern int ThumbData[MapCells];  // the chooser's thumbnail grid (also RotLev's scratch)

// Width and height of the play field in cells, the wrap moduli of play; at
// most 257, 0 until the first level load.
extern int MapW, MapH;

// The level being played. LevelClock is the par time in frames; NoTime
// (37171650) means none.
constexpr int NoTime = 37171650;
extern std::string LevelName, LevelDesc, LevelAuthor;
extern int LevelZoom, LevelClock, LevelHard;
// The level's WRAP key, read only by the editor's level reader; every play
// load clears it, so play always builds the border.
extern int LevelWrap;

// The level in the editor.
extern std::string LevelEdName, LevelEdDesc, LevelEdAuthor;
extern int LevelEdZoom, LevelEdClock, LevelEdHard;

// Start-up step: writes the memory-use trace line and empties every table above.
void InitMapTables();

}  // namespace hv
