/*
 * Turns a pack level into the play map, the editor grid or the thumbnail grid. Each entry point
 * asks play to reset through levelHooks and clears its target grids. It then reads the level's
 * lines with the levelfile readers. The play path maps file characters through GetASCII into play
 * codes, offset by a three-cell margin, and turns movers into baddies; the editor and thumbnail
 * paths store editor codes. GetMap ends with FinishMap whether or not data was read.
 */
#include "levels/loader.h"

#include <algorithm>
#include <vector>

#include "framework/globals.h"
#include "framework/maps.h"
#include "levelfile.h"
#include "levels/hooks.h"
#include "levels/packs.h"
#include "levels/tiles.h"
#include "lvtext.h"
#include "music/music.h"
#include "platform/random.h"
#include "platform/system.h"

namespace hv {

int px = 1, py = 1;

namespace {

constexpr int kMargin = 3;
constexpr int kTimerMax = 1000000;
// Drop-in speed of the cells beyond the 256 x 256 square (2400 / 32 frames).
constexpr int kEdgeDropSpeed = 32;

// A par time can never be big enough to overflow the speed bonus.
int ClampTimer(int value) { return value == NoTime ? value : std::clamp(value, 0, kTimerMax); }

void SetCell(int* grid, int x, int y, int value) { grid[MapIndex(x, y)] = value; }

// Every layer of the play area, rows and columns 256 and 257 included, so that
// nothing of an earlier level or a gravity flip survives.
void ClearPlayLayers(bool withMapWas) {
    for (int* grid : {Map, MapOX, MapOY, MapT, MapDrop, MapDropGo}) std::fill(grid, grid + MapCells, 0);
    if (withMapWas) std::fill(MapWas, MapWas + MapCells, 0);
    // One draw per cell of the 256 x 256 square, column by column, and no more:
    // the generator goes on from there exactly as after any other load.
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) {
            SetCell(MapDrop, x, y, -2400);
            SetCell(MapDropGo, x, y, pf::Rand(28, 36));
        }
    // Rows and columns 256 and 257 drop in too, at a fixed speed within the range.
    for (int x = 0; x < MapPlayEdge; ++x)
        for (int y = 0; y < MapPlayEdge; ++y)
            if (x >= 256 || y >= 256) {
                SetCell(MapDrop, x, y, -2400);
                SetCell(MapDropGo, x, y, kEdgeDropSpeed);
            }
}

void ClearSquare(int* grid) {
    for (int y = 0; y < 256; ++y) std::fill(grid + MapIndex(0, y), grid + MapIndex(256, y), 0);
}

bool InGrid(int c, int r) { return c >= 0 && r >= 0 && c <= lv::LastCell && r <= lv::LastCell; }

void AddMover(int t, int x, int y, int d) {
    if (levelHooks.addMover) levelHooks.addMover(t, x, y, d);
}

// A file character at file cell (c, r) into the play map.
void PlaceFileCell(int c, int r, char ch, bool plainRows) {
    if (!InGrid(c, r)) return;
    GetASCII(std::string(1, ch));
    int code = GetAsciiOut;
    const int x = c + kMargin, y = r + kMargin;
    // Drop blocks, bats and jacks become movers on an empty cell. A drop block gets d 2 here but 0
    // when built from the editor.
    if (ch == 'B' || ch == 'q' || ch == 'Q') {
        code = 0;
        if (ch == 'B') AddMover(MoverDropBlock, x, y, 2);
        if (ch == 'q') AddMover(MoverBat, x, y, 1);
        if (ch == 'Q') AddMover(MoverJack, x, y, 1);
        if (plainRows && ch == 'q') pf::Trace("Added Bat");
        if (plainRows && ch == 'Q') pf::Trace("Added Jack");
    } else if (ch == 'S') {
        code = 0;
        // The start is kept in map coordinates, margin included: file cell (0, 0) gives px 3, py
        // 3.
        px = x;
        py = y;
    }
    SetCell(Map, x, y, code);
    SetCell(MapT, x, y, GetAsciiT);
}

void ReadPlayKey(const std::string& line) {
    const lv::KeyValue kv = lv::SplitKey(line);
    if (kv.Is("NAME")) LevelName = kv.value;
    else if (kv.Is("DESCRIPTION")) LevelDesc = kv.value;
    else if (kv.Is("AUTHOR")) LevelAuthor = kv.value;
    else if (kv.Is("ZOOM")) LevelZoom = lv::ToInt(kv.value);
    else if (kv.Is("TIMER")) LevelClock = ClampTimer(lv::ToInt(kv.value));
    else if (kv.Is("DIFFICULTY")) LevelHard = lv::ToInt(kv.value);
}

// The level position of playable level `level` of playlevel, 0 when there is none.
int PlayPosition(int level) {
    // With LevKey[1] 1, LevKey[2] 0 and LevKey[3] 1, level 2 is position 3. Levels past
    // LevelTableMax give 0.
    if (level < 1 || !playlevel) return 0;
    int left = level;
    for (int n = 1; n <= LevelTableMax; ++n)
        if (playlevel->LevKey[n] == 1 && --left == 0) return n;
    return 0;
}

// Reads the level at `position` of the pack into the play map; 1 when its data was read.
int ReadPlayLevel(const std::string& file, int position) {
    const std::string name = lv::ResolvePack(file);
    if (name.empty()) return -1;
    std::vector<std::string> lines;
    if (!lv::ReadLevelLines(Paths.levels + name, position, lines)) return -1;
    int64_t at = lv::FindLevel(lines, 1);
    if (at < 0) return -1;
    const lv::DataForm form = lv::ReadKeys(lines, at, ReadPlayKey);
    // With no data marker, or one on the last line, the keys already read stay applied and the map
    // is left empty.
    if (form == lv::DataForm::None) return -1;
    int w = 0, h = 0;
    if (form == lv::DataForm::Plain) {
        pf::Trace("Loading Level Data");
        lv::ReadPlainRows(lines, at, [&](int row, std::string_view text) {
            // w is the longest trimmed row, capped at 2^20 before the int cast, and h is the row
            // count. Both are measures, so 10 rows of 12 give MapW 18 and MapH 16.
            w = std::max<int>(w, static_cast<int>(std::min<size_t>(text.size(), 1u << 20)));
            h = row + 1;
            const int cols = static_cast<int>(std::min<size_t>(text.size(), lv::LastCell + 1));
            if (row <= lv::LastCell)
                for (int c = 0; c < cols; ++c) PlaceFileCell(c, row, text[c], true);
        });
        w = std::min(w, lv::LastCell + 1);
        h = std::min(h, lv::LastCell + 1);
    } else {
        pf::Trace("Loading Level Data (Compressed)");
        const lv::PackedSize size =
            lv::ReadPacked(lines[at], [](int c, int r, char ch) { PlaceFileCell(c, r, ch, false); });
        if (!size.negative) {
            // Packed sizes are the stored largest indices, capped at 250: a stored "9|11" gives h
            // 9, w 11, so MapH 15 and MapW 17. A negative size leaves both at 0.
            w = static_cast<int>(std::min<int64_t>(size.w, lv::LastCell));
            h = static_cast<int>(std::min<int64_t>(size.h, lv::LastCell));
        }
        pf::Trace(std::to_string(w) + ":" + std::to_string(h));
    }
    MapW = w + 6;
    MapH = h + 6;
    pf::Trace(std::to_string(MapW) + ":" + std::to_string(MapH));
    return 1;
}

// The editor grid as the play map (level -1).
void BuildFromEditor() {
    LevelName = LevelEdName;
    LevelDesc = LevelEdDesc;
    LevelAuthor = LevelEdAuthor;
    LevelZoom = LevelEdZoom;
    LevelClock = ClampTimer(LevelEdClock);
    LevelHard = LevelEdHard;
    MapW = MapH = 0;
    for (int x = 0; x <= lv::LastCell; ++x)
        for (int y = 0; y <= lv::LastCell; ++y) {
            const int code = LevEd[MapIndex(x, y)];
            if (code != 0) {
                MapW = std::max(MapW, x);
                MapH = std::max(MapH, y);
            }
            int play = code, t = 0;
            const int mx = x + kMargin, my = y + kMargin;
            // The editor grid holds editor codes, so the conversion GetASCII does for files
            // happens here. The exit plays as -1, the start is recorded, movers leave an empty
            // cell, and other codes play under their own number.
            if (code == TileExit) {
                play = -1;
            } else if (code == TileStart) {
                play = 0;
                px = mx;
                py = my;
            } else if (code == TileDropBlock || code == TileBat || code == TileJack) {
                play = 0;
                if (code == TileDropBlock) AddMover(MoverDropBlock, mx, my, 0);
                if (code == TileBat) AddMover(MoverBat, mx, my, 1);
                if (code == TileJack) AddMover(MoverJack, mx, my, 1);
            } else if (code >= TileKeyRed && code <= TileDoorPurple) {
                // Keys and doors alternate from 241. 245 is offset 4, giving TileKey with t -3;
                // 246 is offset 5, giving a door with t -3.
                play = (code - TileKeyRed) % 2 == 0 ? TileKey : TileDoor;
                t = -((code - TileKeyRed) / 2 + 1);
            }
            SetCell(Map, mx, my, play);
            SetCell(MapT, mx, my, t);
        }
    MapW += 6;
    MapH += 6;
}

void FinishMap() {
    // The top wall of every run of walls is open-topped.
    for (int x = 0; x <= 256; ++x)
        for (int y = 1; y <= 256; ++y) {
            const int above = Map[MapIndex(x, y - 1)];
            if (Map[MapIndex(x, y)] == 2 && above != 2 && above != 56 && above != 64) SetCell(Map, x, y, 64);
        }
    pf::Trace(std::to_string(MapW) + ":" + std::to_string(MapH));
    // With the sizes still 0 after a failed read, the map becomes a 5 by 5 box with the start at
    // (2, 2).
    if (MapW <= 0 || MapH <= 0) {
        MapW = MapH = 5;
        px = py = 2;
    }
    MapW = std::min(MapW, 257);
    MapH = std::min(MapH, 257);
    const int h = MapH;
    // Row h - 1 becomes upward spikes and row h wall. The column walls drawn afterwards overwrite
    // the spikes at both ends, so the order of the two loops matters.
    for (int x = 0; x < MapW; ++x) {
        SetCell(Map, x, h - 1, 5);
        SetCell(Map, x, h, 2);
        SetCell(Map, x, 0, 2);
    }
    for (int y = 0; y < MapH; ++y) {
        SetCell(Map, 0, y, 2);
        SetCell(Map, MapW - 1, y, 2);
    }
    if (levelHooks.resetPlayers) levelHooks.resetPlayers(px, py);
    // The camera corner is half a screen before the start cell's corner, and the target is the
    // same point, so EaseView has nothing to ease.
    const float sx = static_cast<float>(px * 64 - JScrw / 2);
    const float sy = static_cast<float>(py * 64 - JScrh / 2);
    if (levelHooks.setCamera) levelHooks.setCamera(sx, sy, sx, sy);
    // Reseeding from the clock makes the tempo (95..120) and the song seed differ per load. The
    // tempo is drawn before the seed.
    pf::SeedRnd(pf::MilliSecs());
    const int t = pf::Rand(1, 6);  // tempo first, then the seed
    const int seed = pf::Rand(0, NoTime);
    QVZM_NewSong("Hopvane", seed, 90 + 5 * t);
}

}  // namespace

int GetMap(const std::string& file, int level) {
    if (levelHooks.resetPlay) levelHooks.resetPlay(PlayReset::LevelLoad);
    // The backdrop changes every fourth level: level 5 gives 5 / 4 = 1, so backdrop 2 when there
    // are at least two. Level -1 gives backdrop 1. The clamp catches level -5, whose remainder -1
    // would give 0.
    LevelBGUse = std::clamp((level / 4) % LevelBGs + 1, 1, LevelBGs);
    // The position is looked up before anything is read. Level -1 gives 0, so only BuildFromEditor
    // fills the map.
    const int position = PlayPosition(level);
    ClearPlayLayers(true);
    LevelWrap = 0;
    LevelClock = NoTime;  // a level without a par never inherits the last one's
    int result = -1;
    MapW = MapH = 0;
    px = py = 1;
    if (position > 0) result = ReadPlayLevel(file, position);
    if (level == -1) BuildFromEditor();
    FinishMap();
    return result;
}

namespace {

// Editor codes of a level's data into `grid` (cells 0..250); a start tile sets
// px, py to its 1-based column and row. width and height get the form's
// measures: the longest row and the row count, or the stored largest indices.
bool ReadEditorCells(const std::vector<std::string>& lines, int64_t at, lv::DataForm form, int* grid,
                     int& width, int& height) {
    // EditorFromAscii for every byte at once: a whole level must load within a frame.
    int codeOf[256];
    for (int b = 0; b < 256; ++b) codeOf[b] = EditorFromAscii(std::string(1, static_cast<char>(b)));
    auto put = [&](int c, int r, char ch) {
        if (!InGrid(c, r)) return;
        const int code = codeOf[static_cast<unsigned char>(ch)];
        // Unlike the play path, the start is 1-based and stays in the grid as its own code, and no
        // movers are made.
        if (code == TileStart) {
            px = c + 1;
            py = r + 1;
        }
        grid[MapIndex(c, r)] = code;
    };
    width = height = 0;
    if (form == lv::DataForm::Plain) {
        lv::ReadPlainRows(lines, at, [&](int row, std::string_view text) {
            width = std::max<int>(width, static_cast<int>(std::min<size_t>(text.size(), 1u << 20)));
            height = row + 1;
            const int cols = static_cast<int>(std::min<size_t>(text.size(), lv::LastCell + 1));
            for (int c = 0; c < cols; ++c) put(c, row, text[c]);
        });
    } else if (form == lv::DataForm::Packed) {
        const lv::PackedSize size = lv::ReadPacked(lines[at], put);
        if (!size.negative) {
            width = static_cast<int>(std::min<int64_t>(size.w, lv::LastCell));
            height = static_cast<int>(std::min<int64_t>(size.h, lv::LastCell));
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace

int GetLevel(const std::string& file, int position) {
    if (levelHooks.resetPlay) levelHooks.resetPlay(PlayReset::EditorLoad);
    // Unlike GetMap, MapWas is kept. The other layers are cleared and set to drop in, drawing the
    // same 65,536 random numbers.
    ClearPlayLayers(false);
    ClearSquare(LevEd);
    LevelWrap = 0;
    int result = -1;
    const std::string name = lv::ResolvePack(file);
    std::vector<std::string> lines;
    if (!name.empty() && position >= 1 && lv::ReadLevelLines(Paths.levels + name, position, lines)) {
        int64_t at = lv::FindLevel(lines, 1);
        if (at >= 0) {
            const lv::DataForm form = lv::ReadKeys(lines, at, [](const std::string& line) {
                const lv::KeyValue kv = lv::SplitKey(line);
                if (kv.Is("NAME")) LevelEdName = kv.value;
                else if (kv.Is("DESCRIPTION")) LevelEdDesc = kv.value;
                else if (kv.Is("AUTHOR")) LevelEdAuthor = kv.value;
                else if (kv.Is("ZOOM")) LevelEdZoom = lv::ToInt(kv.value);
                else if (kv.Is("TIMER")) LevelEdClock = ClampTimer(lv::ToInt(kv.value));
                else if (kv.Is("DIFFICULTY")) LevelEdHard = lv::ToInt(kv.value);
                // This is checked after every key line, so a TIMER of 0, or a negative one clamped
                // to 0, is stored as NoTime.
                if (LevelEdClock == 0) LevelEdClock = NoTime;
                if (kv.Is("WRAP") && (lv::SameUpper(kv.value, "ON") || kv.value == "1")) LevelWrap = 1;
            });
            int w = 0, h = 0;
            if (ReadEditorCells(lines, at, form, LevEd, w, h)) result = 1;
        }
    }
    // The editor draws cell (x, y) at world pixel (64 x, 64 y).
    float zoom = levelHooks.viewZoom ? levelHooks.viewZoom() : 1.0f;
    // A zero, negative or NaN zoom from the hook falls back to 1, which keeps the division below
    // finite.
    if (!(zoom > 0)) zoom = 1.0f;
    const float aimx = static_cast<float>(64 * px - JScrw / 2);
    const float aimy = static_cast<float>(64 * py - JScrh / 2);
    // The view centres on the start cell's middle at the current zoom. With zoom 2, JScrw 800 and
    // px 10, scrx is 672 - 200 = 472, and ScreenX(672) = (672 - 472) * 2 = 400, the screen centre.
    const float scrx = static_cast<float>(64 * px + 32) - static_cast<float>(JScrw) / (2 * zoom);
    const float scry = static_cast<float>(64 * py + 32) - static_cast<float>(JScrh) / (2 * zoom);
    // This runs whether or not the level was read, using whatever start px and py already hold.
    if (levelHooks.setCamera) levelHooks.setCamera(scrx, scry, aimx, aimy);
    return result;
}

int GetThumb(const std::string& file, int position) {
    if (levelHooks.resetPlay) levelHooks.resetPlay(PlayReset::Thumbnail);
    ClearSquare(ThumbData);
    LevelWrap = 0;
    const std::string name = lv::ResolvePack(file);
    std::vector<std::string> lines;
    // Without data the thumbnail stays cleared; the return is 0 either way.
    if (name.empty() || position < 1 || !lv::ReadLevelLines(Paths.levels + name, position, lines)) return 0;
    int64_t at = lv::FindLevel(lines, 1);
    if (at < 0) return 0;
    const lv::DataForm form = lv::ReadKeys(lines, at, [](const std::string&) {});
    int w = 0, h = 0;
    if (ReadEditorCells(lines, at, form, ThumbData, w, h)) {
        MapW = std::min(w, lv::LastCell);
        MapH = std::min(h, lv::LastCell);
    }
    return 0;
}

}  // namespace hv
