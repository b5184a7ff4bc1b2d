// The widths of columns read as text, from their type codes and sizes.

#include <gtest/gtest.h>

#include "text_field_width.h"

namespace {

TEST(TextFieldWidth, FollowsTheTypeOrTheSizeAndNeverExceeds1024) {
    struct Case {
        int type;
        long precision, length;
        int width;
    };
    // Types 2 and 3 take the larger of precision and length plus two: 10 and 0 give 12, 2 and 10
    // give 12, while 1023 would give 1025 and is held at 1024. Zero sizes give 1024 for types 3
    // and 12, not an empty column.
    const Case cases[] = {
        {2, 10, 0, 12},       {3, 7, 0, 9},           {4, 0, 255, 11},   {5, 0, 255, 6},
        {6, 53, 54, 24},      {8, 53, 54, 24},        {7, 0, 255, 14},   {91, 0, 0, 10},
        {9, 0, 0, 10},        {92, 0, 0, 8},          {10, 0, 0, 8},     {93, 3, 32, 19},
        {11, 3, 32, 19},      {-11, 0, 0, 36},        {-7, 1, 1, 1},     {-6, 3, 4, 4},
        {-5, 19, 20, 20},     {1, 254, 254, 254},     {12, 50, 50, 50},  {-1, 65535, 0, 1024},
        {-1, 0, 65536, 1024}, {-1, 0, 255, 1024},     {12, 0, 255, 255}, {12, 0, 0, 1024},
        {2, 1023, 0, 1024},   {12, 4000, 4000, 1024}, {3, 2, 10, 12},    {3, 0, 0, 1024},
    };
    for (const Case& c : cases) {
        // The row's inputs go into the message because one loop checks them all.
        EXPECT_EQ(mapTextFieldWidth(c.type, c.precision, c.length), c.width)
            << "type " << c.type << " precision " << c.precision << " length " << c.length;
    }
}

}  // namespace
