// A second program on the serial library: it loads libapi232.so as the
// programs do (dlopen, then each entry by name), opens one port, writes the
// result on its standard output and ends without closing the port: by
// returning from main or, with "unload", by unloading the library, saying
// "unloaded" and waiting for its standard input to end (so that the test
// looks at the port while this process still lives).
//
//   api232_port_opener <path of libapi232.so> <port number> [unload]
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 2;
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return 3;
  auto* sio_open = reinterpret_cast<long (*)(long)>(dlsym(library, "sio_open"));
  if (sio_open == nullptr) return 4;
  std::printf("%ld\n", sio_open(std::atol(argv[2])));
  std::fflush(stdout);
  if (argc == 4 && std::strcmp(argv[3], "unload") == 0) {
    dlclose(library);
    std::printf("unloaded\n");
    std::fflush(stdout);
    char c;
    while (read(STDIN_FILENO, &c, 1) > 0) {
    }
  }
  return 0;
}
