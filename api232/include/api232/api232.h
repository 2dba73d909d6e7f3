/* Our serial library: the sio_* entry points that both programs load at
 * run time by name.  Ports are numbered as COMn; port_table.h says how a
 * number becomes a device.  Every argument and result is a long; negative
 * results are error codes (see the SIO_* values below).
 *
 * Read-side functions never block, with one deliberate exception:
 * sio_iqueue turns a tight run of calls on an empty queue into one wait
 * for input (see the comment in iqueue_run.h).
 */
#ifndef API232_API232_H
#define API232_API232_H

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes. */
#define SIO_OK 0
#define SIO_BADPORT (-1)    /* no such port number, or the port is not open */
#define SIO_OUTCONTROL (-2) /* the device refused a line setting */
#define SIO_NODATA (-4)     /* sio_getch: nothing waits */
#define SIO_OPENFAIL (-5)   /* the device exists but could not be opened */
#define SIO_RTS_BY_HW (-6)  /* RTS is under hardware flow control */
#define SIO_BADPARM (-7)    /* an argument is out of range */
#define SIO_WIN32FAIL (-8)  /* the system call failed; errno says why */
#define SIO_BOARDNOTSUPPORT (-9)
#define SIO_FAIL (-10) /* the operation is not supported here */
#define SIO_ABORTWRITE (-11)
#define SIO_WRITETIMEOUT (-12)
#define SIO_NODEVICE (-13)   /* the number maps to a device path that is absent */
#define SIO_PERMISSION (-14) /* the device may not be opened by this user */
#define SIO_BUSY (-15)       /* another program holds the device */
#define SIO_HANGUP (-16)     /* the device went away; the port is closed */

/* sio_ioctl mode bits: data bits, parity, stop bits. */
#define SIO_BIT_5 0x00
#define SIO_BIT_6 0x01
#define SIO_BIT_7 0x02
#define SIO_BIT_8 0x03
#define SIO_STOP_1 0x00
#define SIO_STOP_2 0x04
#define SIO_P_NONE 0x00
#define SIO_P_EVEN 0x18
#define SIO_P_ODD 0x08
#define SIO_P_MRK 0x28
#define SIO_P_SPC 0x38

/* sio_flowctrl / sio_getflow bits.  The kernel ties the two hardware
 * directions together: either bit turns both on, and both read back. */
#define SIO_FLOW_CTS 0x01   /* hold output while CTS is low */
#define SIO_FLOW_RTS 0x02   /* drop RTS while the input queue is full */
#define SIO_FLOW_TXXON 0x04 /* obey XON/XOFF from the far end */
#define SIO_FLOW_RXXON 0x08 /* send XON/XOFF as the input queue fills */

/* sio_lstatus bits: the modem lines that the far end drives. */
#define SIO_S_CTS 0x01
#define SIO_S_DSR 0x02
#define SIO_S_RI 0x04
#define SIO_S_CD 0x08

/* sio_lctrl bits: the lines that this end drives. */
#define SIO_C_DTR 0x01
#define SIO_C_RTS 0x02

/* sio_flush func values. */
#define SIO_FLUSH_INPUT 0
#define SIO_FLUSH_OUTPUT 1
#define SIO_FLUSH_BOTH 2

long sio_ioctl(long port, long baud, long mode);
long sio_getch(long port);
long sio_read(long port, char* buf, long length);
long sio_putch(long port, long term);
long sio_write(long port, char* buf, long length);
long sio_flush(long port, long func);
long sio_iqueue(long port);
long sio_oqueue(long port);
long sio_lstatus(long port);
long sio_lctrl(long port, long mode);
long sio_break(long port, long time);
long sio_flowctrl(long port, long mode);
long sio_Tx_hold(long port);
long sio_close(long port);
long sio_open(long port);
long sio_getbaud(long port);
long sio_getmode(long port);
long sio_getflow(long port);
long sio_DTR(long port, long mode);
long sio_RTS(long port, long mode);
long sio_baud(long port, long speed);
long sio_data_status(long port);
long sio_putb(long port, char* buf, long length);
long sio_putb_x(long port, char* buf, long length, long tick);
long sio_TxLowWater(long port, long size);
long sio_SetWriteTimeouts(long port, long timeouts);
long sio_AbortWrite(long port);
long sio_SetReadTimeouts(long port, long totaltimeouts, long intervaltimeouts);
long sio_AbortRead(long port);
long sio_GetReadTimeouts(long port, long* totaltimeouts, long* intervaltimeouts);
long sio_GetWriteTimeouts(long port, long* totaltimeouts);

#ifdef __cplusplus
}
#endif

#endif
