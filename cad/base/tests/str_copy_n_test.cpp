/*
 * Checks a bounded copy whose limit n does not count the terminating zero, so the target needs n +
 * 1 characters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "cad/base/str_copy_n.h"

namespace {

struct CopyCase {
    const char* source;
    int n;
    const char* copied;
};

TEST(StrCopyN, CopiesAtMostNCharactersAndAlwaysEndsTheTarget) {
    const CopyCase cases[] = {
        {"survey", 3, "sur"}, {"ab", 5, "ab"}, {"kerb", 4, "kerb"}, {"kerb", 0, ""}, {nullptr, 4, ""},
    };
    for (const CopyCase& c : cases) {
        char target[8];
        // The filler makes a missing terminator or a stray write visible; "survey" with 3 uses
        // four bytes and leaves four 'x'.
        std::memset(target, 'x', sizeof target);
        EXPECT_EQ(cadStrCopyN(target, c.source, c.n), target);
        EXPECT_STREQ(target, c.copied) << c.n;
        // Nothing past the terminating zero is touched.
        const std::size_t used = std::strlen(c.copied) + 1;
        for (std::size_t i = used; i < sizeof target; ++i)
            EXPECT_EQ(target[i], 'x') << c.n;
    }
}

}  // namespace
