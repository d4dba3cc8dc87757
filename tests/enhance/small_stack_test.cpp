// A host may call the library from a thread with a small stack: whole calls of both gain
// algorithms run on a thread of 64 KiB of stack and give the bytes that they give on the
// main thread. A call that kept large tables on the stack would run off its end and crash.
#include "kyrlift.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace {

constexpr std::size_t small_stack_bytes = 64 * 1024;
constexpr int image_width = 300;
constexpr int image_height = 280;
// Large enough that the median's strips, its bands and the extremes' strips all repeat.
constexpr int roi_size = 256;

struct filter_job {
    int preset;
    const std::vector<std::uint16_t>* src;
    int status;
    std::vector<std::uint16_t> dst;
};

void run(filter_job& job)
{
    enh_context* context = nullptr;
    job.status = KYR_ENH_alloc(roi_size, roi_size, &context);
    if (job.status != 0)
        return;
    job.dst.assign(std::size_t{roi_size} * roi_size, 0);
    job.status = KYR_ENH_filter(context, 1, job.preset, job.src->data(), image_width, image_height, 2 * image_width,
                                12, 21, 9, roi_size, roi_size, job.dst.data(), 2 * roi_size);
    KYR_ENH_free(&context);
}

// Runs the job on a new thread with a small stack and waits for it; false when no such
// thread could be started.
#ifdef _WIN32
// Wine gives every thread at least 1 MiB of stack, whatever was asked: the job first takes
// up all but 64 KiB of what lies below this frame.
__attribute__((noinline)) void run_with_small_stack_left(filter_job& job)
{
    MEMORY_BASIC_INFORMATION stack{};
    if (VirtualQuery(&stack, &stack, sizeof stack) != sizeof stack)
        return;
    const std::size_t left =
        reinterpret_cast<std::uintptr_t>(&stack) - reinterpret_cast<std::uintptr_t>(stack.AllocationBase);
    const std::size_t excess = left > small_stack_bytes ? left - small_stack_bytes : 0;
    // alloca probes every page of it on the way down.
    volatile char* const taken = static_cast<volatile char*>(__builtin_alloca(excess + 16));
    taken[0] = 0;
    run(job);
}

DWORD WINAPI job_entry(void* job)
{
    run_with_small_stack_left(*static_cast<filter_job*>(job));
    return 0;
}

bool run_on_small_stack(filter_job& job)
{
    HANDLE thread = CreateThread(nullptr, small_stack_bytes, job_entry, &job, STACK_SIZE_PARAM_IS_A_RESERVATION,
                                 nullptr);
    if (!thread)
        return false;
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    return true;
}
#else
void* job_entry(void* job)
{
    run(*static_cast<filter_job*>(job));
    return nullptr;
}

bool run_on_small_stack(filter_job& job)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    const bool sized = pthread_attr_setstacksize(&attributes, small_stack_bytes) == 0;
    pthread_t thread;
    const bool started = sized && pthread_create(&thread, &attributes, job_entry, &job) == 0;
    pthread_attr_destroy(&attributes);
    if (started)
        pthread_join(thread, nullptr);
    return started;
}
#endif

TEST(SmallStack, WholeCallsRunOnA64KiBStack)
{
    std::vector<std::uint16_t> src(std::size_t{image_width} * image_height);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = std::uint16_t((i * 2654435761u >> 19) & 0xFFF);
    for (const int preset : {0, 2}) {
        filter_job on_main{preset, &src, -1, {}};
        run(on_main);
        ASSERT_EQ(on_main.status, 0) << "preset " << preset;
        filter_job on_small{preset, &src, -1, {}};
        ASSERT_TRUE(run_on_small_stack(on_small));
        EXPECT_EQ(on_small.status, 0) << "preset " << preset;
        EXPECT_EQ(on_small.dst, on_main.dst) << "preset " << preset;
    }
}

}  // namespace
