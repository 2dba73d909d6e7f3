#include "alsa_player.h"

#include <alsa/asoundlib.h>
#include <sndfile.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace runtime {
namespace {

// ALSA reports a missing device or configuration on stderr as well as by
// its result; the result is all we go by, and a program without sound is
// no error to print.
void ignore_alsa_message(const char*, int, const char*, int, const char*, ...) {}

void quiet_alsa() {
  static const bool quiet = [] {
    snd_lib_error_set_handler(ignore_alsa_message);
    return true;
  }();
  (void)quiet;
}

struct sndfile_closer {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
struct pcm_closer {
  void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};

// ALSA's own choice of buffering, as aplay makes it for short sounds.
constexpr unsigned latency_us = 100000;
constexpr sf_count_t chunk_frames = 1024;
// A device that keeps failing after being recovered this often is given up.
constexpr int max_recoveries = 8;

bool write_all(snd_pcm_t* pcm, const short* samples, sf_count_t frames, int channels) {
  int recoveries = 0;
  while (frames > 0) {
    const snd_pcm_sframes_t written =
        snd_pcm_writei(pcm, samples, static_cast<snd_pcm_uframes_t>(frames));
    if (written < 0) {
      if (++recoveries > max_recoveries || snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0)
        return false;
      continue;
    }
    samples += written * channels;
    frames -= written;
  }
  return true;
}

}  // namespace

int alsa_playback_device_count() {
  quiet_alsa();
  void** hints = nullptr;
  if (snd_device_name_hint(-1, "pcm", &hints) < 0 || !hints) return 0;
  int count = 0;
  for (void** hint = hints; *hint; ++hint) {
    char* name = snd_device_name_get_hint(*hint, "NAME");
    char* ioid = snd_device_name_get_hint(*hint, "IOID");
    // No direction means both.
    const bool plays = !ioid || std::strcmp(ioid, "Output") == 0;
    if (name && plays && std::strcmp(name, "null") != 0) ++count;
    std::free(name);
    std::free(ioid);
  }
  snd_device_name_free_hint(hints);
  return count;
}

bool alsa_play_file(const std::string& path) {
  quiet_alsa();
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, sndfile_closer> file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file || info.channels <= 0 || info.samplerate <= 0) return false;

  // Opened without waiting: a device held by another program fails at once
  // instead of holding the GUI thread until it is free.  Writing then
  // blocks, so that the call returns when the sound has been played.
  snd_pcm_t* opened = nullptr;
  if (snd_pcm_open(&opened, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return false;
  const std::unique_ptr<snd_pcm_t, pcm_closer> pcm(opened);
  if (snd_pcm_nonblock(pcm.get(), 0) < 0) return false;
  if (snd_pcm_set_params(pcm.get(), SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                         static_cast<unsigned>(info.channels),
                         static_cast<unsigned>(info.samplerate), 1, latency_us) < 0)
    return false;

  std::vector<short> samples(static_cast<std::size_t>(chunk_frames * info.channels));
  for (;;) {
    const sf_count_t frames = sf_readf_short(file.get(), samples.data(), chunk_frames);
    if (frames <= 0) break;
    if (!write_all(pcm.get(), samples.data(), frames, info.channels)) return false;
  }
  snd_pcm_drain(pcm.get());
  return true;
}

}  // namespace runtime
