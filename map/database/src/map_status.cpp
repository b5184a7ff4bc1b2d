#include "map/database/map_status.h"

#include <array>
#include <string>

#include "cad/window/cad_window.h"
#include "core/utf8_text.h"
#include "map/database/map_pump_messages.h"
#include "map/database/map_state.h"

namespace {

constexpr int kMostTexts = 5;
constexpr int kMostCharacters = 80;

struct StatusStack {
    std::array<std::string, kMostTexts> texts;
    int count = 0;
    bool busy = false;
    bool waitShown = false;
};

StatusStack& Stack() {
    static StatusStack stack;
    return stack;
}

void Replace(StatusStack& s, const char* text) {
    s.count = 0;
    if (text != nullptr)
        s.texts[s.count++] = coreUtf8Prefix(text, kMostCharacters);
}

}  // namespace

void mapDispStatus(const char* text, int code) {
    StatusStack& s = Stack();
    CCadWindow* cad = mapState().cad;
    switch (code) {
        case 1:
            if (s.count < kMostTexts)
                s.texts[s.count++] = coreUtf8Prefix(text != nullptr ? text : "", kMostCharacters);
            break;
        case 2:
            if (s.count > 0)
                --s.count;
            break;
        case 3:
            Replace(s, text);
            break;
        case 4:
            Replace(s, text);
            s.busy = true;
            break;
        case 5:
            s.count = 0;
            s.busy = false;
            if (cad != nullptr)
                cad->gsSetHoldStdPrompt(false);
            break;
        default:
            break;
    }
    if (cad != nullptr) {
        cad->gsSetHelpText(s.count > 0 ? s.texts[s.count - 1].c_str() : "");
        cad->gsSetHoldStdPrompt(s.count > 0);
        if (s.busy != s.waitShown) {
            cad->gsCursorWait(s.busy);
            s.waitShown = s.busy;
        }
    }
    mapPumpMessages();
}
