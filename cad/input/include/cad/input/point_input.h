#pragma once
// Point input of one CAD window: every command that needs a location asks
// GetPoint, which takes it from typed-ahead text, else from the user (a
// click, with the object snap of the cursor's snap letter); the line
// commands LINE and PTLINE built on it; and the key verbs that end a wait.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/ui/ui_defs.h"

class tCadView;
class tDrawingDocument;

// The points a running compiled macro supplies; its run time implements this
// beside the operands of the other prompts.
class CAD_EXPORT tCompiledPoints {
public:
    virtual ~tCompiledPoints() = default;
    static constexpr int kCodePoint = 295, kCodeNoMorePoints = 304, kCodeAskUser = 307;
    // Flags of a point: also move the cursor there, relative to the cursor, the last point.
    static constexpr int kMoveCursor = 1, kRelative = 2, kLastPoint = 4;
    // Reads the next code: kCodePoint with the flags and the two values (world
    // units) filled, kCodeNoMorePoints, or any other code, which is stepped
    // back over so that the user is asked.
    virtual int ReadMacroPoint(int& flags, double& x, double& y) = 0;
};

// Reads the two numbers of a typed-ahead point at p ("x,y]") as two typed
// answers of the document's prompts, so each may be an expression naming
// macro variables; a number not given keeps the value x or y holds. True
// with p past the closing bracket and the blanks behind it; false, p left
// where the numbers were wanted, when the brackets hold none.
CAD_EXPORT bool cadReadTypedPointNumbers(tDrawingDocument& document, const char*& p, double& x, double& y);

// Ends the point wait with a point (the window's left-button-up).
CAD_EXPORT void cadAcceptPoint();

class CAD_EXPORT tInputEngine {
public:
    explicit tInputEngine(tCadView& window) : m_window(window) {}

    // 0 a point was delivered; 1 input ended (escape, end marker, nesting,
    // closed window); -1 a pick mode was set and the wait ended without a
    // point (the cursor moved when cadPointInput().endedOnMove is set).
    int GetPoint(const char* prompt, double& x, double& y);
    int GetPointMode(const char* prompt, double& x, double& y, int mode);
    // -1 when typed-ahead text holds no point here; else as GetPoint.
    int ReadTypedPoint(double& x, double& y);
    // -1 when the running compiled macro gives no point here; 1 when it has no
    // more points; else 0, or 4 for its last point.
    int GetMacroPoint(double& x, double& y);
    int PickPoint(const char* prompt, double& x, double& y);
    bool CancelInput();
    // This window became the current view: a wait or drag of another window
    // (or of none) is cancelled there, with the snap state it kept.
    void OnViewChange();
    // The command line the host's frame is about to run (set by the host
    // before it runs a menu, toolbar or key command; cleared by each wait).
    void SetPendingCommand(const char* text);
    const std::string& GetPendingCommand() const { return m_pendingCommand; }
    // A command message for the host's frame during a wait: a pending command
    // not beginning with '#' ends the running command (1); others run inside it (0).
    int FilterPromptMessage(const MSG& message);
    void SetLastPoint(double x, double y);
    // The cursor becomes the current and the last point, and the pointer goes there.
    void JumpToCursor();
    // Puts the system pointer on a drawing point of the window.
    void MoveMousePointer(double x, double y);
    // True while a wait of this window's point input is in progress.
    bool InPointInput() const { return m_inPointInput; }
    // The snap of the cursor's snap letter applied to the current point;
    // false when the letter's snap found nothing.
    bool ApplySnap();

    // The line command: chained (LINE) or single lines (PTLINE); the number added.
    int DrawLines(bool chained);
    // Adds a line with the current line defaults and draws it.
    void AddLine(double x1, double y1, double x2, double y2);

    // Shows the cursor of the snap letter, or of the handle cursor while
    // handles follow the cursor; nothing while the wait cursor is on.
    void UpdateCursorShape();
    // The name of the cursor the snap letter or the handle under the cursor asks for.
    const char* CursorShapeName();
    // A cursor that overrides every shape (null: none).
    void SetCustomCursor(HCURSOR cursor) { m_customCursor = cursor; }

    // Key verbs.
    int Escape();
    int Done();
    int EnterPoint();
    // Moves the cursor by (dx, dy) drawing units from the last point and enters it as ENTERPT does.
    int EnterPointAt(double dx, double dy);
    // Gives the keyboard focus to the status window the host handed over.
    int FocusResponse();

private:
    // True when a result of GetPoint came with a point (a typed point marked last gives 1).
    bool PointDelivered(int result) const;
    // A world point (relative: an offset from the cursor) made a drawing point.
    void ToDrawingPoint(double& x, double& y, bool relative) const;

    tCadView& m_window;
    bool m_typedPointRead = false;
    bool m_inPointInput = false;
    std::string m_pendingCommand;
    HCURSOR m_customCursor = nullptr;
};
