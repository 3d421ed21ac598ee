// The one random generator: Lehmer, multiplier 48271, modulus 2^31 - 1, state 4660 at start.
#pragma once
#include <cstdint>

namespace pf {

void SeedRnd(int32_t seed);
int32_t RndSeed();
// One generator step; returns the new state.
int32_t RndStep();
// A float from 0 up to but not including 1; two generator steps.
double RndDouble();
// A float from lo up to hi (hi + (lo - hi) u when hi is not above lo).
double Rnd(double lo = 1.0, double hi = 0.0);
// A whole number from lo to hi, both included; never above the larger bound.
int32_t Rand(int32_t lo, int32_t hi = 1);

}  // namespace pf
