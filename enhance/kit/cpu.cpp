#include "kit/cpu.h"

#include <cpuid.h>
#include <cstdint>

namespace kit {
namespace {

constexpr unsigned cpuid1_edx_sse2 = 1u << 26;
constexpr unsigned cpuid1_ecx_osxsave = 1u << 27;
constexpr unsigned cpuid1_ecx_avx = 1u << 28;
constexpr unsigned cpuid7_ebx_avx2 = 1u << 5;
constexpr unsigned cpuid1_ecx_popcnt = 1u << 23;
constexpr unsigned cpuid7_ebx_bmi1 = 1u << 3;
constexpr unsigned cpuid7_ebx_bmi2 = 1u << 8;
constexpr unsigned amd_zen3_family = 0x19;
// XMM and YMM state both enabled by the operating system.
constexpr std::uint64_t xcr0_sse_avx = 0x6;

std::uint64_t read_xcr0()
{
    std::uint32_t eax = 0, edx = 0;
    __asm__ volatile("xgetbv" : "=a"(eax), "=d"(edx) : "c"(0));
    return (std::uint64_t{edx} << 32) | eax;
}

// "AuthenticAMD" in EBX, EDX, ECX of leaf 0.
bool made_by_amd()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    __cpuid(0, eax, ebx, ecx, edx);
    return ebx == 0x68747541 && edx == 0x69746E65 && ecx == 0x444D4163;
}

// The family with its extension, from leaf 1's EAX.
unsigned family(unsigned eax)
{
    const unsigned base = (eax >> 8) & 0xF;
    return base == 0xF ? base + ((eax >> 20) & 0xFF) : base;
}

}  // namespace

// <cpuid.h> saves EBX itself where the 32-bit PIC register lives in it.
isa best_isa()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || !(edx & cpuid1_edx_sse2))
        return isa::plain;
    const bool os_saves_ymm = (ecx & cpuid1_ecx_osxsave) && (ecx & cpuid1_ecx_avx) &&
                              (read_xcr0() & xcr0_sse_avx) == xcr0_sse_avx;
    if (!os_saves_ymm || __get_cpuid_max(0, nullptr) < 7)
        return isa::sse2;
    __cpuid_count(7, 0, eax, ebx, ecx, edx);
    return (ebx & cpuid7_ebx_avx2) ? isa::avx2 : isa::sse2;
}

bool has_fast_bit_deposit()
{
    if (best_isa() < isa::avx2)
        return false;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    __get_cpuid(1, &eax, &ebx, &ecx, &edx);
    const bool popcnt = ecx & cpuid1_ecx_popcnt;
    const bool microcoded = made_by_amd() && family(eax) < amd_zen3_family;
    unsigned ebx7 = 0;
    __cpuid_count(7, 0, eax, ebx7, ecx, edx);
    return popcnt && (ebx7 & cpuid7_ebx_bmi1) && (ebx7 & cpuid7_ebx_bmi2) && !microcoded;
}

}  // namespace kit
