// The bytes each variable takes in the program's static data, and the most
// that data may hold: every variable is reached by a 32-bit displacement
// from the code, so the whole program must stay well inside 2 GiB.
#ifndef QXC_STATIC_DATA_H
#define QXC_STATIC_DATA_H

#include <cstdint>

#include "ast.h"

namespace qxc {

// The most bytes a TYPE, and all the program's variables together, may take.
constexpr uint64_t kStaticDataLimit = uint64_t{1} << 30;

// A variable's own bytes (a record's size, an array's descriptor, a
// FUNCTION's result slot), wherever it lives.
uint64_t storage_bytes(const Variable& v);

// Its bytes in static data: 0 for constants, parameters and LOCALs.
uint64_t static_size(const Variable& v);

// The same, as laid out: every variable starts on a 16-byte boundary.
inline uint64_t static_footprint(const Variable& v) { return (static_size(v) + 15) & ~uint64_t{15}; }

}  // namespace qxc

#endif
