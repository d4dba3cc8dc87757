// Working memory that a caller lends to the kit's operations on its own thread, so that
// they neither allocate nor keep large tables on the stack.
#pragma once

#include <cstddef>

namespace kit {

// While a loan lives, an operation on this thread that needs working memory takes it from
// `block` (64-byte aligned, `bytes` long) when the block is large enough, and from the
// kit's heap otherwise (writing nothing when the heap refuses). The block's contents are
// the operations' own until the loan ends; a loan taken inside another serves until it
// ends, then the outer one serves again. Lend no block to two threads at once.
class scratch_loan {
public:
    scratch_loan(void* block, std::size_t bytes);
    ~scratch_loan();
    scratch_loan(const scratch_loan&) = delete;
    scratch_loan& operator=(const scratch_loan&) = delete;

private:
    void* previous_block_;
    std::size_t previous_bytes_;
};

}  // namespace kit
