// Reading one level out of a pack file's lines: the parts that the play map,
// editor and thumbnail readers share.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hv::lv {

// Highest file column and row that any grid stores.
constexpr int LastCell = 250;

// Index of the first line after the position-th level header, or -1 when the
// level is not there (position below 1, too few headers, or the header is the
// file's last line).
int64_t FindLevel(const std::vector<std::string>& lines, int position);

// The lines that the level at `position` is read from, as the file is read: its
// header, the lines after it up to a data marker, and the data (the packed line,
// or plain rows with the line that ends them); from the header to the end of the
// file when no marker follows. FindLevel(lines, 1) then finds what FindLevel of
// all the file's lines finds at `position`. None when position is below 1 or the
// file has fewer headers. False when the file cannot be opened.
bool ReadLevelLines(const std::string& path, int position, std::vector<std::string>& lines);

enum class DataForm { None, Plain, Packed };
// Hands every line from `at` to `onKey` until a data marker; `at` ends on the
// line after the marker. None when the file ends first or with the marker.
DataForm ReadKeys(const std::vector<std::string>& lines, int64_t& at,
                  const std::function<void(const std::string&)>& onKey);

// Plain rows from `at`: each trimmed row until a blank line, a level header or
// the end of the file. onRow gets the row index from 0 and the trimmed row.
void ReadPlainRows(const std::vector<std::string>& lines, int64_t at,
                   const std::function<void(int row, std::string_view text)>& onRow);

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
