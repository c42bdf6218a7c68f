// The CONSOLE keyboard-event object.
#ifndef RTLIB_CONSOLE_EVENT_H
#define RTLIB_CONSOLE_EVENT_H

#include "rtlib/types.h"

// The key record: what the last console_event call found. Key codes are
// Windows virtual-key codes; CtrlKeys holds the console control-key bits
// (1 right Alt, 2 left Alt, 4 and 8 Ctrl, 16 Shift) in its low 16 bits.
typedef struct ConsoleKeyRecord {
    uint32_t pressed;      // 1 when the last call produced a key event
    uint16_t RepeatCount;  // equal to pressed
    uint16_t KeyCode;
    uint16_t ScanCode;     // always 0
    uint16_t Char;         // the character byte, 0 for keys without one
    uint32_t CtrlKeys;
} ConsoleKeyRecord;

// The mouse record: part of the object, never written by the runtime.
typedef struct ConsoleMouseRecord {
    uint16_t MouseX;
    uint16_t MouseY;
    uint32_t Buttons;
    uint32_t CtrlMouse;
    uint32_t event_flags;  // bit 0 and bit 1 are the events programs test
} ConsoleMouseRecord;

// Event types that console_event returns.
enum ConsoleEventType {
    CONSOLE_NO_EVENT = 0,
    CONSOLE_KEY_EVENT = 1,
    CONSOLE_MOUSE_EVENT = 2  // never returned: the mouse is not read
};

RTLIB_API ConsoleKeyRecord console_key_record;      // written by console_event
RTLIB_API ConsoleMouseRecord console_mouse_record;  // always zero

// Looks, without waiting, for one key: decodes the bytes the terminal sent
// for it, adds the Linux console's modifier state and stores the result in
// console_key_record. Puts the terminal into raw mode (TtyMode 0) on its
// first call and leaves it there. Returns CONSOLE_KEY_EVENT or
// CONSOLE_NO_EVENT.
RTLIB_API uint8_t console_event(void);

// 1 once a console_event call has found the end of standard input (a file
// or pipe that has ended, a terminal that hung up, a descriptor that is
// closed or open for writing only, or one that cannot even be polled): no
// key can ever come any more. 0 otherwise. Lets a program that polls for keys stop instead of
// polling for ever.
RTLIB_API int32_t console_input_ended(void);

#endif
