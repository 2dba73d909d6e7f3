/* A stand-in for libapi232.so that records every call.
 *
 * Usage: link the test against the target recording_api232 and, before the
 * object under test binds its entries, call
 * runtime::external_library::override_path("libapi232.so", <path of
 * librecording_api232.so>).  Each sio_* call then appends one line to the
 * log ("sio_open(7)", "sio_baud(7,57600)", "sio_putch(7,2)",
 * "sio_SetReadTimeouts(7,1,0)", "sio_read(7,buf[200],200)" where the number
 * in buf[] is the strlen of the buffer that was passed, "&" for a
 * by-reference argument), and answers 0, except that sio_getch answers
 * SIO_NODATA and sio_iqueue 0 unless input has been queued with
 * recording_api232_queue_input: queued bytes are counted by sio_iqueue and
 * handed out by sio_getch and sio_read (which writes them into the buffer it
 * is given).  sio_Get*Timeouts fill in the values last given to the
 * matching sio_Set*Timeouts.  recording_api232_set_result fixes the answer
 * of one entry; for sio_getch, sio_read and sio_iqueue the fixed answer
 * replaces their own and they then take no queued byte.
 * recording_api232_reply_on_putch(term, delay_ms, bytes, count) scripts a
 * reader: delay_ms after the next sio_putch that writes the byte value term
 * (3, the end of a frame) those bytes join the input, as a reply that
 * arrives while the program waits; several such replies are used up in the
 * order given.
 * recording_api232_log returns the lines joined with '\n' (no trailing
 * one), valid until the next call into this library; recording_api232_reset
 * clears the log, the fixed answers, the queue, the scripted replies and the
 * stored time-outs.
 * The companion library partial_api232 exports only sio_open, sio_close,
 * sio_putch and sio_getch, for tests of an entry that cannot be bound.
 */
#ifndef RECORDING_API232_H
#define RECORDING_API232_H

#ifdef __cplusplus
extern "C" {
#endif

void recording_api232_reset(void);
const char* recording_api232_log(void);
void recording_api232_set_result(const char* entry, long result);
void recording_api232_queue_input(const unsigned char* bytes, long count);
void recording_api232_reply_on_putch(long term, long delay_ms, const unsigned char* bytes,
                                     long count);

#ifdef __cplusplus
}
#endif

#endif
