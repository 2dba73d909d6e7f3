#include "runtime/save_dialog.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::string read_file(const std::string& path) {
  // Binary mode keeps CR LF as it is on any platform, so the comparison is byte for byte.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

mode_t mode_of(const std::string& path) {
  struct stat s {};
  EXPECT_EQ(::lstat(path.c_str(), &s), 0) << path;
  return s.st_mode;
}

// A test's folder, and the places in it where a save goes: each helper
// that can't make its place says why in unmade, and the test is skipped.
class SaveDialog : public testing::Test {
 public:
  std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

  // A folder that is a file system of its own, mounted with options.
  std::string tmpfs(const char* name, const char* options) {
    const std::string folder = path(name);
    fs::create_directory(folder);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options) == 0) {
      mounts_.push_back(folder);
    } else {
      cannot(std::string("mount a tmpfs with ") + options);
    }
    return folder;
  }

  void read_only(const std::string& folder) {
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      cannot("remount " + folder + " read-only");
    }
  }

  void immutable(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    if (fd < 0 || ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
      cannot("read the flags of " + file);
    } else {
      flags |= FS_IMMUTABLE_FL;
      if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) cannot("make " + file + " immutable");
    }
    if (fd >= 0) ::close(fd);
  }

  // A memory device of our own (1:3 is null, 1:7 full): a fault in a save
  // must not replace the system's /dev/null.
  std::string device(const char* name, unsigned minor) {
    const std::string node = path(name);
    if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0) {
      cannot("make the device node " + node);
    }
    return node;
  }

  std::string pipe(const char* name) {
    const std::string node = path(name);
    if (::mkfifo(node.c_str(), 0666) != 0) cannot("make the pipe " + node);
    return node;
  }

  std::string unmade;

 protected:
  void TearDown() override {
    for (auto at = mounts_.rbegin(); at != mounts_.rend(); ++at) {
      ::umount2(at->c_str(), MNT_DETACH);
    }
    runtime::install_save_dialog_answer({});
  }

  runtime::save_result save_to(const std::string& chosen, const std::string& text) {
    runtime::install_save_dialog_answer([chosen] { return chosen; });
    return runtime::save_as_text(text);
  }

  // Every entry under the folder: its name, and for a regular file its
  // mode and bytes, else its type.
  std::map<std::string, std::string> contents() const {
    std::map<std::string, std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(dir.path().toStdString())) {
      const std::string entry = e.path().string();
      const mode_t mode = mode_of(entry);
      found[entry] = S_ISREG(mode) ? std::to_string(mode) + ":" + read_file(entry)
                                   : std::to_string(mode & S_IFMT);
    }
    return found;
  }

  QTemporaryDir dir;

 private:
  void cannot(const std::string& what) {
    if (unmade.empty()) unmade = "can't " + what + ": " + std::strerror(errno);
  }

  std::vector<std::string> mounts_;
};

TEST_F(SaveDialog, WritesTheTextsBytesToTheChosenFile) {
  const std::string file = path("log.txt");
  int asked = 0;
  runtime::install_save_dialog_answer([&] {
    ++asked;
    return file;
  });
  const std::string text = "L\r\n\tM\xA0\r\n";
  const runtime::save_result saved = runtime::save_as_text(text);
  EXPECT_EQ(saved.path, file);
  EXPECT_EQ(saved.error, "");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(read_file(file), text);
  // Saving again replaces the file.
  EXPECT_EQ(runtime::save_as_text("").error, "");
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(read_file(file), "");
}

TEST_F(SaveDialog, ACancelledDialogWritesNothing) {
  runtime::install_save_dialog_answer([] { return std::string(); });
  const runtime::save_result saved = runtime::save_as_text("L\r\n");
  EXPECT_EQ(saved.path, "");
  EXPECT_EQ(saved.error, "");
  EXPECT_TRUE(fs::is_empty(dir.path().toStdString()));
}

TEST_F(SaveDialog, ANewFileGetsTheUsualModeAndNothingIsLeftBeside) {
  const mode_t mask = ::umask(022);
  EXPECT_EQ(save_to(path("log.txt"), "L\r\n").error, "");
  ::umask(mask);
  EXPECT_EQ(contents(), (std::map<std::string, std::string>{
                            {path("log.txt"), std::to_string(S_IFREG | 0644) + ":L\r\n"}}));
}

TEST_F(SaveDialog, AReplacedFileKeepsItsModeAndNothingIsLeftBeside) {
  write_file(path("log.txt"), "old\r\n");
  ASSERT_EQ(::chmod(path("log.txt").c_str(), 0640), 0);
  EXPECT_EQ(save_to(path("log.txt"), "new\r\n").error, "");
  EXPECT_EQ(contents(), (std::map<std::string, std::string>{
                            {path("log.txt"), std::to_string(S_IFREG | 0640) + ":new\r\n"}}));
}

TEST_F(SaveDialog, ThroughALinkTheLinkStaysAndTheFileItLeadsToIsReplaced) {
  write_file(path("real.txt"), "old\r\n");
  ASSERT_EQ(::symlink("real.txt", path("link.txt").c_str()), 0);
  EXPECT_EQ(save_to(path("link.txt"), "new\r\n").error, "");
  EXPECT_TRUE(S_ISLNK(mode_of(path("link.txt"))));
  EXPECT_EQ(read_file(path("real.txt")), "new\r\n");
  EXPECT_EQ(contents().size(), 2U);
}

TEST_F(SaveDialog, ThroughALinkToNoFileYetTheLinkStaysAndTheFileIsMade) {
  ASSERT_EQ(::mkdir(path("logs").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("logs/new.txt", path("link.txt").c_str()), 0);
  ASSERT_EQ(::symlink("link.txt", path("first.txt").c_str()), 0);
  EXPECT_EQ(save_to(path("first.txt"), "new\r\n").error, "");
  EXPECT_TRUE(S_ISLNK(mode_of(path("first.txt"))));
  EXPECT_TRUE(S_ISLNK(mode_of(path("link.txt"))));
  EXPECT_EQ(read_file(path("logs/new.txt")), "new\r\n");
  EXPECT_EQ(contents().size(), 4U) << "nothing left beside";
}

TEST_F(SaveDialog, ADeviceIsWrittenIntoAndStaysADevice) {
  const std::string null = device("null", 3);
  if (!unmade.empty()) GTEST_SKIP() << unmade;
  EXPECT_EQ(save_to(null, "L\r\n").error, "");
  EXPECT_TRUE(S_ISCHR(mode_of(null)));
  EXPECT_EQ(contents().size(), 1U);
}

// A place where a save must fail, and the errno whose text the user is
// told (0: the text for what is no file).
struct failing_save {
  const char* name;
  int error;
  // Makes the place; returns the path that the user names.
  std::function<std::string(SaveDialog&)> make;
};

// So that a failing row is shown by its name, not its bytes.
void PrintTo(const failing_save& row, std::ostream* out) { *out << row.name; }

class SaveFails : public SaveDialog, public testing::WithParamInterface<failing_save> {};

const std::string old_log = "old log\r\n";

const failing_save failing_saves[] = {
    {"AFullFileSystemKeepsTheOldFile", ENOSPC,
     [](SaveDialog& t) {
       const std::string folder = t.tmpfs("small", "size=64k");
       write_file(folder + "/log.txt", old_log);
       return folder + "/log.txt";
     }},
    {"AReadOnlyFolderKeepsTheOldFile", EROFS,
     [](SaveDialog& t) {
       const std::string folder = t.tmpfs("ro", "size=1m");
       write_file(folder + "/log.txt", old_log);
       t.read_only(folder);
       return folder + "/log.txt";
     }},
    {"AReadOnlyFolderTakesNoNewFile", EROFS,
     [](SaveDialog& t) {
       const std::string folder = t.tmpfs("ro", "size=1m");
       t.read_only(folder);
       return folder + "/log.txt";
     }},
    {"AFolderThatDoesNotExist", ENOENT,
     [](SaveDialog& t) { return t.path("no/such/folder/log.txt"); }},
    {"AnImmutableFileStays", EPERM,
     [](SaveDialog& t) {
       const std::string folder = t.tmpfs("attributes", "size=1m");
       write_file(folder + "/log.txt", old_log);
       t.immutable(folder + "/log.txt");
       return folder + "/log.txt";
     }},
    {"AFullDeviceStaysADevice", ENOSPC, [](SaveDialog& t) { return t.device("full", 7); }},
    {"AFolderIsNoFile", EISDIR,
     [](SaveDialog& t) {
       fs::create_directory(t.path("logs"));
       return t.path("logs");
     }},
    // Writing into it would wait for a reader that never comes.
    {"APipeIsRefusedWithoutWaitingForAReader", 0, [](SaveDialog& t) { return t.pipe("pipe"); }},
};

TEST_P(SaveFails, TellsWhyAndChangesNothing) {
  const std::string chosen = GetParam().make(*this);
  if (!unmade.empty()) GTEST_SKIP() << unmade;
  const auto before = contents();
  // More than the small file system holds.
  const std::string text(256 * 1024, 'L');
  const runtime::save_result saved = save_to(chosen, text);
  EXPECT_EQ(saved.path, chosen);
  EXPECT_EQ(saved.error,
            GetParam().error != 0 ? std::strerror(GetParam().error) : "Not a regular file");
  EXPECT_EQ(contents(), before);
}

INSTANTIATE_TEST_SUITE_P(Places, SaveFails, testing::ValuesIn(failing_saves),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
