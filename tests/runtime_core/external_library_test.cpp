#include "runtime/external_library.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/runtime_error.h"

namespace {

// This test program links no shared library of the build, so nothing on its
// library path leads to bin/: a library found by its plain name was found
// beside the executable.
TEST(ExternalLibrary, FindsTheLibraryBesideTheExecutable) {
  runtime::external_library library("libpartial_api232.so");
  const auto getch = library.function<long(long)>("sio_getch");
  ASSERT_NE(getch, nullptr);
  EXPECT_EQ(getch(1), -4);
  EXPECT_EQ(library.function<long(long)>("sio_getch"), getch);
}

TEST(ExternalLibrary, AnOverrideReplacesTheFileForLibrariesCreatedAfterIt) {
  runtime::external_library::override_path("libapi232.so", PARTIAL_API232_PATH);
  runtime::external_library library("libapi232.so");
  runtime::external_library::override_path("libapi232.so", "");
  EXPECT_EQ(library.function<long(long)>("sio_open")(1), 0);
}

TEST(ExternalLibrary, FailuresNameTheEntryAndTheLibrary) {
  struct {
    const char* name;
    const char* file;
    const char* entry;
    const char* message;
  } const cases[] = {
      {"missing entry", "libpartial_api232.so", "sio_iqueue",
       "Error calling external function sio_iqueue: entry sio_iqueue not found in "
       "libpartial_api232.so"},
      {"missing library", "libno_such_library.so", "sio_open",
       "Error calling external function sio_open: libno_such_library.so not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    runtime::external_library library(c.file);
    try {
      library.entry(c.entry);
      ADD_FAILURE() << "no error";
    } catch (const runtime::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
