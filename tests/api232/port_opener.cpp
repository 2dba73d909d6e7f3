// A second program on the serial library: it loads libapi232.so as the
// programs do (dlopen, then each entry by name), opens one port, writes the
// result on its standard output and ends without closing the port.
//
//   api232_port_opener <path of libapi232.so> <port number>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return 3;
  auto* sio_open = reinterpret_cast<long (*)(long)>(dlsym(library, "sio_open"));
  if (sio_open == nullptr) return 4;
  std::printf("%ld\n", sio_open(std::atol(argv[2])));
  std::fflush(stdout);
  return 0;
}
