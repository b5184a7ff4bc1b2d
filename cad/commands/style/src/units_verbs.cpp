#include "cad/style/units_verbs.h"

#include <array>
#include <cstring>
#include <string>

#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/dimension_defaults.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/virtual_drawing.h"
#include "cad/style/angle_format_dlg.h"
#include "cad/style/drawing_units.h"

namespace {

using L = DrawingDefaultsLayout;
using A = AngleTextLayout;

constexpr int kUnitNameSize = 12;

void MarkModified(tCadEngine& engine) {
    if (tCadView* window = cadViewOf(engine))
        window->SetDataDirty(true);
    else
        engine.SetDataDirty(true);
}

void AskShortField(tMacroPrompts& prompts, std::uint8_t* record, std::int32_t offset, const char* prompt) {
    std::int16_t value = cadGet<std::int16_t>(record, offset);
    prompts.AskShort(prompt, value);
    cadPut(record, offset, value);
}

// The clock position of zero degrees offered for an angle base, and back.
int ClockOfBase(int base) {
    return base == 90 ? 12 : base == 180 ? 9 : base == 270 ? 6 : 3;
}
int BaseOfClock(int clock) {
    return clock == 6 ? 270 : clock == 9 ? 180 : clock == 12 ? 90 : 0;
}

}  // namespace

std::int32_t cadSetWorkingUnits(tCadEngine& engine) {
    std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::int16_t units = cadGet<std::int16_t>(defaults, L::kUnitsCode);
    prompts.AskShort("Enter units to work in: 0=mm, 1=meter, 2=inch, 3=user-def, 4=feet-in, 5=feet", units);
    if (units < 0 || units >= kWorkingUnitCount)
        return units;
    cadPut(defaults, L::kUnitsCode, units);
    if (units == kUserDefinedUnits) {
        double mm = cadGet<double>(defaults, L::kUnitsFactor) / kInternalPerMm;
        prompts.AskDouble("How many millimeters in one user unit ?", mm);
        // A unit of no length would make every world length infinite.
        if (mm > 0)
            cadPut(defaults, L::kUnitsFactor, mm * kInternalPerMm);
    } else {
        cadPut(defaults, L::kUnitsFactor, cadWorkingUnitFactor(units));
    }
    std::uint8_t* dimension = cadDimensionDefaultRecord(engine);
    if (units == kFeetInchUnits) {
        AskShortField(prompts, defaults, L::kInchDenominator,
                      "Largest denominator for inches 1,2,4,8,16,32,64 (0 for decimal inches)");
        const bool decimal = cadGet<std::int16_t>(defaults, L::kInchDenominator) == 0;
        cadPut(dimension, DimDefaultLayout::kDecimalValues, static_cast<std::int16_t>(decimal ? 1 : 0));
    } else {
        cadPut(dimension, DimDefaultLayout::kDecimalValues, static_cast<std::int16_t>(1));
        if (units != 0) {
            std::string symbol(cadTextField(defaults, L::kUnitName),
                               cadTextFieldLength(defaults, L::kUnitName, kUnitNameSize));
            prompts.AskString("Enter symbol for new units", symbol, kUnitNameSize - 1);
            cadPutTextField(defaults, L::kUnitName, kUnitNameSize, symbol.c_str());
        }
    }
    engine.GetVirtualDrawing().SetChanged(true);
    MarkModified(engine);
    if (tCadView* window = cadViewOf(engine))
        window->UpDateRuler();
    return units;
}

std::int32_t cadSetAngleFormat(tCadEngine& engine) {
    std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    if (cadMacroState().InputPending()) {
        tMacroPrompts& prompts = engine.Commands().Prompts();
        AskShortField(prompts, defaults, A::kAngleFormat,
                      "Enter Angular format:0=radians,1=dec.deg.2=d.mm.ss,3=d mm'ss\",4=Nd m's\"W");
        AskShortField(prompts, defaults, A::kAngleDecimals, "Enter number of decimals for angles");
        std::int16_t clock =
            static_cast<std::int16_t>(ClockOfBase(cadGet<std::int16_t>(defaults, A::kNorthOffset)));
        prompts.AskShort("Measure angles from 3, 6, 9, or 12 O'Clock", clock);
        cadPut(defaults, A::kNorthOffset, static_cast<std::int16_t>(BaseOfClock(clock)));
        AskShortField(prompts, defaults, A::kCounterClockwise, "Measure angles ccw? (1=yes, 0=no)");
        engine.GetVirtualDrawing().SetChanged(true);
    } else {
        std::array<std::uint8_t, kDrawingDefaultsLength> copy{};
        std::memcpy(copy.data(), defaults, copy.size());
        tCadView* window = cadViewOf(engine);
        CAngleFormatDlg dialog(cadParentWindow(window), copy.data());
        if (dialog.DoModal() == IDOK)
            engine.GetDrawingState().SetDrawingDefaults(copy.data());
        if (window != nullptr)
            window->HostWindow().SetFocus();
    }
    MarkModified(engine);
    return 0;
}

namespace {

const tVerbRegistration kUnitsVerbs{
    {"UNITS", cadSetWorkingUnits},
    {"SETANGFORMAT", cadSetAngleFormat},
};

}  // namespace
