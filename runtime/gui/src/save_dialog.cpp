#include "runtime/save_dialog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QString>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace runtime {
namespace {

std::function<std::string()>& answer() {
  static std::function<std::string()> a;
  return a;
}

// The system's words for an errno value ("No space left on device"); empty
// for 0, which is no error.
std::string reason(int error) {
  return error == 0 ? std::string() : std::generic_category().message(error);
}

// 0 when all of text went to fd, else the errno.
int write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// A device (/dev/null, /dev/full, a terminal) has no content to keep, and
// renaming over it would replace the device itself, so the text is written
// into it, as a shell's redirection would.  Opened without blocking, as a
// serial line without carrier would hold open() for ever; written blocking.
int write_into_device(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  int error = ::fcntl(fd, F_SETFL, 0) == 0 ? write_all(fd, text) : errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// Reading the umask means setting it; the program runs one thread, so
// nothing sees it changed in between.
mode_t current_umask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The text goes to a temporary file beside the target and takes the
// target's place only when it is complete and on the disk: the rename is
// atomic, so whatever fails (a full disk, a crash), the old file is there
// whole.  The folder is not synced: after a crash its name holds the old
// file or the new one, each whole.  old is the target's status where it
// exists; the new file keeps its mode, not its owner.
int replace_file(const std::string& target, const struct stat* old, const std::string& text) {
  // A file that the user may not write (read-only, immutable) is not
  // replaced, though its folder would let the rename through.
  if (old != nullptr && ::access(target.c_str(), W_OK) != 0) return errno;
  const std::size_t slash = target.rfind('/');
  const std::size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  // Hidden and named after the file, so that one left by a power cut can be
  // told; the name is cut so that it stays within a file name's 255 bytes.
  std::string temp = target.substr(0, name_at) + "." + target.substr(name_at, 200) + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  const mode_t mode = old != nullptr ? old->st_mode & 07777 : 0666 & ~current_umask();
  int error = ::fchmod(fd, mode) == 0 ? write_all(fd, text) : errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temp.c_str());
  return error;
}

// Where a link that leads to no file yet points, through any links after
// it: the file that a save through it makes, so that the link stays.  A
// path that is no link is its own.  Too many links end on a link, whose
// replacement then fails as a loop would.
std::string link_end(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string to(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
    if (n < 0) return path;
    to.resize(static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    path = to.starts_with('/') || slash == std::string::npos ? to : path.substr(0, slash + 1) + to;
  }
  return path;
}

// Empty when the text is in the file at path, else the reason.
std::string write_text_file(const std::string& path, const std::string& text) {
  struct stat old {};
  if (::stat(path.c_str(), &old) != 0) {
    if (errno != ENOENT) return reason(errno);
    const std::string end = link_end(path);
    struct stat st {};
    if (::lstat(end.c_str(), &st) == 0) return reason(ELOOP);
    return reason(replace_file(end, nullptr, text));
  }
  if (S_ISCHR(old.st_mode)) return reason(write_into_device(path, text));
  // A folder, a pipe or a disk is nothing a text is saved in.
  if (S_ISDIR(old.st_mode)) return reason(EISDIR);
  if (!S_ISREG(old.st_mode)) return "Not a regular file";
  // Through a link: the link stays, and the file it leads to is replaced.
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
  if (!real) return reason(errno);
  return reason(replace_file(real.get(), &old, text));
}

}  // namespace

void install_save_dialog_answer(std::function<std::string()> a) { answer() = std::move(a); }

std::string save_file_dialog() {
  if (answer()) return answer()();
  const QString path =
      QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), QString(),
                                   QStringLiteral("Text Files (*.txt);;All Files (*)"));
  return path.toLocal8Bit().toStdString();
}

save_result save_as_text(const std::string& text) {
  save_result result{save_file_dialog(), {}};
  if (!result.path.empty()) result.error = write_text_file(result.path, text);
  return result;
}

}  // namespace runtime
