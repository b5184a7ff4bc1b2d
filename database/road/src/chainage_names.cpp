#include "database/road/chainage_names.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/geometry_numeric.h"
#include "core/string_functions.h"
#include "database/points/point_database.h"

namespace {

bool IsLabel(int kind) {
    return kind >= 1 && kind <= 4;
}

bool IsWhole(double chainage) {
    const double whole = std::floor(chainage);
    return std::fabs(chainage - whole) <= coreTolerance(whole);
}

// However long: the caller's buffer alone limits the name.
std::string Format(const char* format, auto... values) {
    const int length = std::snprintf(nullptr, 0, format, values...);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

// The chainage alone, without kilometres.
std::string Plain(double chainage, int decimals) {
    return IsWhole(chainage) ? Format("%.0lf", chainage) : Format("%.*lf", decimals, chainage);
}

// Kilometres and metres; padded, the metres keep three integer digits
// (widths 3, then 5 to 10 with the point), else they have no leading zeros.
std::string Named(double chainage, int decimals, const char* separator, bool padded) {
    double km = std::floor(chainage / 1000);
    double m = chainage - 1000 * km;
    if (*separator == '\0' || std::fabs(km) <= 1e-12)
        return Plain(chainage, decimals);
    // Metres that round to a whole kilometre at these decimals start the
    // next one: 1999.9996 is 2+000.000, not 1+1000.000.
    if (!IsWhole(chainage) && Format("%.*lf", decimals, m).starts_with("1000")) {
        km += 1;
        m = 0;
        if (std::fabs(km) <= 1e-12)
            return Plain(chainage, decimals);
    }
    if (IsWhole(chainage))
        return Format(padded ? "%.0f%s%03.0lf" : "%.0f%s%.0lf", km, separator, m);
    if (!padded)
        return Format("%.0f%s%.*lf", km, separator, decimals, m);
    if (decimals < 0 || decimals > 6)
        return {};
    const int width = decimals == 0 ? 3 : 4 + decimals;
    return Format("%.0f%s%0*.*lf", km, separator, width, decimals, m);
}

}  // namespace

void dbfChgName(char* out, int size, const CHGBASE& chainage, int numberOffset, int decimals,
                const char* separator, int withChainage) {
    if (out == nullptr || size <= 0)
        return;
    const char* joint = separator != nullptr ? separator : "";
    const int kind = chainage.labelKind;
    std::string name;
    if (IsLabel(kind)) {
        name = Format("%s%d", dbfRoadLabel(kind - 1), chainage.keyPoint + numberOffset);
        if (withChainage != 0)
            name += ": " + Named(chainage.chainage, decimals, joint, false);
    } else if (kind == 0 || kind == 6) {
        name = Named(chainage.chainage, decimals, joint, true);
    } else {
        name = " ";
    }
    coreStrncpy(out, name.c_str(), static_cast<std::size_t>(size));
}
