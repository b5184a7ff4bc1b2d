#include "pipes/pipes_from_drawing.h"

#include <cstdio>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "pipes/pipe_db_spread.h"
#include "pipes/pipes_from_drawing_dlg.h"
#include "pipes/pipes_from_drawing_texts.h"

namespace {

constexpr int kLine = 3;
constexpr int kObjectHeader = 2;  // an object's own record, no element of it
constexpr double kEmptyCell = -2147483647.0;

int CountLayerElements(CCadWindow& window, int layer) {
    int count = 0;
    const long handle = window.gsGetListHandle(0, static_cast<short>(layer), 0, 0, 0, 0, 0, 0, 0);
    for (int type; (type = window.gsGetNextPrim(handle)) > 0;)
        if (type != kObjectHeader)
            ++count;
    window.gsFreeListHandle(handle);
    return count;
}

void LinesIntoRows(CCadWindow& window, CPipeDbSpread& sheet, int layer, int total) {
    const int base = sheet.LastUsedRow();
    int done = 0, lines = 0;
    const long handle = window.gsGetListHandle(0, static_cast<short>(layer), 0, 0, 0, 0, 0, 0, 0);
    for (int type; (type = window.gsGetNextPrim(handle)) > 0;) {
        if (type == kObjectHeader)
            continue;
        window.gsSetProgress(++done, total, "Extract Pipe coordinates");
        if (type != kLine)
            continue;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        window.gsGetLine(x1, y1, x2, y2);
        const int row = base + ++lines;
        sheet.MakeRoomFor(row);
        char name[32];
        std::snprintf(name, sizeof name, "Pipe %d", row);
        sheet.TextRC(row, 1, name);
        sheet.NumberRC(row, 2, x1);
        sheet.NumberRC(row, 3, y1);
        sheet.NumberRC(row, 5, x2);
        sheet.NumberRC(row, 6, y2);
    }
    window.gsFreeListHandle(handle);
    window.gsSetProgress(0, 0, nullptr);
}

// The level of the text nearest the end in columns x, x + 1 into column
// x + 2; an end without coordinates (a row of a gap) is left alone.
void LevelIntoRow(CPipeDbSpread& sheet, const NearestLevelTexts& texts, int row, int xColumn) {
    const double x = sheet.NumberRCBlancInvalid(row, xColumn);
    const double y = sheet.NumberRCBlancInvalid(row, xColumn + 1);
    if (x == kEmptyCell && y == kEmptyCell)
        return;
    if (const std::string* level = texts.Find(x == kEmptyCell ? 0 : x, y == kEmptyCell ? 0 : y))
        sheet.TextRC(row, xColumn + 2, level->c_str());
}

}  // namespace

bool pipesFromDrawingIntoRows(CCadWindow& window, CPipeDbSpread& sheet, const PipesFromDrawingOptions& options) {
    if (options.coordinates) {
        window.gsSetProgress(0, 0, "Extract Pipe coordinates");
        const int total = CountLayerElements(window, options.layer);
        if (total == 0) {
            window.gsSetProgress(0, 0, nullptr);
            ErrorMessage("No Drawing entities found on the drawing which is included in the current project");
            return false;
        }
        sheet.StartLongOp();
        LinesIntoRows(window, sheet, options.layer, total);
        sheet.EndLongOp();
    }
    if (options.inverts) {
        const NearestLevelTexts texts(window);
        sheet.StartLongOp();
        const int last = sheet.LastUsedRow();
        for (int row = 1; row <= last; ++row) {
            LevelIntoRow(sheet, texts, row, 2);
            LevelIntoRow(sheet, texts, row, 5);
        }
        sheet.EndLongOp();
    }
    return true;
}

void ImportPipesFromDrawing(CPipeDbSpread* sheet) {
    if (sheet == nullptr || !sheet->Bar().HasActiveDatabase()) {
        ErrorMessage("Cannot Import. No Active database selected");
        return;
    }
    int layer = -1, coordinates = 0, inverts = 0;
    AskPipesFromDrawing(layer, coordinates, inverts);
    CCadWindow* window = cadGetCurrentView();
    if (layer == -1 || window == nullptr)
        return;
    pipesFromDrawingIntoRows(*window, *sheet, {layer, coordinates != 0, inverts != 0});
}

void ImportPipeDrgCommand() {
    ImportPipesFromDrawing(pipeDbOpenSheet(dbfMainFrame()));
}
