// The gs calls that run command lines in a window, read and set the
// variables of the running macro, and trace automatic perimeters.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cad/base/macro_state.h"
#include "cad/base/perimeter_tolerance.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/window/cad_window.h"

namespace {

// Longest string value handed back.
constexpr std::size_t kMaxStringValue = 999;
// A tolerance at or below this means the default.
constexpr double kNoTolerance = 1e-12;
// In drawing units, since it stands in for a tolerance that has already been converted.
constexpr double kDefaultPerimeterTolerance = 10.0;

}  // namespace

int CCadWindow::gsExecuteMacro(const char* line) {
    return engine->ExecuteCommandLine(line);
}

// The value is written only on success, so the caller's variable keeps its content on failure; a
// null value pointer just asks whether the read works.
int CCadWindow::gsGetMacVar(const char* name, double* value) {
    if (name == nullptr)
        return -1;
    double read = 0;
    const int result = macGetNumericVar(name, read);
    if (result == 0 && value != nullptr)
        *value = read;
    return result;
}

int CCadWindow::gsSetMacVar(const char* name, double value) {
    if (name == nullptr)
        return -1;
    return macSetNumericVar(name, value);
}

// Returns the length of the value, capped at 999, and not the number of characters copied. A value
// of 12 characters read with size 8 puts 7 and the closing zero in the buffer and returns 12. A
// size of 0 or less writes nothing and only tells the length.
long CCadWindow::gsGetMacStrVar(const char* name, char* buffer, long size) {
    std::string value;
    if (name == nullptr || buffer == nullptr || macGetStringVar(name, value) != 0)
        return -1;
    if (value.size() > kMaxStringValue)
        value.resize(kMaxStringValue);
    if (size > 0) {
        const std::size_t n = std::min(value.size(), static_cast<std::size_t>(size - 1));
        value.copy(buffer, n);
        buffer[n] = '\0';
    }
    return static_cast<long>(value.size());
}

// Returns the length of the string given, or -1 when a pointer is null or the variable is refused.
long CCadWindow::gsSetMacStrVar(const char* name, const char* value) {
    if (name == nullptr || value == nullptr || macSetStringVar(name, value) < 0)
        return -1;
    return static_cast<long>(std::strlen(value));
}

int CCadWindow::gsAutoPerim(int takeFirstLine, double x, double y) {
    // Any two finite numbers fit.
    char line[kMaxCommandLine + 1];
    std::snprintf(line, sizeof line, "#AUTOPERIM %d [%f,%f]", takeFirstLine, x, y);
    return gsExecuteMacro(line);
}

// The tolerance comes in world units and is kept in drawing units in a shared variable, so it also
// holds for later gsAutoPerim calls.
int CCadWindow::gsAutoPerimTol(int takeFirstLine, double x, double y, double tolerance) {
    const double drawing = engine->WorldToDrawingLength(tolerance);
    cadPerimeterTolerance = drawing <= kNoTolerance ? kDefaultPerimeterTolerance : drawing;
    return gsAutoPerim(takeFirstLine, x, y);
}

double CCadWindow::gsGetAutoPerimTol() {
    return engine->DrawingToWorldLength(cadPerimeterTolerance);
}
