// Reading one level out of a pack file's lines: the parts that the play map,
// editor and thumbnail readers share.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hv::lv {

// Highest file column and row that any grid stores.
constexpr int LastCell = 250;

// Index of the first line after the position-th level header, or -1 when the
// level is not there (position below 1, too few headers, or the header is the
// file's last line).
int64_t FindLevel(const std::vector<std::string>& lines, int position);

enum class DataForm { None, Plain, Packed };
// Hands every line from `at` to `onKey` until a data marker; `at` ends on the
// line after the marker. None when the file ends first or with the marker.
DataForm ReadKeys(const std::vector<std::string>& lines, int64_t& at,
                  const std::function<void(const std::string&)>& onKey);

// Plain rows from `at`: each trimmed row until a blank line, a level header or
// the end of the file. onRow gets the row index from 0 and the trimmed row.
void ReadPlainRows(const std::vector<std::string>& lines, int64_t at,
                   const std::function<void(int row, const std::string& text)>& onRow);

// The packed line unpacked as it streams: the stored largest row and column
// index (each -1 when negative, which reads as an empty level), and every cell
// character within columns and rows 0..250 in reading order. Cells that the
// text runs short of are not reported. Memory stays small whatever the line
// declares.
struct PackedSize {
    int64_t h = 0, w = 0;
    bool negative = false;
};
PackedSize ReadPacked(const std::string& line, const std::function<void(int c, int r, char ch)>& onCell);

}  // namespace hv::lv
