// The name key of sorted listings: its three zones worked by hand, and the
// orders the listing promises compared as the bytes the sort compares.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "survey/points/list_name_key.h"

namespace {

std::string KeyText(const char* name) {
    const ListNameKey key = surveyListNameKey(name);
    return {key.begin(), key.end()};
}

TEST(ListNameKey, TheNameGoesIntoItsThreeZones) {
    struct Case {
        const char* name;
        const char* key;
    } const cases[] = {
        {"P10", "Pzzzzzzzzzzzzzzz0000000000000010::::::::::::::::"},
        {"  AB12C  ", "ABzzzzzzzzzzzzzz0000000000000012C:::::::::::::::"},
        {"9", "zzzzzzzzzzzzzzzz0000000000000009::::::::::::::::"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP0000000000000000::::::::::::::::"},
        {"1234567890123456", "zzzzzzzzzzzzzzzz1234567890123456::::::::::::::::"},
        {"-5.2", "zzzzzzzzzzzzzzzz0000000000000000-5.2::::::::::::"},
        {"A1.B2.C3.D4.E5.F", "Azzzzzzzzzzzzzzz0000000000000001.B2.C3.D4.E5.F::"},
        {"", "zzzzzzzzzzzzzzzz0000000000000000::::::::::::::::"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(std::strlen(c.key), static_cast<std::size_t>(kListNameKeySize));
        EXPECT_EQ(KeyText(c.name), c.key);
    }
}

TEST(ListNameKey, KeysCompareInTheListingsOrder) {
    // Each list in the order the sorted listing gives it.
    const std::vector<std::vector<const char*>> orders = {
        {"A1", "A2", "A10", "B1"},
        {"AB1", "A1"},
        {"P2", "P10", "P100", "Q1"},
        {"MH1", "Z99", "9", "10"},
        // Prefixes of nine characters and more keep to their own zone.
        {"ABCDEFGHI1", "ABCDEFGHI2", "ABCDEFGHI10"},
        {"ABCDEFGHIA1", "ABCDEFGHI1"},
        // So do numbers of nine digits and more.
        {"P99999999", "P100000000", "P123456789", "P999999999", "P1000000000"},
        {"123456789", "999999999", "1000000000"},
        // What follows the number orders names of the same prefix and number.
        {"A1-B", "A1", "A1A", "A1B", "A2"},
        // Bytes above 127 count as letters and compare unsigned.
        {"Z1",
         "\xc3\x89"
         "1"},
    };
    for (const std::vector<const char*>& order : orders) {
        for (std::size_t i = 1; i < order.size(); ++i) {
            SCOPED_TRACE(std::string(order[i - 1]) + " before " + order[i]);
            const ListNameKey a = surveyListNameKey(order[i - 1]);
            const ListNameKey b = surveyListNameKey(order[i]);
            EXPECT_LT(std::memcmp(a.data(), b.data(), a.size()), 0);
        }
    }
}

}  // namespace
