// The three level readers: the play map, the editor grid and the thumbnail.
#pragma once
#include <string>

namespace hv {

// The start shared by the readers: after GetMap the start cell in map
// coordinates; after GetLevel and GetThumb the start tile's 1-based file column
// and row (left as they were when the level has none).
extern int px, py;

// Loads playable level `level` (1 = the first packed level of playlevel) of the
// pack into the play map, or with level -1 builds it from the editor grid, and
// finishes the map (border, players, camera, song). 1 when level data was read
// from the pack file, else -1 (always -1 for level -1).
int GetMap(const std::string& file, int level);
// Loads the level at `position` (counting every level of the file) into LevEd
// and the editor's level settings; 1 when its data was read, else -1.
int GetLevel(const std::string& file, int position);
// Loads the level at `position` into ThumbData only. Returns 0.
int GetThumb(const std::string& file, int position);

}  // namespace hv
