#include "runtime/sound.h"

#include "alsa_player.h"

#include <algorithm>
#include <limits>

namespace runtime {

std::uint16_t waveOutGetNumDevs() {
  const int count = std::clamp(alsa_playback_device_count(), 0,
                               static_cast<int>(std::numeric_limits<std::uint16_t>::max()));
  return static_cast<std::uint16_t>(count);
}

bool sndPlaySoundA(const std::string& name, unsigned /*flags*/) {
  return !name.empty() && alsa_play_file(name);
}

}  // namespace runtime
