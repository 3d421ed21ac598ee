// The sound layer over the real SDL backend: the mixer's SDL device and the silent
// driver's wall clock. SDL's dummy audio driver pulls the mixer in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/audio.h"
#include "platform/backend.h"
#include "test_support.h"

namespace {

using testing_support::TempTree;
using Clock = std::chrono::steady_clock;

std::string U16(int v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
std::string U32(uint32_t v) { return U16(int(v & 0xFFFF)) + U16(int(v >> 16)); }

// A mono 16-bit WAV of `millis` at 44100 Hz.
std::string Wav(int millis) {
    const uint32_t bytes = uint32_t(millis) * 441 / 10 * 2;
    return "RIFF" + U32(36 + bytes) + "WAVEfmt " + U32(16) + U16(1) + U16(1) + U32(44100) + U32(88200) + U16(2) +
           U16(16) + "data" + U32(bytes) + std::string(bytes, '\x10');
}

class AudioDevices : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        pf::SetBackend(pf::MakeSdlBackend());
        pf::ResetPlatform();
        tree.Write("s.wav", Wav(150));
    }
    void TearDown() override { pf::UseHeadless(); }

    // Milliseconds until the channel ends, or -1 when it is still playing after 3 s.
    static int WaitForEnd(int channel) {
        const auto start = Clock::now();
        while (Clock::now() - start < std::chrono::seconds(3)) {
            if (!pf::ChannelPlaying(channel))
                return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return -1;
    }

    TempTree tree;
};

TEST_F(AudioDevices, MixerDriverPullsChannelsToTheirEnd) {
    ASSERT_TRUE(pf::SetAudioDriver(pf::kMixerDriverName));
    EXPECT_EQ(pf::CurrentAudioDriver(), pf::kMixerDriverName);
    const int s = pf::LoadSound(tree.Path("s.wav"));
    ASSERT_NE(s, 0);
    const int ch = pf::PlaySound(s);
    EXPECT_TRUE(pf::ChannelPlaying(ch));
    const int took = WaitForEnd(ch);
    EXPECT_GE(took, 0) << "the channel never ended";
    // A looping sound keeps going under the device.
    const int loop = pf::LoadSound(tree.Path("s.wav"), pf::SOUND_LOOP);
    const int lc = pf::PlaySound(loop);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(pf::ChannelPlaying(lc));
    pf::StopChannel(lc);
    EXPECT_FALSE(pf::ChannelPlaying(lc));
}

// With no device, the channel calls move the mixer on by the wall clock, so a sound
// still ends about when it would have been heard to its end.
TEST_F(AudioDevices, NullDriverEndsChannelsByTheWallClock) {
    ASSERT_TRUE(pf::SetAudioDriver("Null"));
    const int s = pf::LoadSound(tree.Path("s.wav"));
    const int ch = pf::PlaySound(s);
    EXPECT_TRUE(pf::ChannelPlaying(ch));
    const int took = WaitForEnd(ch);
    EXPECT_GE(took, 100);
    EXPECT_LT(took, 1000);
    // Paused, it waits.
    const int p = pf::PlaySound(s);
    pf::PauseChannel(p);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(pf::ChannelPlaying(p));
    pf::ResumeChannel(p);
    EXPECT_GE(WaitForEnd(p), 100);
}

}  // namespace
