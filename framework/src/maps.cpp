/*
 * Holds the level's map grids of MapCells ints each, plus background handles, tile names, level
 * details and the editor's copies of those details. InitMapTables logs the memory in use and then
 * zeroes every grid and handle table. It also empties Bits, sets LevelBGUse to 1 and the map size
 * to 0. Level names and the editor fields keep their values.
 */
#include "framework/maps.h"

#include <algorithm>

#include "platform/system.h"

namespace hv {

int bg[10] = {};
int Back[10] = {};
int fluff[5] = {};
std::string Bits[260];
int LevelBGUse = 1;

int Map[MapCells] = {};
int MapOX[MapCells] = {};
int MapOY[MapCells] = {};
int MapDrop[MapCells] = {};
int MapDropGo[MapCells] = {};
int MapT[MapCells] = {};
int MapWas[MapCells] = {};
int LevEd[MapCells] = {};
int ThumbData[MapCells] = {};

int MapW = 0, MapH = 0;

std::string LevelName, LevelDesc, LevelAuthor;
int LevelZoom = 0, LevelClock = 0, LevelHard = 0;
int LevelWrap = 0;

std::string LevelEdName, LevelEdDesc, LevelEdAuthor;
int LevelEdZoom = 0, LevelEdClock = 0, LevelEdHard = 0;

void InitMapTables() {
    pf::Trace("USED : " + std::to_string(pf::MemoryInUse()));
    std::fill(std::begin(bg), std::end(bg), 0);
    std::fill(std::begin(fluff), std::end(fluff), 0);
    std::fill(std::begin(Back), std::end(Back), 0);
    for (auto& s : Bits) s.clear();
    for (int* grid : {Map, MapOX, MapOY, MapDrop, MapDropGo, MapT, MapWas, LevEd, ThumbData})
        std::fill(grid, grid + MapCells, 0);
    LevelBGUse = 1;
    MapW = MapH = 0;
}

}  // namespace hv
