// The status line of long operations: a stack of at most five texts shown on
// the CAD window's help line, the wait cursor of a long operation, and the
// progress bar.

#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "paced_pump.h"

namespace {

constexpr std::size_t kMostTexts = 5;
constexpr std::size_t kLongestText = 80;

std::vector<std::string> gTexts;
bool gLongOperation = false;
bool gWaitCursorShown = false;
// The help line takes every change at once; painting a text taken down waits
// for the pacer, as short operations one after another would otherwise paint
// at their end as well as their start. Within this it still looks at once.
tPacedPump gStatusPump{30};

void Push(const char* text) {
    if (text != nullptr && gTexts.size() < kMostTexts)
        gTexts.emplace_back(std::string(text).substr(0, kLongestText));
}

std::string Top() {
    return gTexts.empty() ? std::string() : gTexts.back();
}

void Show(CCadWindow& cad) {
    // The help line runs the waiting messages before it paints, and one of
    // them may change the texts: it is given a copy, then what is on top now.
    const std::string text = Top();
    cad.gsSetHelpText(text.c_str());
    if (const std::string now = Top(); now != text)
        cad.gsSetHelpText(now.c_str());
    const bool shown = !gTexts.empty();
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
    // A text put up is painted at once; taking one down waits for the pacer.
    if (text != nullptr && (kind == 1 || kind == 3 || kind == 4))
        gStatusPump.Restart();
    CCadWindow* cad = dbfCadWindow();
    if (cadLibrary().pumpDeferrals == 0 && gStatusPump.Due()) {
        // What waits runs before the text goes up, then the text is painted.
        if (cad != nullptr)
            Show(*cad);
        gStatusPump.Pump();
    } else if (cad != nullptr) {
        // The help line and wait cursor would run the waiting messages too.
        const tDeferredPumping paced;
        Show(*cad);
    }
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
