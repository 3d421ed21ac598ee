// The sound layer: sounds and channels are int handles, 0 meaning none.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

enum SoundFlags : int { SOUND_LOOP = 1, SOUND_HARDWARE = 2 };

// A sound whose file or header claims more than this is refused, as a file that
// cannot be loaded, before anything is sized from it: a file over kMaxSoundFileBytes,
// a sound decoded whole (WAV, or Ogg of up to 65536 frames) over kMaxSoundSamples
// 16-bit samples (64 MB; 6 minutes of stereo at 44100 Hz), an Ogg stream longer
// than kMaxSoundFrames (an hour and a half at 48000 Hz). The game's own sounds are
// under 1 MB and 80 s.
constexpr int64_t kMaxSoundFileBytes = int64_t(64) << 20;
constexpr int64_t kMaxSoundSamples = int64_t(32) << 20;
constexpr int64_t kMaxSoundFrames = int64_t(256) << 20;

// WAV (8/16-bit PCM, mono/stereo) or Ogg Vorbis. A failed load gives 0.
int LoadSound(const std::string& path, int flags = 0);
void FreeSound(int sound);
int AllocChannel();
void FreeChannel(int channel);
// Plays sound on channel (a new one when channel is 0); returns the channel.
int PlaySound(int sound, int channel = 0);
// Like PlaySound, but the channel waits paused at the start.
int CueSound(int sound, int channel = 0);
void SetChannelVolume(int channel, float volume);  // 0..1
void SetChannelPan(int channel, float pan);        // -1..1
void SetChannelRate(int channel, float rate);      // 1 = own rate
void SetChannelDepth(int channel, float depth);
void PauseChannel(int channel);
void ResumeChannel(int channel);
void StopChannel(int channel);
bool ChannelPlaying(int channel);

// Drivers, the last registered first: "OpenAL" (where OpenAL loads), the software
// mixer, the mixer's name + " CoreAudio", "Null".
std::vector<std::string> AudioDrivers();
bool AudioDriverExists(const std::string& name);  // case ignored
bool SetAudioDriver(const std::string& name);
std::string CurrentAudioDriver();
// Makes the OpenAL driver available; false when no implementation loads.
bool EnableOpenALAudio();
extern const char* const kMixerDriverName;

// The software mixer, exposed for tests and benchmarks: renders interleaved stereo
// 16-bit frames at the mixer's rate (44100) from every playing channel.
constexpr int kMixRate = 44100;
void MixAudio(int16_t* out, int frames);
int SoundSampleRate(int sound);
int SoundLength(int sound);  // in sample frames

}  // namespace pf
