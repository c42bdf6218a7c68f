// The ring of eight temporary strings that operations return their texts
// in, and the runtime's own work string.
#include "rtlib/core.h"

namespace {

constexpr int kRingSize = 8;
constinit DynString ring[kRingSize]{};
constinit int current = -1;  // no temporary taken yet

}  // namespace

extern "C" {
DynString scratch_string;
}

DynString* temp_string(void) {
    current = (current + 1) % kRingSize;
    DynString* t = &ring[current];
    if (t->data == nullptr) string_alloc(t, 128);
    return t;
}
