/*
 * Changes the scale, paper size or paper centre of a drawing and switches its iso mode. The
 * settings sit in the drawing defaults record, which is read and written here by byte offset. A
 * rescale or a recentring shifts the world origin, clears the undo, transforms the objects so that
 * the chosen point becomes the drawing origin, and then fits the view to the paper. When the point
 * is asked for, a paper rectangle follows the cursor until the answer comes.
 */
#include "cad/edit/rescale.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/line_symbol.h"
#include "cad/base/message_boxes.h"
#include "cad/edit/geometry_edit.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/lock_status.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_records.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"
#include "cad/store/zoom_defaults.h"
#include "platform/ui/win_app.h"

// Each row holds left, bottom, right and top in fortieths of a millimetre, centred on 0 with the
// longer side across. Row 10 is 2 * 23780 = 47560 wide, or 1189 mm, and 33640 high, or 841 mm.
// Portrait sheets come from cadOrientPaper, not from rows of their own.
double cadPaperSizeTable[kPaperSizeCount][4] = {
    {-22352, -17272, 22352, 17272}, {-17272, -11176, 17272, 11176}, {-11176, -8636, 11176, 8636},
    {-8636, -5588, 8636, 5588},     {-5588, -4318, 5588, 4318},     {-7112, -4318, 7112, 4318},
    {-20320, -14224, 20320, 14224}, {-12192, -9144, 12192, 9144},   {-18288, -12192, 18288, 12192},
    {-24384, -18288, 24384, 18288}, {-23780, -16820, 23780, 16820}, {-16820, -11880, 16820, 11880},
    {-11880, -8400, 11880, 8400},   {-8400, -5940, 8400, 5940},     {-5940, -4200, 5940, 4200},
    {-5940, -4200, 5940, 4200},     {-5588, -4318, 5588, 4318},     {-5588, -4318, 5588, 4318},
};

namespace {

using D = DrawingDefaultsLayout;
constexpr std::int32_t kPortrait = 224;   // int16
constexpr std::int32_t kIsoMode = 184;    // int16
constexpr double kPaperToDrawing = 2500;  // drawing units per fortieth of a millimetre
// Degrees per radian: angles are divided by it before std::cos and std::sin.
constexpr double kDegrees = 57.29577951308232;

std::uint8_t* Defaults(tDrawingDocument& engine) {
    return engine.GetDrawingState().GetDrawingDefaults();
}

// Moves the world origin so that the drawing point (x, y) keeps its world
// position once it has become the drawing origin.
void ShiftOrigin(tDrawingDocument& engine, double x, double y) {
    std::uint8_t* dd = Defaults(engine);
    // With this switch set the stored origin stays as it is, whatever happens to the objects.
    if (cadGet<std::int16_t>(dd, D::kOriginSwitch) != 0)
        return;
    // With kReverse set, the shift is subtracted from the stored origin instead of added.
    const double sign = cadGet<std::int16_t>(dd, D::kReverse) != 0 ? -1 : 1;
    cadPut(dd, D::kOriginX, cadGet<double>(dd, D::kOriginX) + sign * engine.DrawingToWorldLength(x));
    cadPut(dd, D::kOriginY, cadGet<double>(dd, D::kOriginY) + sign * engine.DrawingToWorldLength(y));
}

// Where the cursor of the drawing's window (or of a drawing without one) is.
void CursorAt(tDrawingDocument& engine, double& x, double& y) {
    if (tCadView* window = cadViewOf(engine)) {
        x = window->Cursor().X();
        y = window->Cursor().Y();
    } else {
        x = engine.GetCursorX();
        y = engine.GetCursorY();
    }
}

// A rubber rectangle of the paper extents of dd, times factor, centred on the
// cursor, follows it while the next point is asked.
void BeginPaperDrag(tDrawingDocument& engine, const std::uint8_t* dd, double factor) {
    // The extents lie as left, bottom, right, top, 8 bytes apart. Only their differences count, so
    // the rectangle is centred on the cursor even if the stored paper is not centred on 0.
    const double w = std::fabs(cadGet<double>(dd, D::kPaper + 16) - cadGet<double>(dd, D::kPaper)) * factor;
    const double h =
        std::fabs(cadGet<double>(dd, D::kPaper + 24) - cadGet<double>(dd, D::kPaper + 8)) * factor;
    double x = 0, y = 0;
    CursorAt(engine, x, y);
    cadBeginBoxDrag(cadViewOf(engine), x, y, x - w / 2, y - h / 2, x + w / 2, y + h / 2);
}

// One entry with fileblocks is enough to stop a rescale; an empty list gives false.
bool FileblocksLoaded(tDrawingDocument& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    for (int n = 0; n < vd.GetDrawingCount(); ++n)
        if (vd.GetEntry(n).holdsFileblocks)
            return true;
    return false;
}

// Keeps table lookups within bounds: -3 gives row 0, and anything past the last row gives the last
// row, which cadRescale then refuses.
int ClampPaperIndex(int index) {
    return index < 1 ? 0 : index > kPaperSizeCount - 2 ? kPaperSizeCount - 1 : index;
}

// Every object of mark 0 and of mark 1 transformed as the whole drawing, with
// dimension texts kept.
void TransformDrawing(tDrawingDocument& engine, double cx, double cy, double factor, double dx, double dy) {
    // Both globals steer the transformation, so they are set before the loop and put back after
    // it. The mode returns to what the caller had, while the dimension update is set to normal
    // whatever it was before.
    const int mode = cadTransformMode;
    cadTransformMode = kTransformRescale;
    cadDimensionUpdate = kDimensionUpdateHeld;
    for (int mark : {0, 1})
        engine.TransformMarkedPatterns(mark, -1, dx, dy, cx, cy, 1, 0, factor, factor);
    cadDimensionUpdate = kDimensionUpdateNormal;
    cadTransformMode = mode;
}

// The inserts of the symbol-line blocks the transformation scaled keep their size.
void ScaleListedBlockInserts(tDrawingDocument& engine, const UI_LIST& scaled, double factor) {
    cadForEachInsert(engine, [&](std::uint8_t* e) {
        // The block's contents were already multiplied by factor, so dividing the insert's scale
        // cancels it: with factor 0.5 an insert scale of 1 becomes 2, and 0.5 * 2 leaves the drawn
        // size as it was.
        if (!cadLineSymbolListHas(&scaled, cadGet<std::int16_t>(e, InsertLayout::kBlockKey)))
            return;
        cadPut(e, InsertLayout::kScaleX, cadGet<double>(e, InsertLayout::kScaleX) / factor);
        cadPut(e, InsertLayout::kScaleY, cadGet<double>(e, InsertLayout::kScaleY) / factor);
    });
}

}  // namespace

void cadRefreshPaper(tDrawingDocument& engine) {
    tCadView* window = cadViewOf(engine);
    if (window == nullptr)
        return;
    double paper[4];
    for (int i = 0; i < 4; ++i)
        paper[i] = cadGet<double>(Defaults(engine), D::kPaper + 8 * i);
    window->SetViewDirty();
    window->GetVPort()->FitPaper(paper);
    window->Refresh();
}

// Replaces the stored extents with the table row of the stored size index, then turns them if
// needed, since the rows are all landscape. It works on any defaults record, including the copy
// used for the drag preview.
void cadSetPaperSize(std::uint8_t* dd) {
    const int index = ClampPaperIndex(cadGet<std::int16_t>(dd, D::kPaperSize));
    for (int i = 0; i < 4; ++i)
        cadPut(dd, D::kPaper + 8 * i, cadPaperSizeTable[index][i]);
    cadOrientPaper(dd);
}

void cadOrientPaper(std::uint8_t* dd) {
    double p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = cadGet<double>(dd, D::kPaper + 8 * i);
    const double w = std::fabs(p[2] - p[0]), h = std::fabs(p[3] - p[1]);
    const bool portrait = cadGet<std::int16_t>(dd, kPortrait) != 0;
    // Swapping x with y in both corners turns the sheet: {-5940, -4200, 5940, 4200} becomes
    // {-4200, -5940, 4200, 5940}. A sheet that already fits the orientation, or a square one, is
    // left alone, so calling this twice does no harm.
    if ((portrait && h < w) || (!portrait && h > w)) {
        std::swap(p[0], p[1]);
        std::swap(p[2], p[3]);
    }
    for (int i = 0; i < 4; ++i)
        cadPut(dd, D::kPaper + 8 * i, p[i]);
}

// Returns 0 when the drawing was rescaled, 1 when only the scale was altered without resizing, and
// -1 when the request was refused or a prompt was ended. A scale of 0 means ask for index, scale
// and centre, and paperIndex is then ignored; any other scale is taken with the drawing origin as
// centre.
int cadRescale(tCadEngine& engine, int paperIndex, double scale) {
    engine.SetDataDirty(true);
    if (FileblocksLoaded(engine)) {
        cadErrorBox("Can't rescale with fileblocks loaded. Rubout everything, then reload key");
        return -1;
    }
    std::uint8_t* dd = Defaults(engine);
    const double oldScale = cadGet<double>(dd, D::kScale);
    double cx = 0, cy = 0;
    bool centreGiven = true;
    if (scale == 0) {
        tMacroPrompts& prompts = engine.Commands().Prompts();
        std::int16_t index = cadGet<std::int16_t>(dd, D::kPaperSize);
        if (prompts.AskShort("Enter paper size index", index) != 0)
            return -1;
        scale = oldScale;
        if (prompts.AskDouble("Enter scale 10 for 1:10, .1 for 10:1 etc ", scale) != 0)
            return -1;
        paperIndex = index;
        centreGiven = false;
    }
    // A scale of 0 or less has no paper size and would turn the drawing over.
    if (!(scale > 0) || !std::isfinite(scale) || !(oldScale > 0)) {
        // The test is written as !(scale > 0) so that NaN lands here too. The old scale must be
        // positive as well, because it is a divisor below.
        cadErrorBox("Invalid drawing scale %g", scale);
        return -1;
    }
    // The last row of the paper table is no paper size: an index past the
    // named sizes would give the drawing a paper of no meaning.
    if (ClampPaperIndex(paperIndex) == kPaperSizeCount - 1) {
        cadErrorBox("Invalid paper size index %d", paperIndex);
        return -1;
    }
    cadPut<std::int16_t>(dd, D::kPaperSize, static_cast<std::int16_t>(ClampPaperIndex(paperIndex)));
    cadPut(dd, D::kScale, scale);
    if (!centreGiven) {
        // The new paper, at the new scale, follows the cursor.
        std::vector<std::uint8_t> newPaper(dd, dd + cadRecordLength(dd));
        // The new extents go into a copy, so ending the point prompt leaves the stored paper
        // extents untouched.
        cadSetPaperSize(newPaper.data());
        // The objects are still in units of the old scale, so the new sheet is stretched by scale
        // / oldScale. Going from 10 to 20 with paper row 10 gives a rectangle 47560 * 2500 * 2 =
        // 237800000 units wide.
        BeginPaperDrag(engine, newPaper.data(), kPaperToDrawing * scale / oldScale);
        const int centre = cadAskDrawingPoint(
            engine, "Enter center point of new scale (ESC to alter scale without resizing)", cx, cy);
        cadEndDrag();
        if (centre != 0) {
            // No centre was given: the new scale stays stored, but the origin is not shifted and
            // the drawing is not transformed.
            cadScaleAllInserts(engine, scale / oldScale);
            return 1;
        }
    }
    // Objects shrink as the scale number grows: from 10 to 20, q is 0.5. The centre is multiplied
    // by q for the origin shift because the new scale is already stored.
    const double q = oldScale / scale;
    ShiftOrigin(engine, cx * q, cy * q);
    cadSetPaperSize(dd);
    cadSaveZoom(engine);
    cadSetWaitCursor(true);
    engine.ClearUndo();
    UI_LIST scaled;
    // The transformation notes in this list the keys of the blocks it scales. The list is a local,
    // so the engine must let go of it before the function returns, and it must be full before the
    // inserts are corrected.
    engine.SetScaledKeys(&scaled);
    TransformDrawing(engine, cx, cy, q, -cx, -cy);
    engine.SetScaledKeys(nullptr);
    ScaleListedBlockInserts(engine, scaled, q);
    cadScaleConstructionGeometry(engine, cx, cy, q);
    cadScaleAllInserts(engine, 1 / q);
    cadRefreshPaper(engine);
    cadSetWaitCursor(false);
    return 0;
}

int cadCenterPaper(tDrawingDocument& engine) {
    if (tCadView* window = cadViewOf(engine)) {
        double cx, cy;
        window->GetVPort()->GetViewCentre(cx, cy);
        // The angle lock is released and the cursor put in the middle of the view before the drag
        // begins, because the rectangle takes its first position from the cursor.
        window->Cursor().Set16(CursorLayout::kAngleLock, 0);
        window->SetCursorPosition(cx, cy);
    }
    BeginPaperDrag(engine, Defaults(engine), kPaperToDrawing);
    double x = 0, y = 0;
    const int centre = cadAskDrawingPoint(engine, "Enter new paper center", x, y);
    cadEndDrag();
    if (centre != 0)
        return -1;
    cadCenterPaperAt(engine, x, y);
    return 0;
}

// A pure move with factor 1: for the point (1000, 500) the objects move by (-1000, -500) while the
// origin takes up the same distance, which keeps their world positions. Earlier undo steps are
// dropped.
void cadCenterPaperAt(tDrawingDocument& engine, double x, double y) {
    ShiftOrigin(engine, x, y);
    cadSaveZoom(engine);
    cadSetWaitCursor(true);
    engine.ClearUndo();
    TransformDrawing(engine, 0, 0, 1, -x, -y);
    cadScaleConstructionGeometry(engine, x, y, 1);
    cadRefreshPaper(engine);
    cadSetWaitCursor(false);
    engine.SetDataDirty(true);
}

// Returns the mode that was in force before the question, not the new one. Answering no switches
// iso mode off, even if it was on.
int cadIsoDraw(tCadEngine& engine) {
    std::uint8_t* dd = Defaults(engine);
    const int before = cadGet<std::int16_t>(dd, kIsoMode);
    const bool on = engine.Commands().Prompts().Confirm("Would you like to draw in iso mode ?");
    cadPut<std::int16_t>(dd, kIsoMode, on ? 1 : 0);
    tCursor cursor(engine.GetPrototype(kRecCursor));
    if (on) {
        const double angle = -90;
        cursor.Set16(CursorLayout::kAngleLock, 1);
        cursor.Set16(CursorLayout::kArcLock, 0);
        cadPut(cursor.Record(), CursorLayout::kLockedAngle, angle);
        // The cosine and sine are stored beside the locked angle and must change with it; for -90
        // degrees they are about 0 and -1.
        cadPut(cursor.Record(), CursorLayout::kLockCos, std::cos(angle / kDegrees));
        cadPut(cursor.Record(), CursorLayout::kLockSin, std::sin(angle / kDegrees));
    } else {
        cursor.Set16(CursorLayout::kAngleLock, 0);
    }
    cadShowLockStatus(engine);
    engine.SetDataDirty(true);
    return before;
}

// The zero scale makes cadRescale ask for its values.
std::int32_t cadNewScaleCommand(tCadEngine& engine) {
    const int result = cadRescale(engine, 0, 0);
    if (tCadView* window = cadViewOf(engine))
        window->SetViewDirty();
    return result;
}

std::int32_t cadCenterPaperCommand(tDrawingDocument& engine) {
    return cadCenterPaper(engine);
}

std::int32_t cadIsoDrawCommand(tCadEngine& engine) {
    return cadIsoDraw(engine);
}
