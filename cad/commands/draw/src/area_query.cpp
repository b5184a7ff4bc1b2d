// The area query (QRYAREA, QRYAREAPERIM): the area, perimeter length and
// centre of a perimeter, given to a macro or shown; the perimeter is not kept.

#include <cmath>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/draw/hatch_commands.h"
#include "cad/draw/perimeter_entry.h"
#include "cad/draw/perimeter_measure.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/enquiry.h"
#include "cad/store/drawing_state.h"
#include "cad/store/pattern_header.h"

namespace {

// A centroid coordinate near this value means that none was computed. Report then leaves the
// centroid out of its message.
constexpr double kNoCentroid = 9.9e100;
constexpr std::int32_t kAreaUnitSize = 12;

// The margin scales with the marker and comes to about 9.9e88, so a coordinate of ordinary size
// passes. A NaN fails the comparison and so counts as not computed.
bool Computed(double value) {
    return std::fabs(value - kNoCentroid) > 1e-12 * kNoCentroid + 1e-12;
}

std::string LengthSuffix(tCadEngine& engine) {
    const int code = cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(),
                                          DrawingDefaultsLayout::kUnitsCode);
    // A units code outside the table gives an empty suffix, so the length is then shown without a
    // unit.
    return code >= 0 && code < static_cast<int>(std::size(kCadUnitSuffixes)) ? kCadUnitSuffixes[code] : "";
}

// Stores the result first, so cadLastAreaQuery holds it whichever way it goes out. Then exactly
// one receiver gets it: a running compiled macro, the variables named in typed-ahead text, or the
// message box.
void Report(tCadEngine& engine, const tPerimeterMeasures& m) {
    cadLastAreaQuery() = {m.area, m.length, m.centreX, m.centreY};
    const double values[4] = {m.area, m.length, m.centreX, m.centreY};
    tMacroState& state = cadMacroState();
    if (state.CompiledRunning != 0) {
        for (double v : values)
            macAssignNumber(v);
        return;
    }
    if (state.TypedAheadLeft()) {
        // Names and values pair by position, and an empty name skips its value. Names "A", "" and
        // "X" set A to the area and X to the centre's x, and the length goes nowhere.
        const std::vector<std::string> names = macReadVariableNames(4);
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!names[i].empty())
                macSetNumericVar(names[i].c_str(), values[i]);
        return;
    }
    const std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    const std::string area(reinterpret_cast<const char*>(defaults + DrawingDefaultsLayout::kAreaUnitName),
                           cadTextFieldLength(defaults, DrawingDefaultsLayout::kAreaUnitName, kAreaUnitSize));
    const std::string length = LengthSuffix(engine);
    if (Computed(m.centroidX) && Computed(m.centroidY))
        cadInfoBox("Area = %20.4lf %s\nPerimeter = %10.4lf %s\nAverage Centre= %lf, %lf \nCentroid= %lf, %lf",
                   m.area, area.c_str(), m.length, length.c_str(), m.centreX, m.centreY, m.centroidX,
                   m.centroidY);
    else
        cadInfoBox("Area = %20.4lf %s\nPerimeter = %10.4lf %s\nAverage Centre= %lf, %lf", m.area,
                   area.c_str(), m.length, length.c_str(), m.centreX, m.centreY);
}

// With enter false the current object is measured as it stands. With enter true a new object is
// opened first and filled by the user, and an entry that fails skips the report. The result is 0
// in either case.
std::int32_t Query(tCadEngine& engine, bool enter) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    bool entered = true;
    if (enter) {
        vd.addpat("Area");
        entered = cadEnterPerimeter(engine, 0) != 0;
    }
    if (entered)
        Report(engine, cadMeasurePerimeter(engine, vd.CurrentObject()));
    // These steps also run after an entry that failed. The name must be set before
    // InitCurrentPattern, while the measured object is still the current one; a counter of 12
    // gives "P12".
    const std::string name = "P" + std::to_string(vd.GetObjectCounter());
    tPatternHeader(vd.CurrentObject()).SetName(name.c_str());
    vd.InitCurrentPattern("_");
    return 0;
}

// The constant exists for its initialiser, which installs the enquiry service during static
// initialisation. The service hands out the four values in the same order as Report.
const bool kRegistered = [] {
    cadEnquiryServices().lastArea = [](double values[4]) {
        const tAreaQueryResult& last = cadLastAreaQuery();
        values[0] = last.area;
        values[1] = last.perimeter;
        values[2] = last.centreX;
        values[3] = last.centreY;
    };
    return true;
}();

}  // namespace

// One result is shared by all engines in the process. Being a function-local static, it is built
// at the first call, so it does not depend on the order in which files are initialised.
tAreaQueryResult& cadLastAreaQuery() {
    static tAreaQueryResult result;
    return result;
}

std::int32_t cadAreaQueryCommand(tCadEngine& engine) {
    return Query(engine, true);
}

std::int32_t cadAreaQueryPerimeterCommand(tCadEngine& engine) {
    return Query(engine, false);
}
