// Text and file helpers of the level files. Kept in their own namespace so that
// they never clash with the framework's text routines of the same purpose.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hv::lv {

// Characters 0..32 removed from both ends.
std::string Trim(const std::string& s);
// a..z to A..Z only.
std::string Upper(const std::string& s);
// Field `index` (from 1) of the trimmed text cut at one separator character:
// field 2 is the whole text without a separator, fields from 3 on beyond the
// last separator are "-+-".
std::string Field(const std::string& text, char sep, int index);
// Key (trimmed, upper-cased text before the first "=") and value (trimmed text
// between the first and a second "=") of a key line.
std::string KeyOf(const std::string& line);
std::string ValueOf(const std::string& line);
// Whole number of a text: blanks skipped, one sign, decimal digits ("$" hex,
// "%" binary) up to the first other character; no digits give 0. Wraps like
// a 32-bit int on overflow.
int32_t ToInt(const std::string& s);

// Kinds of line, by the whole trimmed, upper-cased line.
bool IsLevelHeader(const std::string& line);
bool IsDataMarker(const std::string& line);
bool IsPackedMarker(const std::string& line);
bool IsMidpoint(const std::string& line);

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
// Writes a line and returns the bytes it took.
int64_t PutLine(int file, const std::string& text);

}  // namespace hv::lv
