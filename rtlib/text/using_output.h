// The text a PRINT USING item gives, built in a temporary string a chunk
// at a time.
#ifndef RTLIB_TEXT_USING_OUTPUT_H
#define RTLIB_TEXT_USING_OUTPUT_H

#include "rtlib/core.h"

namespace rt::text {

class UsingOutput {
public:
    UsingOutput() : target_(temp_string()) { string_assign(chunk_, target_, 0); }

    void put(char c) {
        if (used_ == kChunk) flush();
        chunk_[used_++] = c;
    }
    void put_run(char c, int32_t count) {
        for (int32_t i = 0; i < count; ++i) put(c);
    }
    void put_text(const char* text, int32_t count) {
        for (int32_t i = 0; i < count; ++i) put(text[i]);
    }
    StrView finish() {
        flush();
        return StrView{target_->data, target_->length};
    }

private:
    static constexpr int32_t kChunk = 256;
    void flush() {
        string_append(chunk_, target_, used_);
        used_ = 0;
    }
    DynString* target_;
    char chunk_[kChunk];
    int32_t used_ = 0;
};

}  // namespace rt::text

#endif
