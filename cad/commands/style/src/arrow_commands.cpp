/*
 * Draws leaders ending in an arrow and edits arrow settings. cadArrowCommand reads a tail and
 * further points, adds a line for each step, and when the points end replaces the last line with
 * an arrow, then asks for the next tail. The other two commands edit a settings block through
 * cadEditArrowSettings, which prompts under pending macro input and otherwise opens the dialog:
 * one passes the drawing's defaults, the other a copy of a single arrow's style. The cursor and
 * snap state outlive cadArrowCommand, so it resets them as it leaves.
 */
#include "cad/style/arrow_commands.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/input/point_sets.h"
#include "cad/input/tangent_snaps.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_types.h"
#include "cad/store/virtual_drawing.h"
#include "cad/style/arrow_record.h"
#include "cad/style/arrow_settings.h"
#include "cad/style/arrow_settings_dlg.h"

namespace {

using L = CursorLayout;

// The cursor's leader flag: set while the points of a leader are read (an
// ending input still leaves its point where the cursor is).
constexpr std::int32_t kLeaderFlag = L::kDeliverOnExit;
constexpr int kLeaderLineType = 1;

// 0 with a point; non-zero when the input ends.
int ReadPoint(tCadEngine& engine, tCadView* window, const char* prompt, double& x, double& y) {
    if (window != nullptr)
        return window->Input().GetPoint(prompt, x, y);
    return cadGetEntryPoint(engine, prompt, x, y);
}

// Blob wins when both bits are set, so the prompt offers B for such a record.
char KindLetter(tArrowRecord kind) {
    return kind.GetBit0() ? 'B' : kind.GetBit1() ? 'S' : 'A';
}

void AskArrowSettings(tCadEngine& engine, std::uint8_t* block) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tArrowRecord kind(block);
    std::string answer(1, KindLetter(kind));
    prompts.AskString("Enter new Arrowtype A(rrow),B(lob) or S(lash)", answer, 80);
    // Only the first non-blank character counts, in either case: "  slash" gives S. A blank answer
    // or any other letter clears both bits, which means a plain arrow.
    const std::size_t first = answer.find_first_not_of(' ');
    const char letter = first == std::string::npos
                            ? 'A'
                            : static_cast<char>(std::toupper(static_cast<unsigned char>(answer[first])));
    kind.SetBit0(letter == 'B');
    kind.SetBit1(letter == 'S');
    std::int32_t pen = cadGet<std::int32_t>(block, ArrowBlockLayout::kPen);
    prompts.AskInt("Enter new pen", pen);
    cadPut(block, ArrowBlockLayout::kPen, pen);
    float length = cadGet<float>(block, ArrowBlockLayout::kLength);
    prompts.AskFloat("Enter length", length);
    cadPut(block, ArrowBlockLayout::kLength, length);
    float width = cadGet<float>(block, ArrowBlockLayout::kWidth);
    prompts.AskFloat("Enter width", width);
    cadPut(block, ArrowBlockLayout::kWidth, width);
}

// The leader's lock-mode rule: the hold stays on only when it is on now and
// was on when the command started.
void ApplyLockRule(tCursor& cursor, bool onAtStart) {
    cursor.Set16(L::kHold, static_cast<std::int16_t>(cursor.Get16(L::kHold) != 0 && onAtStart ? 1 : 0));
}

}  // namespace

std::int32_t cadArrowCommand(tCadEngine& engine) {
    tCadView* window = cadViewOf(engine);
    tCursor cursor(engine.GetPrototype(kRecCursor));
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    tSnapState& snaps = cadSnapState();
    const HWND owner = window != nullptr ? window->HostWindow().m_hWnd : nullptr;
    // Remembered before the hold is cleared, because ApplyLockRule needs the state the command
    // began with. After the clearing, the hold can end up on only if it is switched on again
    // meanwhile.
    const bool lockAtStart = cursor.Get16(L::kHold) != 0;
    cursor.Set16(L::kHold, 0);
    // Each line of the leader starts the snaps afresh; the tangent snap stays
    // free (also at the tail) until the command ends.
    auto restartSnaps = [&snaps] {
        snaps.Restart();
        snaps.SetMode(1);
    };
    restartSnaps();
    const std::int32_t pen =
        cadGet<std::int32_t>(engine.GetDrawingState().GetRecord(kRecArrowDefaults), ArrowBlockLayout::kPen);
    std::int32_t added = 0;
    for (;;) {
        double px = cursor.X(), py = cursor.Y();
        if (ReadPoint(engine, window, "Enter arrow tail", px, py) != 0)
            break;
        snaps.SetSecondPick();
        cursor.Set16(kLeaderFlag, 1);
        // Reached only once a tail has been given, so leaving at the first prompt begins no
        // command.
        cadBeginCommand(engine);
        cursor.SetAnchor(px, py);
        cursor.SetRubberLine();
        ApplyLockRule(cursor, lockAtStart);
        // Where the last segment was appended in the current object (-1: none).
        std::ptrdiff_t segmentAt = -1;
        for (;;) {
            double x = px, y = py;
            if (ReadPoint(engine, window, "Enter next point of arrow (exit [=space bar] to enter arrow head)",
                          x, y) != 0)
                break;
            // A step no longer than the minimum adds no line. The anchor then stays put, so the
            // next line still starts at the end of the last one and leaves no gap.
            if (std::hypot(x - px, y - py) > kLeaderMinimumStep) {
                // Taken before the line is added: the current end of the object is where the new
                // record will start. An offset is kept, not a pointer, so that it still holds if
                // the object moves.
                const std::ptrdiff_t at = vd.CurrentObjectEnd() - vd.CurrentObject();
                cursor.SetRubberOff();
                double fx = cursor.AnchorX(), fy = cursor.AnchorY();
                const double pickedX = x, pickedY = y;
                // Both ends are handed over, so either may be corrected before the line is added.
                // If the snap fails, no line is added and the anchor stays for the next point.
                if (cadResolveTangentSnap(fx, fy, x, y) != 0) {
                    cadWarningBox(owner, "Tangent or Perp Snap invalid");
                } else {
                    // The cursor follows a corrected end unless a macro or typed-ahead text gives the points.
                    if (window != nullptr && !cadMacroState().InputPending() &&
                        (x != pickedX || y != pickedY)) {
                        window->SetCursorPosition(x, y);
                        window->Input().JumpToCursor();
                    }
                    // Zero means the line was added. After a failure segmentAt keeps pointing at
                    // the earlier segment, which can then still become the arrow.
                    if (cadAddLine(engine, fx, fy, x, y, pen, kLeaderLineType, 0, 0) == 0)
                        segmentAt = at;
                    cursor.SetAnchor(x, y);
                }
                cursor.SetRubberLine();
            }
            px = x;
            py = y;
            restartSnaps();
            snaps.SetSecondPick();
        }
        cursor.Set16(kLeaderFlag, 0);
        if (segmentAt >= 0) {
            std::uint8_t* object = vd.CurrentObject();
            // For example, with segmentAt 400 and a record length of 60 the object must end at
            // 460; an end at 520 means something followed the line, and it stays a line.
            std::uint8_t* line = object + segmentAt;
            // Only a segment still last in the object becomes the arrow.
            if (line < vd.CurrentObjectEnd() && cadRecordType(line) == kRecLine &&
                line + cadRecordLength(line) == vd.CurrentObjectEnd()) {
                const double x1 = cadGet<double>(line, LineLayout::kX1),
                             y1 = cadGet<double>(line, LineLayout::kY1);
                const double x2 = cadGet<double>(line, LineLayout::kX2),
                             y2 = cadGet<double>(line, LineLayout::kY2);
                // The end points were copied out above because removing the record invalidates
                // line. The arrow then runs along the removed segment, in the same direction.
                vd.RemoveElement(object, line);
                if (cadAddArrow(engine, x1, y1, x2, y2) == 0)
                    ++added;
            }
        }
        cursor.SetRubberOff();
        ApplyLockRule(cursor, lockAtStart);
        restartSnaps();
    }
    snaps.Reset();
    ApplyLockRule(cursor, lockAtStart);
    snaps.SetMode(0);
    return added;
}

void cadEditArrowSettings(tCadEngine& engine, std::uint8_t* block, int layer) {
    if (cadMacroState().InputPending()) {
        AskArrowSettings(engine, block);
    } else {
        tCadView* window = cadViewOf(engine);
        CArrowSettingsDlg dialog(engine, block, layer, cadParentWindow(window));
        dialog.DoModal();
        if (window != nullptr)
            window->HostWindow().SetFocus();
    }
    cadMarkDataChanged(engine);
}

std::int32_t cadArrowDefaultsCommand(tCadEngine& engine) {
    cadEditArrowSettings(engine, engine.GetDrawingState().GetRecord(kRecArrowDefaults),
                         engine.GetLayerTable().GetCurrentLayer());
    return 0;
}

void cadEditArrow(tCadEngine& engine, std::uint8_t* object, std::uint8_t* element) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // The settings work on a copy of the arrow's style, because a pointer into the element could
    // be stale by the time the dialog writes.
    std::array<std::uint8_t, kArrowDefaultsLength> block{};
    std::memcpy(block.data(), element + ArrowLayout::kStyle, block.size());
    engine.DrawElement(element, true);
    // The dialog walks the drawing (it counts the selected arrows), which can
    // swap the arrow's drawing out: keep where it lies.
    const tElementPick where = cadPickOf(engine, object, element);
    cadEditArrowSettings(engine, block.data(), tPatternHeader(object).GetLayer());
    // object and element are found again from the saved pick. If that fails, or another kind of
    // element lies there, the edited style is dropped rather than written over foreign bytes.
    if (!cadLoadPick(engine, where, object, element) || cadRecordType(element) != kRecArrow)
        return;
    std::memcpy(element + ArrowLayout::kStyle, block.data(), block.size());
    if (!where.inCurrentObject) {
        vd.SetChanged(true);
        vd.SetTouched(true);
    }
    engine.DrawElement(element);
    if (tCadView* window = cadViewOf(engine)) {
        window->SetViewDirty();
        window->Refresh();
    }
}
