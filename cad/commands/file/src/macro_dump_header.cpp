// The macro dump's header lines (the drawing's settings) and its blocks.
#include <cstdint>
#include <ctime>
#include <vector>

#include "cad/base/app_info.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/macro_dump.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/display_settings.h"
#include "cad/store/angle_text.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/virtual_drawing.h"

namespace {

using D = DrawingDefaultsLayout;
using A = AngleTextLayout;

// Writes the part of a macro dump that comes before the objects: the drawing's settings as macro
// commands, then the contents of its blocks. The header reads the settings straight from the
// drawing's default records and leaves out the commands not meant for the DOS dialect. The blocks
// are written by expanding a dummy insert of each one and passing the pieces to cadDumpObject, the
// same writer that handles ordinary objects. That expansion disturbs shared engine records, so
// they are saved first and restored afterwards.
constexpr int kMillimetres = 0, kUserUnits = 3, kFeetInches = 4;
constexpr int kCustomPaper = 16;
// Turns stored paper coordinates into millimetres: an extent of 8400 is written as 210.
constexpr double kUnitsPerMillimetre = 40;
// The stored user unit factor is scaled up by this amount, so 2540000 is written as 25.4.
constexpr double kFactorPerMillimetre = 100000;

std::int16_t Short(const std::uint8_t* record, std::int32_t offset) {
    return cadGet<std::int16_t>(record, offset);
}

// The zero direction as the clock position SETANGFORMAT asks.
int Clock(int base) {
    // Zero at 90 degrees is twelve o'clock, 180 is nine and 270 is six. Any other value, 0
    // included, counts as three o'clock, due east.
    return base == 90 ? 12 : base == 180 ? 9 : base == 270 ? 6 : 3;
}

bool HoldsInserts(tCadEngine& engine) {
    tPatternWalk walk;
    bool found = false;
    // The callback captures nothing, so its result travels through the walk's data pointer.
    walk.data = &found;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            tPatternHeader object(w->object);
            for (std::uint8_t* e = object.FirstElement(); e < object.End(); e += cadRecordLength(e)) {
                // A length of zero or less would keep the loop on the same record for ever.
                if (cadRecordLength(e) <= 0)
                    break;
                if (cadRecordType(e) == kRecBlockInsert)
                    *static_cast<bool*>(w->data) = true;
            }
            // -1 ends the walk at the first insert found; 1 asks for the next object.
            w->continueCode = *static_cast<bool*>(w->data) ? -1 : 1;
        },
        &walk);
    return found;
}

}  // namespace

void cadDumpHeader(tCadEngine& engine, std::FILE* file, bool dos) {
    const std::uint8_t* dd = engine.GetDrawingState().GetDrawingDefaults();
    const AppInfo* info = GetAppInfo();
    std::fprintf(file, "REM Macro Dump of Drawing %s \n", engine.GetDrawingName().c_str());
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // The time is written in UTC, so the same moment gives the same line in every time zone.
    gmtime_r(&now, &utc);
    // The tm structure counts years from 1900 and months from 0, hence the two additions.
    std::fprintf(file, "REM %s  Dump Time: %2d-%02d-%02d   %2d:%02d\n", info->GetProduct().c_str(),
                 utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min);
    // The version is held in hundredths: 1250 is written as 12.50.
    std::fprintf(file, "REM Version %0.02lf %s  Compile Date  %s\n", info->GetVersionNumber() / 100.0,
                 info->GetBuildText().c_str(), __DATE__);
    std::fputs("SETMACRODUMP 1\n", file);
    // The replay starts in coordinate mode C. The drawing's own mode is set near the end of the
    // shared part, after units and scale.
    std::fputs("CHGCOORD \"C\"\n", file);
    const int units = Short(dd, D::kUnitsCode);
    if (units == kFeetInches)
        std::fprintf(file, "UNITS %d %d \n", units, Short(dd, D::kInchDenominator));
    if (!dos && units != kFeetInches) {
        std::fprintf(file, "SETPAPERUNITS %d\n", Short(dd, D::kPaperUnits));
        std::fprintf(file, "SETPORTRAIT %d\n", Short(dd, D::kPortrait));
        if (Short(dd, D::kPaperSize) == kCustomPaper) {
            // The paper rectangle is four doubles, 8 bytes apart: items 0 and 2 are one pair of
            // edges, 1 and 3 the other. The absolute difference makes the order of the corners
            // irrelevant.
            const auto paper = [dd](int i) { return cadGet<double>(dd, D::kPaper + 8 * i); };
            std::fprintf(file, "SETPAPEREXTENTS %lg %lg\n",
                         std::fabs(paper(2) - paper(0)) / kUnitsPerMillimetre,
                         std::fabs(paper(3) - paper(1)) / kUnitsPerMillimetre);
        }
    }
    // Unit names may hold a double quote, as an inch sign does, which would end the quoted macro
    // argument early.
    const std::string symbol = cadEscapeMacroText(cadTextField(dd, D::kUnitName));
    if (units == kUserUnits)
        std::fprintf(file, "UNITS %d %lf  \"%s\"\n", units,
                     cadGet<double>(dd, D::kUnitsFactor) / kFactorPerMillimetre, symbol.c_str());
    else if (units == kMillimetres)
        std::fprintf(file, "UNITS %d\n", units);
    else
        std::fprintf(file, "UNITS %d \"%s\" \n", units, symbol.c_str());
    std::fprintf(file, "NEWSCALE %d %lg [0,0]\n", Short(dd, D::kPaperSize), cadGet<double>(dd, D::kScale));
    std::fprintf(file, "HEMISPHR \"%s\"\n", Short(dd, D::kReverse) != 0 ? "Y" : "N");
    // A non-zero switch means mode C. Otherwise mode S is written with the drawing's origin, which
    // the replay needs to place the same coordinates.
    if (Short(dd, D::kOriginSwitch) != 0)
        std::fputs("CHGCOORD \"C\"\n", file);
    else
        std::fprintf(file, "CHGCOORD \"S\" \"Y\" %lf %lf\n", cadGet<double>(dd, D::kOriginX),
                     cadGet<double>(dd, D::kOriginY));
    // The DOS dialect's header ends here; dimension, angle, point and background settings are left
    // out of it.
    if (dos)
        return;
    const tDimensionDefault dim(cadDimensionDefaultRecord(engine));
    // The order of the arguments is fixed by the DIMPARM command, including the constant 0 in
    // third place, so a new value cannot simply be slipped in between.
    std::fprintf(file, "DIMPARM %g %d 0 %lg %ld %lg %lg %d \"%c\" %ld \"%s\" %g %g \"%c\"\n",
                 static_cast<double>(dim.GetTextHeight()), dim.GetDecimals(), dim.GetLineFeed(),
                 static_cast<long>(dim.GetWitnessPen()), dim.GetGap(), dim.GetOvershoot(),
                 dim.GetDecimalValues(), dim.GetStyle() != 0 ? 'A' : 'M', static_cast<long>(dim.GetTextPen()),
                 cadEscapeMacroText(dim.GetFontName().c_str()).c_str(), dim.GetArrowLength(),
                 dim.GetArrowWidth(), dim.GetSeparator());
    // The zero direction goes out as a clock position, so a stored 90 is written as 12.
    std::fprintf(file, "SETANGFORMAT %d  %d  %d  %d\n", Short(dd, A::kAngleFormat),
                 Short(dd, A::kAngleDecimals), Clock(Short(dd, A::kNorthOffset)),
                 Short(dd, A::kCounterClockwise));
    const std::uint8_t* view = engine.GetDrawingState().GetViewDefaults();
    std::fprintf(file, "SETPOINTDEF %d %g\n", Short(view, ViewDefaultsLayout::kPointStyle),
                 cadGet<double>(view, ViewDefaultsLayout::kPointSize));
    const std::int32_t background = cadGet<std::int32_t>(view, ViewDefaultsLayout::kBackground);
    // The colour is packed with its first component in the low byte: 0x00FF8040 gives 64 128 255.
    std::fprintf(file, "BACKCOL %d %d %d\n", background & 0xFF, (background >> 8) & 0xFF,
                 (background >> 16) & 0xFF);
}

void cadDumpBlocks(tMacroDumpContext& context) {
    tCadEngine& engine = *context.engine;
    // A DOS dump without inserts skips all block definitions. With inserts it warns and goes on,
    // since the user may still want the rest.
    if (context.dos) {
        if (!HoldsInserts(engine))
            return;
        cadWarningBox(nullptr,
                      "This drawing contains blocks.\nYou should explode them before exporting to DOS "
                      "Draftmere");
    }
    tDumpLineWriter writer(engine);
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    std::uint8_t* dd = engine.GetDrawingState().GetDrawingDefaults();
    // Expansion writes the insert's pen and line type into the insert prototype.
    std::uint8_t* prototype = engine.GetPrototype(kRecBlockInsert);
    // The prototype is engine-wide, so leaving it changed would affect inserts drawn later. It is
    // copied before the loop and put back after it.
    const std::vector<std::uint8_t> kept(prototype, prototype + kBlockInsertLength);
    // Static, so the missing block warning appears once per program run and not for each gap or
    // each dump.
    static bool missingShown = false;
    for (std::int32_t index = 0; index < blocks.GetCount(); ++index) {
        std::uint8_t* header = blocks.GetStyle(index);
        if (header == nullptr) {
            if (!missingShown)
                cadWarningBox(nullptr, "Block index %d not found in drawing", static_cast<int>(index));
            missingShown = true;
            continue;
        }
        const std::string name = cadEscapeMacroText(blocks.GetName(index));
        const bool xref = (cadBlockFlags(header) & kBlockXref) != 0;
        // In DOS the start and end lines are remarks, so the contents between them are replayed as
        // ordinary objects instead of defining a block.
        if (context.dos)
            writer.Write(context.file, "REM *** STARTBLOCK %s  [%.6lf,%.6lf] ", name.c_str(), 0.0, 0.0);
        else if (xref)
            writer.Write(context.file, "STARTXREF \"%s\"  [%.6lf,%.6lf] ",
                         cadEscapeMacroText(cadTextField(header, BlockHeaderLayout::kFileName)).c_str(), 0.0,
                         0.0);
        else
            writer.Write(context.file, "STARTBLOCK \"%s\"  [%.6lf,%.6lf] ", name.c_str(), 0.0, 0.0);
        // A fresh copy of the saved prototype for each block keeps changes from one expansion out
        // of the next. Zeros for position and rotation and ones for scale leave the contents in
        // the block's own coordinates.
        std::vector<std::uint8_t> insert(kept);
        cadFillBlockInsert(insert.data(), cadGet<std::int32_t>(header, RecordHeaderLayout::kKey), "Dummy", 0,
                           0, 0, 1, 1, 1, 0, nullptr);
        const std::int16_t coordinates = cadGet<std::int16_t>(dd, D::kOriginSwitch);
        // Block contents are written in mode C whatever the drawing uses. The old switch is
        // restored after each block, because the objects that follow depend on it.
        cadPut(dd, D::kOriginSwitch, std::int16_t{1});
        // An external reference is recorded by its file name alone. Its contents are not expanded,
        // and outside DOS it gets no end line.
        if (!xref)
            cadExpandBlockInsert(engine, insert.data(), cadDumpObject, &context.walk);
        cadPut(dd, D::kOriginSwitch, coordinates);
        if (context.dos)
            writer.Write(context.file, "REM *** ENDBLOCK");
        else if (!xref)
            writer.Write(context.file, "ENDBLOCK");
    }
    std::copy(kept.begin(), kept.end(), prototype);
}
