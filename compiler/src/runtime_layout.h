// The runtime's records as the generated code reaches into them. Every
// offset and size comes from the runtime's public headers; the asserts
// guard what the emitted instructions assume (the width each one moves).
#ifndef QXC_RUNTIME_LAYOUT_H
#define QXC_RUNTIME_LAYOUT_H

#include <cstddef>
#include <cstdint>

#include "rtlib/arrays.h"
#include "rtlib/console_event.h"
#include "rtlib/memory_object.h"
#include "rtlib/text.h"
#include "rtlib/types.h"

namespace qxc::layout {

// A text view (StrView): the address, then the 32-bit length.
constexpr int kViewLength = offsetof(StrView, length);
constexpr int kViewSize = sizeof(StrView);
static_assert(sizeof(StrView::length) == 4, "movl reads a view's length");
static_assert(kViewSize == 16, "a FUNCTION's result slot, two quadwords, holds a view or an extended float");

// The dynamic string record (DynString), which a MEMORY object and a file's
// stream record also are.
constexpr int kStringData = offsetof(DynString, data);
constexpr int kStringCursor = offsetof(DynString, cursor);
constexpr int kStringLength = offsetof(DynString, length);
constexpr int kStringCapacity = offsetof(DynString, capacity);
constexpr int kStringBlock = offsetof(DynString, block);
constexpr uint32_t kStringSize = sizeof(DynString);
static_assert(sizeof(DynString::cursor) == 4 && sizeof(DynString::length) == 4 && sizeof(DynString::capacity) == 4,
              "movl reads a string's cursor, length and capacity");
// The room a new string variable or MEMORY object is prepared with.
constexpr int kStringInitialSize = MEMORY_INITIAL_SIZE;

// The array descriptor (ArrayDesc).
constexpr int kMaxDimensions = ARRAY_MAX_DIMENSIONS;
constexpr int kArrayData = offsetof(ArrayDesc, data);
constexpr int kArraySize = offsetof(ArrayDesc, size);
constexpr int kArrayLastDimension = offsetof(ArrayDesc, last_dimension);
constexpr int kArrayLowerBoundsUsed = offsetof(ArrayDesc, lower_bounds_used);
constexpr int kArrayLower = offsetof(ArrayDesc, lower);
constexpr int kArrayUpper = offsetof(ArrayDesc, upper);
constexpr int kArrayStride = offsetof(ArrayDesc, stride);
constexpr uint32_t kArrayDescriptorSize = sizeof(ArrayDesc);
static_assert(sizeof(ArrayDesc::last_dimension) == 2 && sizeof(ArrayDesc::lower_bounds_used) == 2,
              "movw writes the dimension count and the lower-bounds flag");
static_assert(sizeof(ArrayDesc::lower[0]) == 4 && sizeof(ArrayDesc::stride[0]) == 4 && sizeof(ArrayDesc::size) == 4,
              "32-bit instructions read and write bounds, strides and the size");
static_assert(sizeof(ArrayDesc::data) == 8, "addq adds the storage's address");
// One dimension's place in the lower bounds, upper bounds and strides.
constexpr int kBoundWidth = sizeof(ArrayDesc::lower[0]);
static_assert(sizeof(ArrayDesc::upper[0]) == kBoundWidth && sizeof(ArrayDesc::stride[0]) == kBoundWidth,
              "one index reaches a dimension's bounds and stride");
// The subscript list array_element reads: one int32_t per dimension, in an
// area that keeps the stack 16-byte aligned.
constexpr int kSubscriptWidth = sizeof(int32_t);
static_assert(kSubscriptWidth * 2 == 8, "one 64-bit push writes two subscripts");
constexpr int kSubscriptArea = (kMaxDimensions * kSubscriptWidth + 15) / 16 * 16;

// A VARIANT variable: the runtime's cell (VariantCell), then the string that
// keeps the text it holds, so the text outlives the temporary it came from.
constexpr int kVariantTag = offsetof(VariantCell, tag);
constexpr int kVariantText = sizeof(VariantCell);
constexpr uint32_t kVariantSize = sizeof(VariantCell) + sizeof(DynString);
static_assert(sizeof(VariantCell::tag) == 2, "cmpw tests a variant's tag");

// The CONSOLE object's key and mouse records.
constexpr int kKeyPressed = offsetof(ConsoleKeyRecord, pressed);
constexpr int kKeyRepeatCount = offsetof(ConsoleKeyRecord, RepeatCount);
constexpr int kKeyCode = offsetof(ConsoleKeyRecord, KeyCode);
constexpr int kKeyScanCode = offsetof(ConsoleKeyRecord, ScanCode);
constexpr int kKeyChar = offsetof(ConsoleKeyRecord, Char);
constexpr int kKeyCtrlKeys = offsetof(ConsoleKeyRecord, CtrlKeys);
constexpr int kMouseX = offsetof(ConsoleMouseRecord, MouseX);
constexpr int kMouseY = offsetof(ConsoleMouseRecord, MouseY);
constexpr int kMouseButtons = offsetof(ConsoleMouseRecord, Buttons);
constexpr int kMouseCtrlMouse = offsetof(ConsoleMouseRecord, CtrlMouse);
constexpr int kMouseEventFlags = offsetof(ConsoleMouseRecord, event_flags);
static_assert(sizeof(ConsoleKeyRecord::pressed) == 4 && sizeof(ConsoleKeyRecord::KeyCode) == 2 &&
                  sizeof(ConsoleKeyRecord::CtrlKeys) == 4 && sizeof(ConsoleMouseRecord::MouseX) == 2 &&
                  sizeof(ConsoleMouseRecord::Buttons) == 4,
              "the CONSOLE members read 16-bit and 32-bit fields");

}  // namespace qxc::layout

#endif
