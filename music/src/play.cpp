// The per-frame music tick.
#include <string>

#include "framework/globals.h"
#include "music/music.h"
#include "platform/platform.h"
#include "wrap.h"

namespace hv {

namespace {

// Pan of each track; the lead sets none and stays centred.
enum PanSide { kLeft, kRight, kCentre };
constexpr PanSide kPan[5] = {kRight, kLeft, kLeft, kCentre, kRight};

}  // namespace

void QVZM_Play() {
    if (QVZM_Playing == 0) return;
    const int32_t now = pf::MilliSecs();
    if (QVZM_BeatAt >= now) return;
    // The next due time follows the grid, not the clock, so a late frame only
    // delays rows and catches up one row per call.
    QVZM_BeatAt = music_detail::Add32(QVZM_BeatAt, QVZM_Tempo);
    QVZM_RowAt += 1;
    if (QVZM_RowAt == 64) {
        QVZM_RowAt = 0;
        QVZM_NextPattern();
    }

    const int r = QVZM_RowAt;
    const int len = static_cast<int>(QVZM_Chord.size());
    const int q = (QVZM_PatternAt - 1) * 4 + r / 16;
    const int e = (QVZM_PatternAt - 1) * 8 + r / 8;
    const float root = QVZM_NoteVal(q >= 0 && q < len ? QVZM_Chord.substr(static_cast<size_t>(q), 1) : std::string());
    // Lead-in: a track silent now that plays in the next cycle comes in for the
    // last chord (phase 1) or its second half (phase 2).
    const int phase = e >= 2 * len - 1 ? 2 : (q >= len - 1 ? 1 : 0);
    const float volume = static_cast<float>(Options[OptMusic] * Options[OptMaster]) / 100.0f / 100.0f;
    const float accompanyVolume = static_cast<float>(Options[OptMusic] * Options[OptMaster]) / 100.0f / 200.0f;

    for (int t = 0; t < 5; ++t) {
        const float v = QVZM_Pattern[t * 70 + r];
        bool silent = QVZM_Mute[t] == 1;
        if (silent && QVZM_MuteAhead[t] == 0 &&
            ((phase == 1 && QVZM_MuteAheadGo[t] == 1) || (phase == 2 && QVZM_MuteAheadGo[t] >= 1)))
            silent = false;
        if (silent) continue;

        int sample = 0;
        if (t < 2) {
            const int n = static_cast<int>(v);
            if (n < 1 || n > 8) continue;
            sample = QVZM_inst[t * 10 + n];
        } else {
            if (v == 0.0f) continue;
            sample = QVZM_inst[t * 10 + QVZM_PatternUse[t - 1]];
        }
        // A note on a missing sample is a rest: the ringing note goes on.
        if (sample == 0) continue;

        // One note per track: a new note cuts the one still ringing.
        if (Channel[t] != 0 && pf::ChannelPlaying(Channel[t])) {
            pf::StopChannel(Channel[t]);
            Channel[t] = 0;
        }
        const int ch = pf::AllocChannel();
        Channel[t] = ch;
        if (ch == 0) continue;
        pf::CueSound(sample, ch);
        if (kPan[t] == kRight) pf::SetChannelPan(ch, QVZM_StereoSeperation);
        else if (kPan[t] == kLeft) pf::SetChannelPan(ch, -QVZM_StereoSeperation);
        if (t >= 2) pf::SetChannelRate(ch, v * root);
        if (t == 4) {
            pf::SetChannelVolume(ch, accompanyVolume);
            ChannelVol[4] = 0.5f;
        } else {
            pf::SetChannelVolume(ch, volume);
        }
        pf::ResumeChannel(ch);
    }
}

}  // namespace hv
