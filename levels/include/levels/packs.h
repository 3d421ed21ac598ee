// Level pack records, the pack scan and the pack index "Available Levels.dat".
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/list.h"

namespace hv {

// Per-level tables hold levels 1..LevelTableMax of a pack; later levels are
// only counted.
constexpr int LevelTableSize = 128;
constexpr int LevelTableMax = 119;

// One level pack file.
struct ck {
    std::string filename;  // exactly as the folder listing gives it
    std::string Name;
    std::string Author;
    std::string Desc;
    std::string Sub[16];  // AUTHORSUBA .. AUTHORSUBP
    int Hard = 0;
    int Levels = 0;  // level header lines, with no upper bound
    int MidPoint[LevelTableSize] = {};
    std::string LevName[LevelTableSize];
    std::string LevDesc[LevelTableSize];
    std::string LevAuthor[LevelTableSize];
    int LevHard[LevelTableSize] = {};
    int LevClock[LevelTableSize] = {};
    int LevZoom[LevelTableSize] = {};
    int LevKey[LevelTableSize] = {};  // 1 for a packed (playable) level
    int32_t Checksum = 0;
    int GameMode = 0;  // pack id, also the key of the pack's high scores
    int TopLev = 0;    // levels completed
    int RealLevels = 0;

    // Name and description of level k for a list of all levels: empty past the
    // levels that the tables hold, so a long pack is never read out of bounds.
    const std::string& LevNameAt(int k) const { return TextAt(LevName, k); }
    const std::string& LevDescAt(int k) const { return TextAt(LevDesc, k); }

    // The order of pack ids: -1, 0 or 1 (1 when there is no other pack). Ids are
    // compared, never subtracted, so no id from a damaged index can overflow.
    int Compare(const ck* other) const {
        if (!other) return 1;
        return GameMode < other->GameMode ? -1 : GameMode > other->GameMode ? 1 : 0;
    }

private:
    static const std::string& TextAt(const std::string (&table)[LevelTableSize], int k) {
        static const std::string none;
        return k >= 1 && k <= LevelTableMax ? table[k] : none;
    }
};

extern pf::List<ck> packs;
// The chosen pack; after every scan it is the pack of the same id again (or
// none when that id is gone).
extern std::shared_ptr<ck> playlevel;
// Packed levels over all packs of the last scan.
extern int TotLevs;
// Rows of the built-in pack names that pin pack ids 1..PreMany.
extern int PreMany;

// Rebuilds packs from the levels folder, merges the pack index, prunes high
// scores and rewrites the index. Returns 0.
int GetLevs();
// Rewrites the pack index from packs. Returns 0.
int SavePoints();

// The change checksum of a pack file's lines: a sum of one term per line, so
// whole levels may change places without changing it.
int32_t PackChecksum(const std::string& path);

}  // namespace hv
