// The one file that talks to ALSA and libsndfile.
#pragma once

#include <string>

namespace runtime {

// PCM devices that can play, by ALSA's device hints, not counting "null".
int alsa_playback_device_count();

// Plays the sound file at path on the "default" PCM device and waits until
// it has been played out.  false when the file cannot be read or the device
// cannot be opened or set up for the file's format.
bool alsa_play_file(const std::string& path);

}  // namespace runtime
