/*
 * Builds the text of fixture pack files for tests. PackedRows pads each row with '0' to the widest
 * row, puts the last row index and the last column index in front, and passes the result through
 * hv::QVZrunch. PackText writes the pack header, then each level's keyed lines with CR LF endings,
 * and gives each level either a plain [Data] section of its rows or one packed [DataCMP] line.
 */
#include "packs.h"

#include <algorithm>

#include "levels/packing.h"

namespace testing_support {

std::string PackedRows(const std::vector<std::string>& rows) {
    size_t w = 0;
    for (const auto& r : rows) w = std::max(w, r.size());
    // The prefix holds the last indexes, not the counts. For example, rows {"12","3"} give w 2 and
    // the text "1|1|1230".
    std::string text = std::to_string(rows.size() - 1) + "|" + std::to_string(w - 1) + "|";
    for (const auto& r : rows) text += r + std::string(w - r.size(), '0');
    return hv::QVZrunch(text);
}

std::string PackText(const FixturePack& pack) {
    const std::string nl = "\r\n";
    std::string s = "Name = " + pack.name + nl;
    if (pack.author) s += "Author = " + *pack.author + nl;
    for (const auto& line : pack.header) s += line + nl;
    int n = 0;
    for (const auto& l : pack.levels) {
        ++n;
        // The fallback number counts every level in the pack, unplayable ones included, starting
        // at 1.
        s += "[Level]" + nl + "\tName = " + (l.name ? *l.name : "Level " + std::to_string(n)) + nl;
        if (l.description) s += "\tDescription = " + *l.description + nl;
        if (l.author) s += "\tAuthor = " + *l.author + nl;
        if (l.timer != 37171650) s += "\tTimer = " + std::to_string(l.timer) + nl;
        if (l.zoom) s += "\tZoom = " + std::to_string(*l.zoom) + nl;
        if (!l.playable) {
            s += "\t[Data]" + nl;
            for (const auto& r : l.rows) s += "\t" + r + nl;
        } else {
            s += "\t[DataCMP]" + nl + (l.packed ? *l.packed : PackedRows(l.rows)) + nl;
        }
        s += nl;
    }
    return s;
}

}  // namespace testing_support
