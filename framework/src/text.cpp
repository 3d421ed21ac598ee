/*
 * Text helpers: trimming, upper-casing, cutting key=value lines into fields, and reading whole
 * numbers in decimal, $hex or %binary. ReadWhole is the one parser behind TextInt64,
 * TextInt64Saturated and TextInt, which differ only in how they turn its magnitudes into a result.
 * A hex reader, a clamp, a mouse-rectangle test and a position-keyed xor scramble complete the
 * set.
 */
#include "framework/text.h"

#include <cstdint>

#include "framework/globals.h"

namespace hv {

// Every byte up to 32 (space, tab, newline and the other control bytes) is cut from both ends, and
// an all-blank string gives an empty one.
std::string Trim(const std::string& text) {
    size_t a = 0, b = text.size();
    while (a < b && static_cast<unsigned char>(text[a]) <= 32) ++a;
    while (b > a && static_cast<unsigned char>(text[b - 1]) <= 32) --b;
    return text.substr(a, b - a);
}

std::string Upper(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Fields count from 1, and an index of 1 or less gives the first. With spaceAlso 1, a blank also
// ends a field: "a b=c" with "=" and index 2 gives "b". Asking past the last separator gives
// "-+-", as "a=b" does with index 3.
std::string SplitText(const std::string& raw, const std::string& separator, int index, int spaceAlso) {
    const std::string text = Trim(raw);
    const bool blanks = spaceAlso == 1;
    size_t start = 0;
    for (int k = 1; k < index; ++k) {
        size_t p = text.find(separator, start);
        if (p == std::string::npos) {
            if (k == 1) continue;  // no separator at all: field 2 is the whole text
            return "-+-";
        }
        size_t b = blanks ? text.find(' ', start) : std::string::npos;
        start = (b != std::string::npos && b < p) ? b + 1 : p + 1;
    }
    // A separator at the very end leaves nothing after it, so "a=" gives an empty field 2.
    if (start >= text.size()) return std::string();
    size_t end = text.find(separator, start);
    if (end == std::string::npos) {
        end = text.size();
    } else if (blanks) {
        size_t b = text.find(' ', start);
        if (b != std::string::npos && b < end) end = b;
    }
    return text.substr(start, end - start);
}

// Example: "volume = 5" gives "VOLUME" here and "5" from IniRight.
std::string IniLeft(const std::string& line) { return Upper(Trim(SplitText(line, "=", 1, 0))); }

std::string IniRight(const std::string& line) { return Trim(SplitText(line, "=", 2, 0)); }

namespace {

// A whole number as the readers take it: its sign, and its magnitude both
// wrapped like a register and held at 2^63, one past the largest int64.
struct WholeNumber {
    bool negative = false;
    uint64_t wrapped = 0;
    uint64_t held = 0;
};

constexpr uint64_t kHeldAt = uint64_t{1} << 63;

// Skips blanks and tabs, takes one sign, then a $ (hex) or % (binary) prefix. It reads digits
// until the first one the base does not allow, and with no digits both magnitudes stay 0.
WholeNumber ReadWhole(const std::string& text) {
    WholeNumber n;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        n.negative = text[i] == '-';
        ++i;
    }
    uint64_t base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        uint64_t d;
        if (c >= '0' && c <= '9') d = static_cast<uint64_t>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f') d = static_cast<uint64_t>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F') d = static_cast<uint64_t>(c - 'A' + 10);
        else break;
        if (d >= base) break;
        n.wrapped = n.wrapped * base + d;
        // Pins at 2^63 once the next step would pass it, and a pinned value stays pinned because
        // it passes the test again.
        n.held = n.held > (kHeldAt - d) / base ? kHeldAt : n.held * base + d;
    }
    return n;
}

}  // namespace

int64_t TextInt64(const std::string& text) {
    const WholeNumber n = ReadWhole(text);
    // Negation wraps in unsigned arithmetic: "-5" gives 2^64-5, which reads back as -5.
    return static_cast<int64_t>(n.negative ? 0 - n.wrapped : n.wrapped);
}

int64_t TextInt64Saturated(const std::string& text) {
    const WholeNumber n = ReadWhole(text);
    // A magnitude of 2^63 or more gives INT64_MIN when negative, which is exact for
    // -9223372036854775808, and INT64_MAX when positive.
    if (n.negative) return n.held == kHeldAt ? INT64_MIN : -static_cast<int64_t>(n.held);
    return n.held == kHeldAt ? INT64_MAX : static_cast<int64_t>(n.held);
}

// The low 32 bits of the 64-bit reading are the 32-bit register's wrapped value.
int TextInt(const std::string& text) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(TextInt64(text))));
}

// The upper bound is applied first, so when low exceeds high the result is low.
int Limit(int value, int low, int high) {
    if (value > high) value = high;
    if (value < low) value = low;
    return value;
}

// The comparisons are strict, so a point on the rectangle's edge counts as outside.
int MouseWasin(int x, int y, int width, int height) {
    return (x < wx && wx < x + width && y < wy && wy < y + height) ? 1 : 0;
}

// Any character other than 0-9 and A-F adds digit 0 but still shifts, so "1g" gives 16. Only the
// last eight digits survive the 32-bit shift.
int Hex2Int(const std::string& text) {
    uint32_t value = 0;
    for (char c : text) {
        uint32_t d = 0;
        if (c >= '0' && c <= '9') d = static_cast<uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'F') d = static_cast<uint32_t>(c - 'A' + 10);
        value = (value << 4) + d;
    }
    return static_cast<int32_t>(value);
}

namespace {

// One scrambling step at position n (1-based, cyclic): xor with a partner chosen
// from the character two places on.
void XorStep(std::string& s, size_t n) {
    const size_t len = s.size();
    auto at = [&](size_t pos) -> char& { return s[pos - 1]; };
    // Example: with length 5 and n 1, the key byte is at position 3. If that byte is 65, the
    // partner is (1+65)%5+1 = 2.
    size_t k = static_cast<unsigned char>(at(((n + 1) % len) + 1));
    size_t partner = ((n + k) % len) + 1;
    if (partner == n) partner = ((n + k + 1) % len) + 1;
    at(n) = static_cast<char>(at(n) ^ at(partner));
}

}  // namespace

std::string XorEncrypt(const std::string& text) {
    std::string s = text;
    for (size_t n = 1; n <= s.size(); ++n) XorStep(s, n);
    return s;
}

std::string XorDecrypt(const std::string& text) {
    std::string s = text;
    for (size_t n = s.size(); n >= 1; --n) XorStep(s, n);
    return s;
}

}  // namespace hv
