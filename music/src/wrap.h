// 32-bit wrap-around arithmetic for seeds and clock times.
#pragma once
#include <cstdint>

namespace hv::music_detail {

inline int32_t Add32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
// seed * 1024, losing the top 10 bits.
inline int32_t Shift10(int32_t seed) { return static_cast<int32_t>(static_cast<uint32_t>(seed) << 10); }
// seed * 1024 + the song position + an offset: the reseed of every pattern and pick.
inline int32_t PositionSeed(int32_t seed, int32_t patternAt, int32_t songAt, int32_t offset) {
    return Add32(Add32(Add32(Shift10(seed), patternAt), songAt), offset);
}

}  // namespace hv::music_detail
