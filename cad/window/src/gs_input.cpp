// The gs calls through which another library asks the user for points,
// rectangles, polygons and answers, and steers the cursor and its snap.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "cad/base/cad_library.h"
#include "cad/base/key_polling.h"
#include "cad/base/message_boxes.h"
#include "cad/base/str_copy_n.h"
#include "cad/edit/gis_new_id.h"
#include "cad/input/cursor.h"
#include "cad/input/cursor_shapes.h"
#include "cad/input/point_input.h"
#include "cad/input/point_sets.h"
#include "cad/macro/input_flags.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/window/cad_window.h"

namespace {

// Prompts handed in are cut to the prompt line's length.
constexpr std::size_t kMaxPrompt = 199;
// Longest text of the prompt bar's text input.
constexpr int kMaxText = 999;

std::string PromptText(const char* prompt) {
    std::string text = prompt != nullptr ? prompt : "";
    if (text.size() > kMaxPrompt)
        text.resize(kMaxPrompt);
    return text;
}

// The snap letters of the API's modes 0 to 10 (0 and 1 both freehand).
constexpr char kSnapLetters[] = {'F', 'F', 'A', 'I', 'G', 'Z', 'J', 'E', 'N', 'P', 'T'};

// The points of an entry, as many as asked for (count > 0) and the vertex
// limit allow, written as world pairs; -1 when the entry was abandoned.
long HandOverPoints(tCadEngine& engine, int entered, const tPolygon& polygon, long* count, double* points) {
    if (entered != 0)
        return -1;
    long n = std::min<long>(polygon.count, cadEffectiveVertexCount());
    if (count != nullptr && *count > 0)
        n = std::min(n, *count);
    if (count != nullptr)
        *count = n;
    for (long i = 0; points != nullptr && i < n; ++i) {
        double x = polygon.x[i], y = polygon.y[i];
        engine.DrawingToWorld(x, y);
        points[2 * i] = x;
        points[2 * i + 1] = y;
    }
    return n;
}

}  // namespace

short CCadWindow::gsGetPointFromUser(const char* prompt, double* x, double* y) {
    double px = 0, py = 0;
    const int result = m_input->GetPoint(PromptText(prompt).c_str(), px, py);
    if (result == 0) {
        SetCursorPosition(px, py);
        m_input->SetLastPoint(px, py);
        m_cursor->SetAnchor(px, py);
        engine->DrawingToWorld(px, py);
        if (x != nullptr)
            *x = px;
        if (y != nullptr)
            *y = py;
    }
    ShowDoneButton(false);
    return static_cast<short>(result);
}

short CCadWindow::gsGetRectFromUser(const char* prompt, double* x1, double* y1, double* x2, double* y2) {
    double c[4] = {};
    const int result = cadGetRectangle(*engine, PromptText(prompt).c_str(), c[0], c[1], c[2], c[3]);
    if (result == 0) {
        engine->DrawingToWorld(c[0], c[1]);
        engine->DrawingToWorld(c[2], c[3]);
        double* out[4] = {x1, y1, x2, y2};
        for (int i = 0; i < 4; ++i) {
            if (out[i] != nullptr)
                *out[i] = c[i];
        }
    }
    ShowDoneButton(false);
    return static_cast<short>(result);
}

long CCadWindow::gsGetPolygonFromUser(const char* prompt, long* count, double* points) {
    tPolygon polygon;
    const int result = cadGetPolygon(*engine, PromptText(prompt).c_str(), polygon);
    return HandOverPoints(*engine, result, polygon, count, points);
}

long CCadWindow::gsGetPolylineFromUser(const char* prompt, long* count, double* points) {
    tPolygon polygon;
    const int result = cadGetPolyline(*engine, PromptText(prompt).c_str(), polygon);
    return HandOverPoints(*engine, result, polygon, count, points);
}

int CCadWindow::gsGetTextFromPromptBar(const char* prompt, char* text, long flag) {
    std::string answer = text != nullptr ? std::string(text, strnlen(text, kMaxText)) : std::string();
    const bool kept = std::exchange(m_keepPromptDefault, flag != 0);
    const int result = engine->Commands().Prompts().PromptInput(PromptText(prompt).c_str(), answer);
    m_keepPromptDefault = kept;
    // A break asked for while the text was typed is over with it.
    cadAbortFlag = 0;
    if (result == 0 && text != nullptr)
        cadStrCopyN(text, answer.c_str(), kMaxText);
    return result;
}

int CCadWindow::gsReply(const char* question) {
    const int answer = engine->Commands().Prompts().AskYesNo(question != nullptr ? question : "", 1);
    // Escape at the question is answered with its no: the break is over with
    // it, or the library's next question and redraw would take it as theirs.
    cadAbortFlag = 0;
    return answer;
}

int CCadWindow::gsSubMenu(const char* items) {
    return engine->Commands().Prompts().AskMenu(items != nullptr ? items : "");
}

int CCadWindow::gsEscapePressed() {
    return cadEscapePending();
}

short CCadWindow::gsSetSnapMode(short mode) {
    // The number shown last, not the letter set since.
    const auto previous = static_cast<short>(m_cursor->Get32(CursorLayout::kSnapCursor));
    if (mode < 0 || mode > 10) {
        cadWarningBox(m_hWnd, "gsSetSnapMode: Invalid snap mode %d", mode);
        return previous;
    }
    m_cursor->SetSnapLetter(kSnapLetters[mode]);
    return previous;
}

void CCadWindow::gsSetRubberBand(int shape) {
    if (shape >= kRubberOff && shape <= kRubberCircle)
        m_cursor->Set16(CursorLayout::kRubberShape, static_cast<std::int16_t>(shape));
}

int CCadWindow::gsSetCursor(HCURSOR icon) {
    if (m_hWnd == nullptr)
        return 1;
    if (icon == nullptr && cadLibrary().waitCount > 0)
        cadSetWaitCursor(false);
    m_input->SetCustomCursor(icon);
    m_input->UpdateCursorShape();
    return 1;
}

int CCadWindow::gsCursorFree() {
    return gsSetCursor(cadCursorShape(cadSnapCursorName(1)));
}

int CCadWindow::gsCursorSnapPoint() {
    return gsSetCursor(cadCursorShape(cadSnapCursorName(2)));
}

int CCadWindow::gsCursorSnapLine() {
    return gsSetCursor(cadCursorShape(cadSnapCursorName(8)));
}

void CCadWindow::gsCursorWait(bool on) {
    cadSetWaitCursor(on);
}

short CCadWindow::gsClearCursorFlags() {
    SetViewChangeStuff();
    return CancelInput() ? 1 : 0;
}

void CCadWindow::gsSetCursorHold(int hold) {
    const bool held = m_cursor->Get16(CursorLayout::kHold) != 0;
    if ((hold != 0) == held)
        return;
    ShowCursorCross(false);
    m_cursor->Set16(CursorLayout::kHold, held ? 0 : 1);
    ShowCursorCross(true);
}

int CCadWindow::gsSetNewId() {
    return cadGisNewId(*engine);
}
