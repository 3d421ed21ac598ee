/*
 * A Lehmer generator with multiplier 48271 modulo 2^31 − 1, its state one file-wide value. SeedRnd
 * sets the state, RndStep advances it, and RndDouble joins two steps into a fraction in [0, 1).
 * Rnd and Rand scale that fraction into a range. Each draw moves the state, so results depend on
 * the order of calls since the last seed.
 */
#include "platform/random.h"

#include <cmath>

namespace pf {

namespace {
constexpr int64_t kMultiplier = 48271;
constexpr int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr int32_t kInitial = 4660;
int32_t state = kInitial;
}  // namespace

void SeedRnd(int32_t seed) {
    // The sign bit is dropped, so a negative seed still gives a state in 1..2^31−2.
    int32_t s = seed & 0x7fffffff;
    // 0 and the modulus are fixed points of the generator.
    if (s == 0 || s == 0x7fffffff) s = kInitial;
    state = s;
}

int32_t RndSeed() { return state; }

int32_t RndStep() {
    state = static_cast<int32_t>((static_cast<int64_t>(state) * kMultiplier) % kModulus);
    return state;
}

double RndDouble() {
    constexpr double two27 = 134217728.0;
    constexpr double two29 = 536870912.0;
    // The masks keep s1 at most 536870908 and make s2/2^27 less than 4, so the sum stays below
    // 2^29 and the result below 1.
    const double s1 = static_cast<double>(RndStep() & 0x1ffffffc);
    const double s2 = static_cast<double>(RndStep() & 0x1ffffff8);
    return (s1 + s2 / two27) / two29;
}

double Rnd(double lo, double hi) {
    const double u = RndDouble();
    if (hi > lo) return lo + (hi - lo) * u;
    return hi + (lo - hi) * u;
}

int32_t Rand(int32_t lo, int32_t hi) {
    const double u = RndDouble();
    if (hi > lo) {
        // Example: lo 1, hi 6, u 0.99 gives 1 + trunc(5.94) = 6.
        const int64_t r = static_cast<int64_t>(lo) + static_cast<int64_t>(std::trunc(u * (static_cast<double>(hi) - lo + 1)));
        return static_cast<int32_t>(r > hi ? hi : r);
    }
    const int64_t r = static_cast<int64_t>(hi) + static_cast<int64_t>(std::trunc(u * (static_cast<double>(lo) - hi + 1)));
    return static_cast<int32_t>(r > lo ? lo : r);
}

}  // namespace pf
