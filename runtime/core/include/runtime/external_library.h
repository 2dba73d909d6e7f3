// A shared library whose entries are bound by name at their first call, as
// the programs bind the serial library.  The library is looked for beside
// the executable first, then on the usual library path.
#pragma once

#include <map>
#include <string>

namespace runtime {

class external_library {
 public:
  explicit external_library(std::string file_name);
  ~external_library();
  external_library(const external_library&) = delete;
  external_library& operator=(const external_library&) = delete;

  // The address of entry; loads the library on first use.  A missing library
  // or entry throws runtime_error naming the entry (and the library).
  void* entry(const char* name);

  template <class Fn>
  Fn* function(const char* name) {
    return reinterpret_cast<Fn*>(entry(name));
  }

  // Tests load a recording library in place of the real one: every
  // external_library created for file_name afterwards opens path instead.
  // An empty path removes the override.
  static void override_path(const std::string& file_name, const std::string& path);

 private:
  std::string file_name_;
  std::string path_;  // the override taken at construction; empty: the usual search
  void* handle_ = nullptr;
  std::map<std::string, void*> entries_;
};

}  // namespace runtime
