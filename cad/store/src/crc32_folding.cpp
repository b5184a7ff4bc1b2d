/*
 * Advances a CRC-32 register over a long buffer by folding. Four 128-bit lanes take 64 bytes a
 * step, are merged into one lane that takes the remaining 16-byte blocks, and the result is
 * reduced to 32 bits. Where the processor is not x86-64, the query answers false and the fold
 * returns the register unchanged, so a caller has to ask before it folds.
 */
#include "crc32_folding.h"

#if defined(__x86_64__)
#include <immintrin.h>

namespace {

// The folding distances of 512 and 128 bits, the 64-bit step and the Barrett
// constants of the bit-reflected CRC-32 polynomial 0x04C11DB7.
alignas(16) const std::uint64_t kFold512[] = {0x0154442bd4, 0x01c6e41596};
alignas(16) const std::uint64_t kFold128[] = {0x01751997d0, 0x00ccaa009e};
alignas(16) const std::uint64_t kFold64[] = {0x0163cd6124, 0x0000000000};
alignas(16) const std::uint64_t kBarrett[] = {0x01db710641, 0x01f7011641};

// Multiplies the low half of x by the low constant and the high half by the high one; the XOR of
// both products stands for x moved ahead by the distance k was made for, and next is added there.
__attribute__((target("pclmul,sse4.1"))) inline __m128i Fold(__m128i x, __m128i k, __m128i next) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), _mm_clmulepi64_si128(x, k, 0x00)),
                         next);
}

__attribute__((target("pclmul,sse4.1"))) inline __m128i Load(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

}  // namespace

bool cadFoldingCrcAvailable() {
    // The processor is asked once; later calls read the kept answer.
    static const bool available = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return available;
}

__attribute__((target("pclmul,sse4.1"))) std::uint32_t cadFoldCrc32(const std::uint8_t* data,
                                                                    std::size_t length, std::uint32_t crc) {
    // The register goes in by XOR on the first four data bytes, which lets a fold carry on from an
    // earlier checksum.
    __m128i x1 = _mm_xor_si128(Load(data), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load(data + 16), x3 = Load(data + 32), x4 = Load(data + 48);
    data += 64;
    length -= 64;
    // Four lanes folded 512 bits ahead at a time.
    const __m128i k512 = _mm_load_si128(reinterpret_cast<const __m128i*>(kFold512));
    for (; length >= 64; data += 64, length -= 64) {
        x1 = Fold(x1, k512, Load(data));
        x2 = Fold(x2, k512, Load(data + 16));
        x3 = Fold(x3, k512, Load(data + 32));
        x4 = Fold(x4, k512, Load(data + 48));
    }
    // The lanes into one, then the rest 128 bits at a time.
    const __m128i k128 = _mm_load_si128(reinterpret_cast<const __m128i*>(kFold128));
    x1 = Fold(x1, k128, x2);
    x1 = Fold(x1, k128, x3);
    x1 = Fold(x1, k128, x4);
    // With 112 bytes, 48 are left after the first load: no four-lane step, three steps here. A
    // rest below 16 bytes would be ignored, hence the rule on the length.
    for (; length >= 16; data += 16, length -= 16)
        x1 = Fold(x1, k128, Load(data));
    // 128 bits to 64, then Barrett's reduction to 32.
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k128, 0x10));
    const __m128i k64 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kFold64));
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k64, 0x00), _mm_srli_si128(x1, 4));
    const __m128i barrett = _mm_load_si128(reinterpret_cast<const __m128i*>(kBarrett));
    // The first product estimates the quotient, the second multiplies it by the polynomial; after
    // the XOR the remainder stands in the second 32-bit word.
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), barrett, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), barrett, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, t), 1));
}

#else

bool cadFoldingCrcAvailable() {
    return false;
}

std::uint32_t cadFoldCrc32(const std::uint8_t*, std::size_t, std::uint32_t crc) {
    return crc;
}

#endif
