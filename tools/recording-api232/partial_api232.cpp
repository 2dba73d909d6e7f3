// A serial library that lacks most entries: binding sio_iqueue (or any entry
// but the four below) must fail with the runtime's error.
#include "api232/api232.h"

#define EXPORT __attribute__((visibility("default")))

extern "C" {

EXPORT long sio_open(long) { return 0; }
EXPORT long sio_close(long) { return 0; }
EXPORT long sio_putch(long, long) { return 0; }
EXPORT long sio_getch(long) { return SIO_NODATA; }

}  // extern "C"
