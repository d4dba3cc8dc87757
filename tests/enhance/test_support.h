// What the library's tests share: planes with guards around their samples, a context
// owner, the fixture that puts one processor level's forms beside the plain ones, working
// memory lent to the kit, and the special floats.
#pragma once

#include "kit/cpu.h"
#include "kit/dispatch.h"
#include "kit/memory.h"
#include "kit/scratch_loan.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

inline constexpr float nan_f = std::numeric_limits<float>::quiet_NaN();
inline constexpr float inf_f = std::numeric_limits<float>::infinity();

// Floats as their 32-bit patterns, for comparisons bit for bit.
inline std::uint32_t bits_of(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float float_of(std::uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Guard samples around a plane's width x height: `margin` rows and columns on every side,
// so that reads just outside an area stay inside the allocation, and `padding` more after
// every row, so that row steps are not the width.
struct plane_layout {
    int margin = 0;
    int padding = 3;
};

// A stray read shows as a guard value in a result, a stray write as a changed guard. Reads
// beyond the margins leave the heap block, which the sanitizer build catches. Steps are in
// bytes.
template <typename T>
class padded_plane {
public:
    padded_plane(int width, int height, plane_layout layout = {}) : padded_plane(width, height, T{}, T{}, layout) {}
    padded_plane(int width, int height, T fill, T guard, plane_layout layout = {})
        : width_(width), height_(height), margin_(layout.margin), stride_(width + 2 * layout.margin + layout.padding),
          guard_(guard), storage_(static_cast<std::size_t>(stride_) * (height + 2 * layout.margin), guard)
    {
        fill_samples(fill);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    int step() const { return stride_ * static_cast<int>(sizeof(T)); }
    T* origin() { return &at(0, 0); }
    const T* origin() const { return &at(0, 0); }
    T& at(int x, int y) { return storage_[index(x, y)]; }
    const T& at(int x, int y) const { return storage_[index(x, y)]; }
    // Every stored value, margins and padding included.
    const std::vector<T>& storage() const { return storage_; }

    void fill_samples(T value)
    {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                at(x, y) = value;
    }
    // The next three set every stored value, margins and padding included, so that reads
    // just outside the samples meet the same kind of value.
    void fill(T value) { storage_.assign(storage_.size(), value); }
    template <typename Next>
    void generate(Next next)
    {
        for (T& v : storage_)
            v = next();
    }
    void fill_random(std::mt19937& random, T low, T high)
    {
        std::uniform_real_distribution<T> values(low, high);
        generate([&] { return values(random); });
    }

    // Compared bit for bit, so NaN guards work too.
    bool guards_intact() const
    {
        for (int y = -margin_; y < height_ + margin_; ++y)
            for (int x = -margin_; x < stride_ - margin_; ++x)
                if ((x < 0 || x >= width_ || y < 0 || y >= height_) &&
                    std::memcmp(&at(x, y), &guard_, sizeof(T)) != 0)
                    return false;
        return true;
    }
    // The width x height samples, bit for bit.
    bool same_samples(const padded_plane& other) const
    {
        for (int y = 0; y < height_; ++y)
            if (std::memcmp(&at(0, y), &other.at(0, y), sizeof(T) * width_) != 0)
                return false;
        return true;
    }
    // Bit for bit, margins and padding included.
    bool same_bits(const padded_plane& other) const
    {
        return storage_.size() == other.storage_.size() &&
               std::memcmp(storage_.data(), other.storage_.data(), sizeof(T) * storage_.size()) == 0;
    }

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y + margin_) * stride_ + static_cast<std::size_t>(x + margin_);
    }

    int width_;
    int height_;
    int margin_;
    int stride_;
    T guard_;
    std::vector<T> storage_;
};

using test_plane = padded_plane<float>;

// A context from `allocate` (enh_alloc_context, or KYR_ENH_alloc through the shared
// library), given back once by the matching `release`.
struct enh_context;
template <auto allocate, auto release>
class context_owner {
public:
    context_owner(int max_width, int max_height) { EXPECT_EQ(allocate(max_width, max_height, &context_), 0); }
    ~context_owner() { release(&context_); }
    context_owner(const context_owner&) = delete;
    context_owner& operator=(const context_owner&) = delete;

    enh_context* get() const { return context_; }
    enh_context& operator*() const { return *context_; }
    enh_context* operator->() const { return context_; }

private:
    enh_context* context_ = nullptr;
};

namespace kit {
// The test build's heap (failing_heap.cpp) refuses the allocation `countdown` allocations
// from now (0: the next one); a negative countdown lets every allocation through again.
void fail_allocation_after(int countdown);
}  // namespace kit

// `call()` with `bytes` of working memory lent to the kit, none of them zero, and the heap
// refusing every allocation meanwhile (link failing_heap.cpp): a form that took memory of
// its own, or relied on lent memory being zeroed, then differs from the plain form.
template <class Call>
auto with_lent_memory(std::size_t bytes, Call call)
{
    const kit::block_ptr block = kit::alloc_block(bytes);
    EXPECT_NE(block, nullptr);
    std::memset(block.get(), 0xA5, bytes);
    const kit::scratch_loan loan(block.get(), bytes);
    kit::fail_allocation_after(0);
    auto result = call();
    kit::fail_allocation_after(-1);
    return result;
}

// One processor level's forms (`fast`) beside the plain forms; skipped where the
// processor does not offer the level.
class LevelForms : public ::testing::TestWithParam<kit::isa> {
protected:
    void SetUp() override
    {
        if (GetParam() > kit::best_isa())
            GTEST_SKIP() << "the processor does not offer this level";
    }

    const kit::forms plain = kit::forms_for(kit::isa::plain);
    const kit::forms fast = kit::forms_for(GetParam());
};

// The levels whose forms are compared with the plain ones, and all levels.
inline auto fast_levels()
{
    return ::testing::Values(kit::isa::sse2, kit::isa::avx2);
}
inline auto every_level()
{
    return ::testing::Values(kit::isa::plain, kit::isa::sse2, kit::isa::avx2);
}

inline std::string level_name(const ::testing::TestParamInfo<kit::isa>& info)
{
    switch (info.param) {
    case kit::isa::plain: return "plain";
    case kit::isa::sse2: return "sse2";
    case kit::isa::avx2: return "avx2";
    }
    return "unknown";
}

namespace kit {
// Test names and failure messages show the level by its name.
inline void PrintTo(isa level, std::ostream* out)
{
    *out << level_name(::testing::TestParamInfo<isa>(level, 0));
}
}  // namespace kit
