// The functions that act on one pick at a time: a PI inserted at the pick,
// or the PI nearest to it deleted or edited.

#include "cad/window/cad_window.h"
#include "horizontal/graphical_edit.h"
#include "horizontal/graphical_snap.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"

namespace {

constexpr const char* kInsertPrompt = "Indicate position for new PI";
constexpr const char* kDeletePrompt = "Indicate PI to delete";
constexpr const char* kEditPrompt = "Indicate PI to edit";

// Delete and edit differ only in what is done to the PI picked.
void NearestPIHook(CCadWindow& cad, short code, double y, double x, const char* prompt,
                   void (*act)(CHorAlignment&, int row)) {
    // A null current alignment or a row of 0 leaves the pick without effect, while the function
    // stays hooked for the next one.
    switch (code) {
        case kCodeStart:
            TakeOverSnap(cad);
            cad.gsCursorSnapPoint();
            cad.gsSetPrompt(prompt);
            break;
        case kCodePoint:
            if (CHorAlignment* current = horState().current)
                if (const int row = current->FindNearestPI({y, x}, 0); row > 0)
                    act(*current, row);
            // Set again after each pick, since act may have put up a prompt of its own and the
            // function goes on until it is ended.
            cad.gsSetPrompt(prompt);
            break;
        case kCodeRightDown:
            // Nothing is restored here: the user's snap and the cursor are given back under
            // kCodeEnd.
            cad.EndFunc();
            break;
        case kCodeEnd:
        case kCodeSuspend:
            EndGraphicalFunction(cad);
            break;
        case kCodeResume:
            cad.gsCursorSnapPoint();
            cad.gsSetPrompt(prompt);
            break;
        default:
            break;
    }
}

}  // namespace

void GraphicalInsertHook(CCadWindow* cad, short code, double y, double x) {
    switch (code) {
        case kCodeStart:
        case kCodeResume:
            // Suspending gave the user's snap back, so a resume has to take it over again just as
            // a start does. It must come before the next call, which may read the snap saved here.
            TakeOverSnap(*cad);
            PointSnapCursorOrUserSnap(*cad);
            cad->gsSetPrompt(kInsertPrompt);
            break;
        case kCodePoint:
            // Changes this function's own copies of y and x, so the PI below goes in at the survey
            // point when one is found, else at the pick itself.
            SnapToSurveyPoint(*cad, y, x);
            if (CHorAlignment* current = horState().current)
                current->InsertPIAt({y, x});
            cad->gsSetPrompt(kInsertPrompt);
            break;
        case kCodeRightDown:
            cad->EndFunc();
            break;
        case kCodeEnd:
        case kCodeSuspend:
            EndGraphicalFunction(*cad);
            break;
        default:
            break;
    }
}

void GraphicalDeleteHook(CCadWindow* cad, short code, double y, double x) {
    // The lambda captures nothing, which lets it pass as the plain function pointer act; the row
    // it gets is above 0.
    NearestPIHook(*cad, code, y, x, kDeletePrompt, [](CHorAlignment& a, int row) { a.DeletePI(row); });
}

void GraphicalEditHook(CCadWindow* cad, short code, double y, double x) {
    NearestPIHook(*cad, code, y, x, kEditPrompt, [](CHorAlignment& a, int row) { a.EditPiFromDrawing(row); });
}
