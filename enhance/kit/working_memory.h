// An operation's working memory: the block lent to the kit on this thread when it holds
// enough (scratch_loan.h), or a block of the kit's heap. Its contents are undefined
// either way. While an operation holds the lent block, an operation that it calls takes
// its own.
#pragma once

#include "kit/memory.h"

#include <cstddef>

namespace kit {

class working_memory {
public:
    explicit working_memory(std::size_t bytes);
    ~working_memory();
    working_memory(const working_memory&) = delete;
    working_memory& operator=(const working_memory&) = delete;

    // 64-byte aligned; null when neither the loan nor the heap could give the bytes.
    void* get() const { return block_; }

private:
    void* block_;
    bool borrowed_;           // the lent block, handed back at the end
    std::size_t lent_bytes_;  // its size
    block_ptr own_;
};

}  // namespace kit
