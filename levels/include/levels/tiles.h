// The one table of tile codes shared by level files, the editor and play.
#pragma once
#include <string>

namespace hv {

// Editor codes with a role of their own.
constexpr int TileExit = 254;
constexpr int TileStart = 255;
constexpr int TileDropBlock = 51;
constexpr int TileBat = 92;
constexpr int TileJack = 93;
constexpr int TileFirstKey = 241;  // 241, 243 .. 251 keys; 242 .. 252 doors
constexpr int TileLastDoor = 252;
// Play codes of keys and doors; their colour (-1..-6) goes into MapT.
constexpr int KeyTile = 49;
constexpr int DoorTile = 50;

// Fills the 71 file symbols of Bits; every call writes the same.
int GetBits();
// 1 when the code has a file symbol (code 0, the eraser, included).
int CanDraw(int code);
// The code's file symbol, empty for a code without one, "0" outside 0..255.
std::string EditorToAscii(int code);
// The last code 0..255 whose symbol equals ch, 0 when none does.
int EditorFromAscii(const std::string& ch);
// The name the editor shows for a code, empty for a code without one.
std::string EditorToName(int code);

// Play code and parameter of a file character (0 and 0 for "0", "B", "S" and
// anything that is no tile character); results in GetAsciiOut and GetAsciiT.
int GetASCII(const std::string& ch);
extern int GetAsciiOut;
extern int GetAsciiT;

}  // namespace hv
