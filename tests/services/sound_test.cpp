#include "runtime/sound.h"

#include <sndfile.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// ALSA reads its whole configuration from ALSA_CONFIG_PATH when that is set
// (and reads it again when it changes), so each case builds the sound
// system it needs: a "default" device that writes what it plays to a file,
// or no device at all.
class Sound : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "sound-test.XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string is read back only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    played = dir / "played.raw";
  }
  void TearDown() override {
    // The variable belongs to the whole process and would otherwise still name a file in the
    // removed folder.
    unsetenv("ALSA_CONFIG_PATH");
    fs::remove_all(dir);
  }
  // Each configuration has its own file name, so a switch changes the variable's value too, not
  // just the file's content.
  void use_config(const std::string& name, const std::string& text) {
    const fs::path path = dir / name;
    std::ofstream(path) << text;
    setenv("ALSA_CONFIG_PATH", path.c_str(), 1);
  }
  void use_file_device() {
    use_config("file.conf",
               "pcm.!default {\n"
               "  type file\n"
               "  slave.pcm { type null }\n"
               "  file \"" +
                   played.string() +
                   "\"\n"
                   "  format \"raw\"\n"
                   "  hint { show on description \"test file device\" }\n"
                   "}\n");
  }
  void use_no_device() { use_config("none.conf", "# no devices\n"); }

  fs::path dir, played;
};

// Gives -1 for a file libsndfile cannot open, which the caller's check for more than 0 rejects.
// One channel is expected because the size check counts one sample per frame.
sf_count_t frames_in(const std::string& path) {
  SF_INFO info{};
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
  if (!f) return -1;
  sf_close(f);
  EXPECT_EQ(info.channels, 1);
  return info.frames;
}

TEST_F(Sound, BeepWavIsPlayedToItsEndBeforeTheCallReturns) {
  use_file_device();
  const sf_count_t frames = frames_in("Beep.wav");
  ASSERT_GT(frames, 0);
  EXPECT_TRUE(runtime::sndPlaySoundA("Beep.wav", 0));
  ASSERT_TRUE(fs::exists(played));
  // Raw output has no header: 1000 mono frames would make exactly 2000 bytes.
  EXPECT_EQ(fs::file_size(played), static_cast<std::uintmax_t>(frames) * 2)
      << "every 16-bit sample reached the device";
}

struct silent_case {
  const char* name;
  bool device;
  std::string file;
};

TEST_F(Sound, NoDeviceOrNoFileIsSilenceAndFalse) {
  const fs::path not_a_sound = dir / "not-a-sound.wav";
  std::ofstream(not_a_sound) << "RIFF but not really";
  const silent_case cases[] = {
      {"no such file", true, "no-such.wav"},
      {"the empty name", true, ""},
      {"a file that is no sound", true, not_a_sound.string()},
      {"no sound device", false, "Beep.wav"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.device)
      use_file_device();
    else
      use_no_device();
    EXPECT_FALSE(runtime::sndPlaySoundA(c.file, 0));
    // The file is not removed between rows, so one wrongly opened device would make the later rows
    // fail here too.
    EXPECT_FALSE(fs::exists(played)) << "the device was not even opened";
  }
}

TEST_F(Sound, WaveOutGetNumDevsCountsThePlaybackDevices) {
  use_no_device();
  EXPECT_EQ(runtime::waveOutGetNumDevs(), 0);
  // The hint lists this device by name, so the count of 0 comes from its type and not from its
  // being unlisted.
  use_config("null.conf", "pcm.null { type null hint { show on description \"discard\" } }\n");
  EXPECT_EQ(runtime::waveOutGetNumDevs(), 0) << "the null device plays nothing";
  use_file_device();
  EXPECT_EQ(runtime::waveOutGetNumDevs(), 1);
}

}  // namespace
