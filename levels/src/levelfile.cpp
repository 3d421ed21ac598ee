/*
 * Finds one level of a pack file and streams its cells. ReadLevelLines keeps only that level's
 * header, keys and data while the file streams past. FindLevel then finds where the keys start,
 * and ReadKeys walks them to the data marker. ReadPlainRows or ReadPacked then hands each cell to
 * the caller's callback. Unpacker expands run-length pairs lazily, so a packed line that declares
 * a huge grid never becomes a huge string.
 */
#include "levelfile.h"

#include <algorithm>

#include "lvtext.h"
#include "platform/files.h"

namespace hv::lv {

int64_t FindLevel(const std::vector<std::string>& lines, int position) {
    if (position < 1) return -1;
    int count = 0;
    const int64_t n = static_cast<int64_t>(lines.size());
    for (int64_t i = 0; i < n; ++i) {
        // A header on the file's last line has nothing after it to read, so it counts as absent.
        if (IsLevelHeader(lines[i]) && ++count == position) return i + 1 < n ? i + 1 : -1;
    }
    return -1;
}

bool ReadLevelLines(const std::string& path, int position, std::vector<std::string>& lines) {
    lines.clear();
    // Before skips to the wanted header and Keys collects lines up to a marker. Packed takes one
    // more line. Rows goes on through the line that ends the rows, so ReadPlainRows meets the same
    // stop here that it would in the whole file.
    enum class Part { Before, Keys, Packed, Rows } part = Part::Before;
    int count = 0;
    // Lines before the level are looked at in the reader's buffer, never kept.
    return pf::ForEachLine(path, [&](std::string& line) {
        switch (part) {
            case Part::Before:
                if (IsLevelHeader(line) && ++count == position) {
                    lines.push_back(line);
                    part = Part::Keys;
                }
                return true;
            case Part::Keys:
                lines.push_back(line);
                if (IsPackedMarker(line)) part = Part::Packed;
                else if (IsDataMarker(line)) part = Part::Rows;
                return true;
            case Part::Packed:
                lines.push_back(line);
                // Returning false stops the file read, because packed data is one line.
                return false;
            case Part::Rows: {
                lines.push_back(line);
                const std::string_view text = TrimView(line);
                return !text.empty() && !IsLevelHeader(text);
            }
        }
        return false;
    });
}

DataForm ReadKeys(const std::vector<std::string>& lines, int64_t& at,
                  const std::function<void(const std::string&)>& onKey) {
    const int64_t n = static_cast<int64_t>(lines.size());
    while (at < n) {
        // The marker line itself also goes to onKey, and `at` is already past it when the form is
        // returned.
        const std::string& line = lines[at++];
        onKey(line);
        if (at >= n) return DataForm::None;  // a marker on the last line has no data after it
        if (IsPackedMarker(line)) return DataForm::Packed;
        if (IsDataMarker(line)) return DataForm::Plain;
    }
    return DataForm::None;
}

void ReadPlainRows(const std::vector<std::string>& lines, int64_t at,
                   const std::function<void(int row, std::string_view text)>& onRow) {
    int row = 0;
    for (int64_t n = static_cast<int64_t>(lines.size()); at < n; ++at) {
        const std::string_view text = TrimView(lines[at]);
        if (text.empty() || IsLevelHeader(text)) return;
        onRow(row++, text);
    }
}

namespace {

// The unpacked characters of a packed text, one at a time, with the same rules
// as QuVZrunch.
class Unpacker {
public:
    explicit Unpacker(const std::string& s) : s_(s) {}
    bool Next(char& out) {
        // A pair needs two bytes left, and a byte outside A..z in count position is stepped over
        // one at a time. 'C' then 'x' gives three 'x'; 'a' then 'x' gives twenty-seven.
        while (left_ == 0) {
            if (pos_ + 1 >= s_.size()) return false;
            const int code = static_cast<unsigned char>(s_[pos_]);
            if (code >= 65 && code <= 122) {
                left_ = code <= 90 ? code - 64 : code - 70;
                ch_ = s_[pos_ + 1];
                pos_ += 2;
            } else {
                ++pos_;
            }
        }
        --left_;
        out = ch_;
        return true;
    }
    // Passes over up to n characters; false when the text ended first.
    bool Skip(int64_t n) {
        // Whole runs are skipped by arithmetic, so passing over a declared row of millions of
        // cells costs little; Next is called only when a run is used up.
        while (n > 0) {
            if (left_ == 0) {
                char dummy;
                if (!Next(dummy)) return false;
                --n;
                continue;
            }
            const int64_t take = std::min<int64_t>(n, left_);
            left_ -= static_cast<int>(take);
            n -= take;
        }
        return true;
    }

private:
    const std::string& s_;
    size_t pos_ = 0;
    int left_ = 0;
    char ch_ = 0;
};

// A field's text, kept short: only its leading number matters.
constexpr size_t kFieldKeep = 64;

}  // namespace

PackedSize ReadPacked(const std::string& line, const std::function<void(int c, int r, char ch)>& onCell) {
    PackedSize size;
    Unpacker in(line);
    char ch = 0;
    bool more = in.Next(ch);
    while (more && static_cast<unsigned char>(ch) <= 32) more = in.Next(ch);  // the text is trimmed first
    // Fields 1 and 2 of the text cut at "|".
    std::string f1, f2;
    while (more && ch != '|') {
        if (f1.size() < kFieldKeep) f1.push_back(ch);
        more = in.Next(ch);
    }
    // hadFirst means a '|' ended field 1. Without one, the single field gives both height and
    // width.
    const bool hadFirst = more;
    if (more) more = in.Next(ch);
    while (hadFirst && more && ch != '|') {
        if (f2.size() < kFieldKeep) f2.push_back(ch);
        more = in.Next(ch);
    }
    const bool hadSecond = hadFirst && more;
    size.h = ToInt(f1);
    // "5|7|..." gives h 5 and w 7, that is 6 rows of 8 cells. The text "5" alone gives 5 and 5 and
    // no cells.
    size.w = ToInt(hadFirst ? f2 : f1);
    if (size.h < 0 || size.w < 0) {
        size.negative = true;
        size.h = size.w = -1;
        return size;
    }
    if (!hadSecond) return size;  // field 3 is "-+-": no tile characters
    more = in.Next(ch);
    // Rows past 250 are never read. Columns past 250 are skipped so that the next row starts in
    // step.
    for (int64_t r = 0; r <= size.h && r <= LastCell; ++r) {
        for (int64_t c = 0; c <= size.w; ++c) {
            if (c > LastCell) {
                // Columns past the grid are consumed, never stored.
                if (!more || !in.Skip(size.w - c)) return size;
                more = in.Next(ch);
                break;
            }
            if (!more || ch == '|') return size;  // field 3 ends at the next "|"
            onCell(static_cast<int>(c), static_cast<int>(r), ch);
            more = in.Next(ch);
        }
    }
    return size;
}

}  // namespace hv::lv
