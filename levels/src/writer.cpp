#include "levels/writer.h"

#include <algorithm>
#include <vector>

#include "framework/globals.h"
#include "framework/maps.h"
#include "levelfile.h"
#include "levels/packing.h"
#include "levels/packs.h"
#include "levels/tiles.h"
#include "lvtext.h"
#include "platform/files.h"
#include "platform/system.h"

namespace hv {

namespace {

// Why the last write or move wrote nothing; the editor tells the designer.
std::string failure;

void Fail(const std::string& text) {
    pf::Trace(text);
    failure = text;
}

// A text field on one line: control characters would break the line apart.
std::string FieldText(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32) c = '?';
    return out;
}

// A cell's file symbol; a code without one is written as empty rather than
// dropped, so the cells after it keep their places.
std::string CellSymbol(int code) {
    const std::string s = EditorToAscii(code);
    return s.empty() ? "0" : s;
}

std::vector<std::string> LevelBlock(int mode) {
    int w = 0, h = 0;
    for (int x = 0; x <= lv::LastCell; ++x)
        for (int y = 0; y <= lv::LastCell; ++y)
            if (LevEd[MapIndex(x, y)] != 0) {
                w = std::max(w, x);
                h = std::max(h, y);
            }
    const int timer = (mode == 0 && LevelEdClock == NoTime) ? 0 : LevelEdClock;
    std::vector<std::string> out = {
        "[Level]",
        "\tName = " + FieldText(LevelEdName),
        "\tDescription = " + FieldText(LevelEdDesc),
        "\tAuthor = " + FieldText(LevelEdAuthor),
        "",
        "\tDifficulty = " + std::to_string(LevelEdHard),
        "\tTimer = " + std::to_string(timer),
        "\tZoom = " + std::to_string(LevelEdZoom),
        "",
    };
    if (mode == 1) {
        out.push_back("\t[DataCMP]");
        std::string text = std::to_string(h) + "|" + std::to_string(w) + "|";
        for (int y = 0; y <= h; ++y)
            for (int x = 0; x <= w; ++x) text += CellSymbol(LevEd[MapIndex(x, y)]);
        out.push_back(QVZrunch(text));
    } else {
        out.push_back("\t[Data]");
        for (int y = 0; y <= h; ++y) {
            std::string row = "\t";
            for (int x = 0; x <= w; ++x) row += CellSymbol(LevEd[MapIndex(x, y)]);
            out.push_back(row);
        }
    }
    out.push_back("");
    return out;
}

}  // namespace

const std::string& WriteFailure() { return failure; }

int WriteLevel(const std::string& file, int position, int mode) {
    failure.clear();
    const std::string name = lv::ResolvePack(file);
    std::vector<std::string> lines;
    if (name.empty() || !lv::ReadLines(Paths.levels + name, lines)) {
        Fail("Level not saved: can't read the pack " + file);
        return -1;
    }
    std::vector<std::string> out;
    const size_t n = lines.size();
    size_t at = 0;
    int count = 0;
    bool found = false;
    // Everything before the level's header line; a read past the end gives an
    // empty line, which only a zero-byte pack meets.
    do {
        const std::string line = at < n ? lines[at] : std::string();
        ++at;
        if (lv::IsLevelHeader(line) && ++count == position) {
            found = true;
            break;
        }
        out.push_back(line);
    } while (at < n);
    if (at >= n) out.push_back("");
    for (auto& line : LevelBlock(mode)) out.push_back(std::move(line));
    if (found) {
        while (at < n && !lv::IsLevelHeader(lines[at])) ++at;  // the rest of the replaced level
        for (; at < n; ++at) out.push_back(lines[at]);
    }
    if (!lv::ReplaceFile(name, out)) {
        Fail("Level not saved: can't write the pack " + name);
        return -1;
    }
    return 0;
}

int MoveLevel(const std::string& file, int position, int dir) {
    failure.clear();
    if (dir != -1 && dir != 1) return -1;
    const std::string name = lv::ResolvePack(file);
    std::vector<std::string> lines;
    if (name.empty() || !lv::ReadLines(Paths.levels + name, lines)) {
        Fail("Level not moved: can't read the pack " + file);
        return -1;
    }
    std::vector<size_t> headers;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lv::IsLevelHeader(lines[i])) headers.push_back(i);
    const int first = dir == -1 ? position - 1 : position;
    if (first < 1 || static_cast<size_t>(first) + 1 > headers.size()) return -1;
    // The two bodies change places. The level moved up keeps its own header line;
    // the one moved down and the level after the pair get the writer's "[Level]".
    const size_t a = headers[first - 1], b = headers[first];
    const size_t end = static_cast<size_t>(first) + 1 < headers.size() ? headers[first + 1] : lines.size();
    std::vector<std::string> out(lines.begin(), lines.begin() + a);
    out.push_back(lines[b]);
    out.insert(out.end(), lines.begin() + b + 1, lines.begin() + end);
    out.push_back("[Level]");
    out.insert(out.end(), lines.begin() + a + 1, lines.begin() + b);
    if (end < lines.size()) {
        out.push_back("[Level]");
        out.insert(out.end(), lines.begin() + end + 1, lines.end());
    }
    const bool ok = lv::ReplaceFile(name, out);
    pf::DeleteFile(Paths.levels + "tmp2.tmp");
    if (!ok) Fail("Level not moved: can't write the pack " + name);
    GetLevs();
    return ok ? 0 : -1;
}

}  // namespace hv
