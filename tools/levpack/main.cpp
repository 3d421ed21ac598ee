// hopvane-levpack: turns a hand-written pack source into a level pack file, each
// level stored through the game's own writer, so the file is exactly what the
// editor saves (and loads back and saves again unchanged).
//
// The source, line by line:
//   -- a comment                 (skipped; so are blank lines)
//   Name = ...                   (before the first [Level]: the pack's header,
//                                 copied as it stands)
//   [Level]                      starts a level; then its settings:
//   Name = / Description = / Author = / Difficulty = / Timer = / Zoom =
//   |0000S000X|                  a row of tile symbols between bars (the closing
//                                 bar is optional); '0' is an empty cell
//
// Usage: hopvane-levpack SOURCE.txt OUT.lev
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/globals.h"
#include "framework/maps.h"
#include "framework/text.h"
#include "levels/loader.h"
#include "levels/tiles.h"
#include "levels/writer.h"
#include "platform/backend.h"

namespace fs = std::filesystem;

namespace {

struct Level {
    std::string name, desc, author;
    int hard = 0, timer = hv::NoTime, zoom = 1;
    std::vector<std::string> rows;
    int line = 0;  // where it starts in the source, for messages
};

[[noreturn]] void Fail(const std::string& source, int line, const std::string& what) {
    std::cerr << source << ":" << line << ": " << what << "\n";
    std::exit(2);
}


int Number(const std::string& source, int line, const std::string& text) {
    try {
        size_t used = 0;
        const int v = std::stoi(text, &used);
        if (used == text.size()) return v;
    } catch (...) {
    }
    Fail(source, line, "not a whole number: " + text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: hopvane-levpack SOURCE.txt OUT.lev\n";
        return 2;
    }
    const std::string source = argv[1];
    const fs::path out = argv[2];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << source << "\n";
        return 2;
    }

    pf::UseHeadless();
    hv::InitMapTables();
    hv::GetBits();

    std::vector<std::string> header;
    std::vector<Level> levels;
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = hv::Trim(raw);
        if (line.empty() || line.rfind("--", 0) == 0) continue;
        if (line == "[Level]") {
            levels.push_back({});
            levels.back().line = lineNo;
            continue;
        }
        if (line[0] == '|') {
            if (levels.empty()) Fail(source, lineNo, "a row before the first [Level]");
            std::string row = line.substr(1);
            if (!row.empty() && row.back() == '|') row.pop_back();
            for (char c : row)
                if (c != '0' && hv::EditorFromAscii(std::string(1, c)) == 0)
                    Fail(source, lineNo, std::string("no tile has the symbol ") + c);
            levels.back().rows.push_back(row);
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos) Fail(source, lineNo, "neither a row nor a setting: " + line);
        if (levels.empty()) {
            header.push_back(line);
            continue;
        }
        const std::string key = hv::Trim(line.substr(0, eq)), value = hv::Trim(line.substr(eq + 1));
        Level& l = levels.back();
        if (!l.rows.empty()) Fail(source, lineNo, "a setting after the level's rows");
        if (key == "Name") l.name = value;
        else if (key == "Description") l.desc = value;
        else if (key == "Author") l.author = value;
        else if (key == "Difficulty") l.hard = Number(source, lineNo, value);
        else if (key == "Timer") l.timer = Number(source, lineNo, value);
        else if (key == "Zoom") l.zoom = Number(source, lineNo, value);
        else Fail(source, lineNo, "unknown level setting " + key);
    }
    if (levels.empty()) Fail(source, lineNo, "no [Level]");

    // The writer works in the levels folder of a data tree: a scratch one here.
    char scratch[] = "/tmp/hopvane-levpack-XXXXXX";
    if (!mkdtemp(scratch)) {
        std::cerr << "cannot make a scratch folder\n";
        return 2;
    }
    const fs::path root = scratch;
    fs::create_directories(root / "Hopvane10_Levels");
    hv::SetDataRoot(root.string());
    const std::string name = out.filename().string();
    {
        std::ofstream pack(root / "Hopvane10_Levels" / name, std::ios::binary);
        for (const std::string& h : header) pack << h << "\r\n";
    }
    int status = 0;
    auto put = [&](const Level& l, int position) {
        std::fill(std::begin(hv::LevEd), std::end(hv::LevEd), 0);
        for (size_t r = 0; r < l.rows.size(); ++r)
            for (size_t c = 0; c < l.rows[r].size(); ++c)
                hv::LevEd[hv::MapIndex(static_cast<int>(c), static_cast<int>(r))] =
                    hv::EditorFromAscii(std::string(1, l.rows[r][c]));
        hv::LevelEdName = l.name;
        hv::LevelEdDesc = l.desc;
        hv::LevelEdAuthor = l.author;
        hv::LevelEdHard = l.hard;
        hv::LevelEdClock = l.timer;
        hv::LevelEdZoom = l.zoom;
        if (hv::WriteLevel(name, position, 1) != 0) {
            std::cerr << source << ":" << l.line << ": the writer refused the level\n";
            status = 2;
        }
    };
    for (size_t i = 0; i < levels.size(); ++i) put(levels[i], static_cast<int>(i) + 1);
    // An appended level leaves a blank line more than one saved in place: save
    // each once more in place, as the editor would, so the file is settled.
    for (size_t i = 0; i < levels.size() && status == 0; ++i) {
        if (hv::GetLevel(name, static_cast<int>(i) + 1) != 1) {
            std::cerr << source << ":" << levels[i].line << ": the level does not load back\n";
            status = 2;
        }
        put(levels[i], static_cast<int>(i) + 1);
    }
    if (status == 0) fs::copy_file(root / "Hopvane10_Levels" / name, out, fs::copy_options::overwrite_existing);
    fs::remove_all(root);
    return status;
}
