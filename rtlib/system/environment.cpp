// Environ$ and setting environment variables. The operations exchange entry
// pointers only: the kernel's environment area is never written. The first
// variable that has to be added moves the vector into a copy owned by the
// runtime, which grows as further entries are added.
#include "core/block_heap.h"
#include "rtlib/command_line.h"
#include "rtlib/core.h"
#include "rtlib/text.h"

namespace {

constexpr int32_t kSlot = static_cast<int32_t>(sizeof(char*));

// The runtime's copy of the vector: entry pointers and the closing null
// pointer as the bytes of a string, so that appending grows it.
constinit DynString env_copy{};

// Length of the name part of a NAME=value entry; -1 when it has no "=".
int32_t name_length(const char* entry) {
    for (int32_t i = 0; entry[i] != '\0'; ++i) {
        if (entry[i] == '=') return i;
    }
    return -1;
}

bool is_separator(char c) { return c == ' ' || c == '='; }

// An entry the runtime made sits behind a header holding the size of its
// heap run, so that it can be given back when it is replaced.
constexpr uint32_t kHeader = 8;

// NAME=value from the caller's text: the separator becomes "=", and a text
// without one gets "=" and the empty value behind it.
char* make_entry(const char* text, int32_t length, int32_t separator) {
    HeapRun run = heap_alloc(static_cast<uint32_t>(length) + 2 + kHeader);
    copy_bytes(&run.allotted, run.address, sizeof run.allotted);
    char* entry = run.address + kHeader;
    copy_bytes(text, entry, static_cast<uint32_t>(length));
    entry[separator] = '=';
    int32_t end = separator == length ? length + 1 : length;
    entry[end] = '\0';
    return entry;
}

// Gives back an entry that make_entry made; the kernel's own entries lie
// outside the heap and stay.
void free_entry(char* entry) {
    rt::heap::HeapLayout heap = rt::heap::layout();
    if (heap.blocks == nullptr || entry < heap.blocks + kHeader || entry >= heap.end) return;
    uint32_t allotted = 0;
    copy_bytes(entry - kHeader, &allotted, sizeof allotted);
    heap_free(entry - kHeader, allotted);
}

void append_slot(char* entry) {
    string_append(reinterpret_cast<const char*>(&entry), &env_copy, kSlot);
}

// Puts entry where the null slot was and a null slot behind it, in the copy;
// the copy is made from the current vector on the first addition.
void append_entry(char* entry) {
    if (env_copy.block == nullptr) {
        string_alloc(&env_copy, 200);
        for (char** slot = env_vector; slot != nullptr && *slot != nullptr; ++slot) append_slot(*slot);
    } else {
        env_copy.cursor = env_copy.length = env_copy.length - kSlot;  // onto the null slot
    }
    append_slot(entry);
    append_slot(nullptr);
    // Growing may have moved the copy.
    env_vector = reinterpret_cast<char**>(env_copy.data);
}

// The slot of the first NAME=value entry whose name equals name, else the
// null slot that ends the vector; null when there is no vector at all.
char** find_slot(StrView name) {
    char** slot = env_vector;
    if (slot == nullptr) return nullptr;
    for (; *slot != nullptr; ++slot) {
        const char* entry = *slot;
        int32_t length = name_length(entry);
        if (length < 0 || length != name.length) continue;
        if (compare_text(StrView{entry, length}, name) == 0) break;
    }
    return slot;
}

}  // namespace

StrView env_lookup(StrView name) {
    DynString* value = temp_string();
    string_alloc(value, 128);
    char** slot = find_slot(name);
    if (slot == nullptr || *slot == nullptr) return StrView{value->data, 0};
    const char* text = *slot + name.length + 1;
    return string_append(text, value, static_cast<int32_t>(nul_length(text)));
}

void env_set(StrView text) {
    int32_t length = text.length > 0 ? text.length : 0;
    int32_t separator = 0;
    while (separator < length && !is_separator(text.data[separator])) ++separator;
    char** slot = find_slot(StrView{text.data, separator});
    char* entry = make_entry(text.data, length, separator);
    if (slot != nullptr && *slot != nullptr) {
        free_entry(*slot);
        *slot = entry;
    } else {
        append_entry(entry);
    }
}
