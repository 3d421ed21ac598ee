// Writing the editor's level into a pack, and exchanging neighbouring levels.
#pragma once
#include <string>

namespace hv {

// Stores the editor's level (LevEd and the LevelEd settings) as level `position`
// of the pack, or appends it when the pack has no such level. Mode 0 writes the
// plain rows, mode 1 the packed line. The pack is rewritten through "tmp.tmp";
// on failure it keeps its old content and an on-screen comment says so.
// 0 when written, -1 when not.
int WriteLevel(const std::string& file, int position, int mode);

// Exchanges level `position` with the one before (dir -1) or after (dir +1) and
// rescans the packs. 0 when moved, -1 when the move was refused or failed (the
// pack is then unchanged).
int MoveLevel(const std::string& file, int position, int dir);

}  // namespace hv
