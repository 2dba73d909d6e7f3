#include "runtime/external_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <mutex>

#include "runtime/runtime_error.h"

namespace runtime {

namespace {

std::mutex& overrides_mutex() {
  static std::mutex m;
  return m;
}

std::map<std::string, std::string>& overrides() {
  static std::map<std::string, std::string> paths;
  return paths;
}

std::string executable_folder() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  const std::string exe(path, static_cast<std::size_t>(n));
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? "" : exe.substr(0, slash + 1);
}

// RTLD_NOW: a library with an unresolved symbol fails here, at the first
// call, instead of in the middle of a later one.  RTLD_LOCAL: its symbols
// stay out of the global namespace, so a recording library loaded by a test
// never answers for another library's entries.
void* open_library(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }

std::string failure(const char* entry, const std::string& reason) {
  return std::string("Error calling external function ") + entry + ": " + reason;
}

}  // namespace

external_library::external_library(std::string file_name) : file_name_(std::move(file_name)) {
  std::lock_guard lock(overrides_mutex());
  const auto it = overrides().find(file_name_);
  if (it != overrides().end()) path_ = it->second;
}

external_library::~external_library() {
  if (handle_ != nullptr) dlclose(handle_);
}

void* external_library::entry(const char* name) {
  const auto cached = entries_.find(name);
  if (cached != entries_.end()) return cached->second;

  if (handle_ == nullptr) {
    if (!path_.empty()) {
      handle_ = open_library(path_);
    } else {
      // The programs ship the serial library beside themselves; a copy on
      // the system's library path is the fallback, as on Windows.
      const std::string folder = executable_folder();
      if (!folder.empty() && access((folder + file_name_).c_str(), F_OK) == 0) {
        handle_ = open_library(folder + file_name_);
      }
      if (handle_ == nullptr) handle_ = open_library(file_name_);
    }
    if (handle_ == nullptr) throw runtime_error(failure(name, file_name_ + " not found"));
  }

  dlerror();
  void* address = dlsym(handle_, name);
  if (address == nullptr) {
    throw runtime_error(
        failure(name, "entry " + std::string(name) + " not found in " + file_name_));
  }
  entries_.emplace(name, address);
  return address;
}

void external_library::override_path(const std::string& file_name, const std::string& path) {
  std::lock_guard lock(overrides_mutex());
  if (path.empty()) {
    overrides().erase(file_name);
  } else {
    overrides()[file_name] = path;
  }
}

}  // namespace runtime
