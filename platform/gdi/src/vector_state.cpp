#include "platform/gdi/vector_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace {

__attribute__((target("avx"))) void ClearUpperHalves() {
    _mm256_zeroupper();
}

}  // namespace

void tvClearVectorState() {
    if (__builtin_cpu_supports("avx"))
        ClearUpperHalves();
}
#else
void tvClearVectorState() {}
#endif
