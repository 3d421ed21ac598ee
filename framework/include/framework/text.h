// Small text and number routines: fields of separated text, key = value lines,
// whole numbers from text, clamping, hex, and a keyless scrambler.
#pragma once
#include <cstdint>
#include <string>

namespace hv {

// Field `index` (from 1) of the trimmed text cut at `separator`. Field 2 is the
// whole text when the separator does not occur; fields from 3 on that lie beyond
// the last separator are "-+-". With spaceAlso 1 a blank before the next
// separator also ends a field.
std::string SplitText(const std::string& text, const std::string& separator, int index, int spaceAlso = 0);
// Key (trimmed, upper-cased) and value (trimmed) of a key = value line.
std::string IniLeft(const std::string& line);
std::string IniRight(const std::string& line);

// Characters 0..32 removed from both ends.
std::string Trim(const std::string& text);
std::string Upper(const std::string& text);

// Whole number of a text: blanks skipped, one sign, then decimal digits up to the
// first other character ("$" hexadecimal, "%" binary); no digits give 0.
int TextInt(const std::string& text);
// The same reading in 64 bits, wrapping instead of overflowing.
int64_t TextInt64(const std::string& text);
// The same reading held to the 64-bit range: a number beyond it reads as the
// nearest value an int64 holds.
int64_t TextInt64Saturated(const std::string& text);

// At most high, then at least low.
int Limit(int value, int low, int high);
// The pointer of the previous frame (wx, wy) strictly inside the rectangle.
int MouseWasin(int x, int y, int width, int height);
// Upper-case hexadecimal digits; any other character counts 0 but takes its place.
int Hex2Int(const std::string& text);
// Keyless scrambler and its inverse (exact for texts of two or more characters).
std::string XorEncrypt(const std::string& text);
std::string XorDecrypt(const std::string& text);

}  // namespace hv
