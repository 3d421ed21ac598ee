// Text and file helpers of the level files.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/text.h"

namespace hv::lv {

// The framework's text routines under the names the level code uses.
using hv::Trim;
using hv::Upper;
// Field `index` (from 1) of the trimmed text cut at one separator character.
inline std::string Field(const std::string& text, char sep, int index) {
    return SplitText(text, std::string(1, sep), index, 0);
}
// Characters 0..32 removed from both ends, as Trim does, without a copy.
std::string_view TrimView(std::string_view text);
// Whether the text upper-cased is `upper` (an upper-case word), without a copy.
bool SameUpper(std::string_view text, std::string_view upper);
// Key (trimmed, as written) and value (trimmed) of a key = value line: what
// IniLeft, before it upper-cases, and IniRight give, as views into the line.
struct KeyValue {
    std::string_view key, value;
    bool Is(std::string_view upperKey) const { return SameUpper(key, upperKey); }
};
KeyValue SplitKey(std::string_view line);
// Whole number of a text, wrapping like a 32-bit int.
inline int32_t ToInt(const std::string& s) { return TextInt(s); }
inline int32_t ToInt(std::string_view s) { return TextInt(std::string(s)); }

// Kinds of line, by the whole trimmed, upper-cased line.
bool IsLevelHeader(std::string_view line);
bool IsDataMarker(std::string_view line);
bool IsPackedMarker(std::string_view line);
bool IsMidpoint(std::string_view line);

// The pack file in the levels folder that a pack name stands for, as it is
// named there; empty when there is none (or the name could leave the folder).
std::string ResolvePack(const std::string& name);
// Every line of a file by the game's line rules; false when it cannot be opened.
bool ReadLines(const std::string& path, std::vector<std::string>& lines);
// Has `write` fill "tmp.tmp" in the levels folder (it returns the number of
// bytes it wrote), checks that many bytes reached the disk and renames the
// temporary over `target` (a bare name in the levels folder). On failure the
// target keeps its old content. The temporary is gone either way.
bool ReplaceFile(const std::string& target, const std::function<int64_t(int file)>& write);
// The same for text lines, each written with CR LF.
bool ReplaceFile(const std::string& target, const std::vector<std::string>& lines);
// Removes the temporaries a killed write leaves in the levels folder.
void ClearTemporaries();
// Writes a line and returns the bytes it took.
int64_t PutLine(int file, const std::string& text);

}  // namespace hv::lv
