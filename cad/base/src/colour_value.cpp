#include "cad/base/colour_value.h"

void cadSplitColourValue(std::int32_t value, std::int16_t& kind, std::int16_t& first, std::int16_t& second,
                         std::int16_t& third) {
    kind = first = second = third = 0;
    if (value == 0)
        return;
    if (((value >> 24) & 0xF) == 0xF) {
        kind = 1;
        first = static_cast<std::int16_t>(value & 0xFFFF);
        return;
    }
    kind = 2;
    first = static_cast<std::int16_t>(value & 0xFF);
    second = static_cast<std::int16_t>((value >> 8) & 0xFF);
    third = static_cast<std::int16_t>((value >> 16) & 0xFF);
}
