#include "kit/scratch_loan.h"

#include "working_memory.h"

namespace kit {
namespace {

// The block lent on this thread; null, or taken by an operation, when none is there.
// Plain data, so that a thread's first use needs no initialisation.
struct lent_block {
    void* block;
    std::size_t bytes;
};
thread_local lent_block lent{nullptr, 0};

}  // namespace

scratch_loan::scratch_loan(void* block, std::size_t bytes) : previous_block_(lent.block), previous_bytes_(lent.bytes)
{
    lent = {block, bytes};
}

scratch_loan::~scratch_loan()
{
    lent = {previous_block_, previous_bytes_};
}

working_memory::working_memory(std::size_t bytes) : block_(nullptr), borrowed_(false), lent_bytes_(0)
{
    if (lent.block && bytes <= lent.bytes) {
        block_ = lent.block;
        borrowed_ = true;
        lent_bytes_ = lent.bytes;
        lent = {nullptr, 0};
        return;
    }
    own_ = alloc_block(bytes);
    block_ = own_.get();
}

working_memory::~working_memory()
{
    if (borrowed_)
        lent = {block_, lent_bytes_};
}

}  // namespace kit
