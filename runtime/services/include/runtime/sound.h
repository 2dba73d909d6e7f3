// The Windows sound functions the programs call, played through ALSA.
#pragma once

#include <cstdint>
#include <string>

namespace runtime {

// The number of playback devices: ALSA's PCM devices that can play, except
// the "null" device that only throws sound away; 0 when there are none.
std::uint16_t waveOutGetNumDevs();

// Plays the WAV file name (relative names from the current folder) on
// ALSA's "default" device to its end, then returns true.  flags are not
// used: the sound is always played to its end before the call returns.
// No device, no file or a file that is no sound: false at once, silence.
bool sndPlaySoundA(const std::string& name, unsigned flags);

}  // namespace runtime
