// The status line of long operations: a stack of at most five texts shown on
// the CAD window's help line, the wait cursor of a long operation, and the
// progress bar.

#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"

namespace {

constexpr std::size_t kMostTexts = 5;
constexpr std::size_t kLongestText = 80;

std::vector<std::string> gTexts;
bool gLongOperation = false;
bool gWaitCursorShown = false;

void Push(const char* text) {
    if (text != nullptr && gTexts.size() < kMostTexts)
        gTexts.emplace_back(std::string(text).substr(0, kLongestText));
}

void Show(CCadWindow& cad) {
    const bool shown = !gTexts.empty();
    cad.gsSetHelpText(shown ? gTexts.back().c_str() : "");
    cad.gsSetHoldStdPrompt(shown);
    if (gLongOperation != gWaitCursorShown) {
        cad.gsCursorWait(gLongOperation);
        gWaitCursorShown = gLongOperation;
    }
}

}  // namespace

void dbfDispStatus(const char* text, int kind) {
    switch (kind) {
        case 1:
            Push(text);
            break;
        case 2:
            if (!gTexts.empty())
                gTexts.pop_back();
            break;
        case 3:
        case 4:
            gTexts.clear();
            Push(text);
            gLongOperation = gLongOperation || kind == 4;
            break;
        case 5:
            gTexts.clear();
            gLongOperation = false;
            break;
        default:
            break;
    }
    if (CCadWindow* cad = dbfCadWindow())
        Show(*cad);
    if (cadLibrary().pumpDeferrals == 0)
        dbfPumpMessages();
}

void dbfDispGraph(int position, int total, const char* text) {
    CCadWindow* cad = dbfCadWindow();
    if (cad == nullptr)
        return;
    if (total <= 0)
        cad->gsSetProgress(0, 0, text);
    else
        cad->gsSetProgress(position, total, text);
}
