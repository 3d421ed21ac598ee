// Writing the editor's level into a pack, and exchanging neighbouring levels.
#pragma once
#include <string>

namespace hv {

// Stores the editor's level (LevEd and the LevelEd settings) as level `position`
// of the pack, or appends it when the pack has no such level. Mode 0 writes the
// plain rows, mode 1 the packed line. The pack is rewritten through "tmp.tmp";
// on failure it keeps its old content and WriteFailure says why.
// 0 when written, -1 when not.
int WriteLevel(const std::string& file, int position, int mode);

// Exchanges level `position` with the one before (dir -1) or after (dir +1) and
// rescans the packs. 0 when moved, -1 when the move was refused or failed (the
// pack is then unchanged; WriteFailure says why it failed, and is empty after a
// refusal: no such neighbour).
int MoveLevel(const std::string& file, int position, int dir);

// Why the last WriteLevel or MoveLevel could not read or write its pack, for the
// editor to tell; empty after one that wrote or had nothing to do.
const std::string& WriteFailure();

}  // namespace hv
