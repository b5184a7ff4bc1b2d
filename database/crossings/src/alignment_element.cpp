// Alignment elements from the road library's [HorizontalElements] lines.

#include <cmath>
#include <cstring>

#include "core/string_functions.h"
#include "database/crossings/alignment_element.h"

namespace {

double Value(const char* line, int field) {
    return coreGetFieldDouble(line, 0, field, ',');
}

// The intersection point's number, truncated; a damaged one reads as 0.
std::int16_t Number(const char* line) {
    // Truncated before the range test, so 32767.9 is kept as 32767. The test comes before the cast
    // because converting a double outside the type's range is undefined.
    const double value = std::trunc(Value(line, 7));
    return std::isfinite(value) && std::fabs(value) <= 32767 ? static_cast<std::int16_t>(value) : 0;
}

}  // namespace

horele::horele(const char* line) {
    type = coreGetFieldChar(line, ' ', 1, ',');
    chainage = Value(line, 2);
    radius = Value(line, 3);
    y = Value(line, 4);
    x = Value(line, 5);
    direction = Value(line, 6);
    number = Number(line);
    centreY = Value(line, 8);
    centreX = Value(line, 9);
    coreGetField(line, "", name, sizeof name, 10, ',');
}

// The base is built fresh instead of copied, which keeps the copy off the other's list.
horele::horele(const horele& other) : UI_ELEMENT() {
    *this = other;
}

// Leaves the UI_ELEMENT part alone, so the target keeps its own place in a list. A field added to
// the class must be added here too, or copies lose it.
horele& horele::operator=(const horele& other) {
    type = other.type;
    number = other.number;
    chainage = other.chainage;
    y = other.y;
    x = other.x;
    radius = other.radius;
    direction = other.direction;
    centreX = other.centreX;
    centreY = other.centreY;
    std::memcpy(name, other.name, sizeof name);
    return *this;
}
