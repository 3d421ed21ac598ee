/*
 * Maps level tile codes 0..255 to one-character file symbols and editor names. GetBits must run
 * first: it fills the shared Bits table from kTiles, which CanDraw, EditorToAscii and
 * EditorFromAscii then read. EditorToName and GetASCII read kTiles directly. GetASCII reports
 * through GetAsciiOut and GetAsciiT, not its return value.
 */
#include "levels/tiles.h"

#include "framework/maps.h"

namespace hv {

// Set by GetASCII: a symbol's code, -1 for the exit, TileKey or TileDoor for a coloured key or
// door, and 0 when nothing matches.
int GetAsciiOut = 0;
// Set by GetASCII only for keys and doors: -1 for the first colour pair, -2 for the next, and so
// on; 0 otherwise.
int GetAsciiT = 0;

namespace {

struct TileRow {
    int code;
    char symbol;  // 0 for the codes that have a name but no symbol
    const char* name;
};

// Every code with a file symbol or an editor name.
constexpr TileRow kTiles[] = {
    {0, '0', ""},
    {1, '1', "FloorBar"},
    {2, '2', "Generic Wall"},
    {3, '3', "Ladder"},
    {4, '4', "Sphere"},
    {5, '^', "Spikes, Up"},
    {6, 'v', "Spikes, Down"},
    {7, '>', "Spikes, Right"},
    {8, '<', "Spikes, Left"},
    {9, 'D', "Solid Block"},
    {10, 'd', "Passable Block"},
    {11, 'b', "Movable Block"},
    {12, '/', "/ Zipline, Left"},
    {13, '\\', "\\ Zipline, Right"},
    {14, '}', "Dart Thrower, Right"},
    {15, '{', "Dart Thrower, Left"},
    {16, '5', "Vines"},
    {17, '!', "Crumbling Platform"},
    {21, ')', "Small Vine, Left"},
    {22, '6', "Switch"},
    {24, '(', "Small Vine, Right"},
    {25, 'T', "Big Spring"},
    {29, 't', "Small Spring"},
    {33, 'p', "Long Plunger"},
    {37, 'P', "Short Plunger"},
    {41, 'w', "Walkway, Left"},
    {44, 'W', "Walkway, Right"},
    {45, 'G', "Flame Thrower, Right"},
    {46, 'F', "Flame Thrower, Down"},
    {47, 'g', "Flame Thrower, Left"},
    {48, 'f', "Flame Thrower, Up"},
    {51, 'B', "DropBlock"},
    {52, 'm', "Mine"},
    {56, '"', "Passable Wall"},
    {57, 'M', "Movable TNT"},
    {61, 'i', "Icey Bar"},
    {62, 'I', "Icey Wall"},
    {63, '$', "Sphere, Must be collected"},
    {65, ']', "Travelator, Right"},
    {66, 0, "ERR 66"},
    {67, 0, "ERR 67"},
    {68, 0, "ERR 68"},
    {69, '[', "Travelator, Left"},
    {73, 'o', "Pop-up Wall"},
    {77, 'O', "Jetpack"},
    {78, 'c', "SeeSaw /"},
    {79, 'V', "SeeSaw Flattened"},
    {80, 'C', "SeeSaw \\"},
    {82, 'n', "Teleporter"},
    {90, 'r', "One Way, Right"},
    {91, 'R', "One Way, Left"},
    {92, 'q', "Bat"},
    {93, 'Q', "Jack"},
    {94, 'e', "Flip Up"},
    {95, 'E', "Flip Down"},
    {97, 'a', "Ladder Plunger"},
    {101, 'A', "Pushup Ladder"},
    {107, '*', "Sprung Spike"},
    {239, 'z', "Fast Darts, Right"},
    {240, 'Z', "Fast Darts, Left"},
    {241, 'j', "Key, Red"},
    {242, 'J', "Door, Red"},
    {243, 'k', "Key, Orange"},
    {244, 'K', "Door, Orange"},
    {245, 'l', "Key, Green"},
    {246, 'L', "Door, Green"},
    {247, ';', "Key, Cyan"},
    {248, ':', "Door, Cyan"},
    {249, '\'', "Key, Blue"},
    {250, '@', "Door, Blue"},
    {251, '#', "Key, Purple"},
    {252, '~', "Door, Purple"},
    {254, 'X', "Exit"},
    {255, 'S', "Ledgekid Starts Here"},
};

}  // namespace

// Codes without a symbol keep whatever Bits already held, because nothing is cleared first. Always
// returns 0.
int GetBits() {
    for (const auto& t : kTiles)
        if (t.symbol) Bits[t.code] = std::string(1, t.symbol);
    return 0;
}

int CanDraw(int code) {
    if (code < 0 || code > 255) return 0;
    // 1 only when GetBits gave the code a symbol; codes outside 0..255 also give 0.
    return Bits[code].empty() ? 0 : 1;
}

std::string EditorToAscii(int code) {
    // An out-of-range code reads as "0", but an in-range code without a symbol gives an empty
    // string.
    if (code < 0 || code > 255) return "0";
    return Bits[code];
}

int EditorFromAscii(const std::string& ch) {
    int found = 0;
    // Scans all 256 codes and keeps the last match, so a symbol held by two codes resolves to the
    // higher one; no match gives 0.
    for (int c = 0; c <= 255; ++c)
        if (Bits[c] == ch) found = c;
    return found;
}

// Reads kTiles rather than Bits, so it works before GetBits and names the codes that have no
// symbol; an unknown code gives an empty string.
std::string EditorToName(int code) {
    for (const auto& t : kTiles)
        if (t.code == code) return t.name;
    return "";
}

int GetASCII(const std::string& ch) {
    GetAsciiOut = 0;
    GetAsciiT = 0;
    // Both outputs were already reset, so rejected input leaves them at 0.
    if (ch.size() != 1) return 0;
    const char s = ch[0];
    // These three symbols give 0 even though kTiles gives each of them a code.
    if (s == '0' || s == 'B' || s == 'S') return 0;
    for (const auto& t : kTiles) {
        if (!t.symbol || t.symbol != s) continue;
        if (t.code == TileExit) {
            GetAsciiOut = -1;
        } else if (t.code >= TileKeyRed && t.code <= TileDoorPurple) {
            // Keys and doors alternate from TileKeyRed: an even offset is a key and an odd one a
            // door, two codes per colour. Offset 3 gives TileDoor and GetAsciiT -2.
            GetAsciiOut = (t.code - TileKeyRed) % 2 == 0 ? TileKey : TileDoor;
            GetAsciiT = -((t.code - TileKeyRed) / 2 + 1);
        } else {
            GetAsciiOut = t.code;
        }
        break;
    }
    return 0;
}

}  // namespace hv
