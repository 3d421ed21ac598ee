// Fixture level packs built from rows of file cells: the one way tests write a
// pack file. Lines end with CR LF, as the game writes them.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct FixtureLevel {
    // The level's file cells, row by row; shorter rows are padded with "0".
    std::vector<std::string> rows;
    int timer = 37171650;  // the par in frames; 37171650 writes no Timer line
    std::optional<int> zoom = 1;
    std::optional<std::string> name;  // none: "Level " and the level's place in the pack
    std::optional<std::string> description, author;
    // A packed data line written as it stands instead of the rows (for faulty data).
    std::optional<std::string> packed;
    bool playable = true;  // false: the rows as a plain [Data] section, which play skips
};

struct FixturePack {
    std::string name = "Fixture";
    std::optional<std::string> author = "Tests";
    std::vector<std::string> header;  // more header lines, e.g. "Description = A pack"
    std::vector<FixtureLevel> levels;
};

// The rows as the packed data line of a playable level.
std::string PackedRows(const std::vector<std::string>& rows);
// The bytes of the pack file.
std::string PackText(const FixturePack& pack);

}  // namespace testing_support
