// Physical keys (SDL scancodes, which are the USB HID usage numbers) to the
// Windows virtual-key codes the game binds and names.
#include <gtest/gtest.h>

#include <set>

namespace pf::detail {
// Declared by hand because it lives in the detail namespace; it turns a scancode into a
// virtual-key code, and gives 0 when there is none.
int VirtualKeyFromScancode(int sdlScancode);
}

namespace {

// One expected mapping; the name only labels a failure.
struct Key {
    int scancode;
    int vk;
    const char* name;
};

// Spot checks cover both ends of each run and the keys that stand alone; Return and KP Enter both
// give 13, so the mapping is many-to-one.
const Key kKeys[] = {
    {4, 65, "A"},           {29, 90, "Z"},          {30, 49, "1"},          {38, 57, "9"},
    {39, 48, "0"},          {40, 13, "Return"},     {41, 27, "Escape"},     {42, 8, "Backspace"},
    {43, 9, "Tab"},         {44, 32, "Space"},      {45, 189, "-"},         {46, 187, "="},
    {47, 219, "["},         {48, 221, "]"},         {49, 220, "\\"},        {50, 222, "# (ISO)"},
    {51, 186, ";"},         {52, 192, "'"},         {53, 223, "`"},         {54, 188, ","},
    {55, 190, "."},         {56, 191, "/"},         {57, 20, "CapsLock"},   {58, 112, "F1"},
    {69, 123, "F12"},       {70, 44, "PrintScreen"}, {71, 145, "ScrollLock"}, {72, 19, "Pause"},
    {73, 45, "Insert"},     {74, 36, "Home"},       {75, 33, "PageUp"},     {76, 46, "Delete"},
    {77, 35, "End"},        {78, 34, "PageDown"},   {79, 39, "Right"},      {80, 37, "Left"},
    {81, 40, "Down"},       {82, 38, "Up"},         {83, 144, "NumLock"},   {84, 111, "KP /"},
    {85, 106, "KP *"},      {86, 109, "KP -"},      {87, 107, "KP +"},      {88, 13, "KP Enter"},
    {89, 97, "KP 1"},       {97, 105, "KP 9"},      {98, 96, "KP 0"},       {99, 110, "KP ."},
    {100, 226, "\\ (ISO)"}, {101, 93, "Apps"},      {116, 43, "Execute"},   {119, 41, "Select"},
    {127, 173, "Mute"},     {128, 175, "Volume Up"}, {129, 174, "Volume Down"}, {156, 12, "Clear"},
    {224, 162, "LCtrl"},    {225, 160, "LShift"},   {226, 164, "LAlt"},     {227, 91, "LWin"},
    {228, 163, "RCtrl"},    {229, 161, "RShift"},   {230, 165, "RAlt"},     {231, 92, "RWin"},
};

TEST(KeyMap, PhysicalKeysGiveTheirCodes) {
    for (const Key& k : kKeys) EXPECT_EQ(pf::detail::VirtualKeyFromScancode(k.scancode), k.vk) << k.name;
}

TEST(KeyMap, RunsOfLettersDigitsAndFunctionKeys) {
    // The runs are contiguous: letters 4 to 29 give 65 to 90, F1 to F12 at 58 to 69 give 112 to
    // 123, and keypad 1 to 9 at 89 to 97 give 97 to 105; for example, scancode 10 gives 71.
    for (int i = 0; i < 26; ++i) EXPECT_EQ(pf::detail::VirtualKeyFromScancode(4 + i), 65 + i);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(pf::detail::VirtualKeyFromScancode(58 + i), 112 + i);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(pf::detail::VirtualKeyFromScancode(89 + i), 97 + i);
}

TEST(KeyMap, EveryNamedKeyboardCodeHasAKey) {
    // Codes the game has names for; 42 (Print) has no key on a PC keyboard.
    std::set<int> named = {8, 9, 12, 13, 19, 20, 27, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 43, 44, 45, 46,
                           91, 92, 106, 107, 109, 110, 111, 144, 145, 160, 161, 162, 163, 164, 165, 173, 174, 175,
                           186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222, 223, 226};
    // The ranges add the digits, the letters, keypad 0 to 9 and F1 to F12 to the single named
    // codes.
    for (int c = 48; c <= 57; ++c) named.insert(c);
    for (int c = 65; c <= 90; ++c) named.insert(c);
    for (int c = 96; c <= 105; ++c) named.insert(c);
    for (int c = 112; c <= 123; ++c) named.insert(c);
    std::set<int> produced;
    // Sweeping every scancode from 0 to 511 builds the set of codes that some key can produce;
    // unmapped scancodes add 0, which no name uses.
    for (int sc = 0; sc < 512; ++sc) produced.insert(pf::detail::VirtualKeyFromScancode(sc));
    for (int c : named) EXPECT_TRUE(produced.count(c)) << "no key gives code " << c;
}

// Scancode 0, a negative one and 511 give 0, and every output is either 0 or in 8 to 255, so keys
// never produce the mouse codes 1 to 3.
TEST(KeyMap, UnknownKeysAndMouseCodesGiveNothing) {
    EXPECT_EQ(pf::detail::VirtualKeyFromScancode(0), 0);
    EXPECT_EQ(pf::detail::VirtualKeyFromScancode(-5), 0);
    EXPECT_EQ(pf::detail::VirtualKeyFromScancode(511), 0);
    for (int sc = 0; sc < 512; ++sc) {
        int vk = pf::detail::VirtualKeyFromScancode(sc);
        EXPECT_TRUE(vk == 0 || (vk >= 8 && vk < 256)) << "mouse codes 1-3 never come from keys: " << sc;
    }
}

}  // namespace
