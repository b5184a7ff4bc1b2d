#include "database/points/surfaces.h"

#include <cstdio>

#include "core/messages.h"
#include "database/points/site_display.h"
#include "database/points/survey_coord.h"
#include "platform/ui/message_box.h"
#include "point_changes.h"
#include "point_database_state.h"

namespace {

constexpr std::uint8_t kActive = 0x01;
constexpr std::uint8_t kShown = 0x02;

// The open database's status byte of surface s (1..128), kept in its header.
unsigned char Status(unsigned s) {
    return dbfDbaseState().header.surfaces[s - 1];
}

void SetStatus(unsigned s, std::uint8_t status) {
    dbfDbaseState().header.surfaces[s - 1] = status;
    dbfNotePointsChanged();
}

bool InRange(unsigned s) {
    return s >= 1 && s <= kHighestSurface;
}

unsigned LowByte(unsigned short word) {
    return word & 0xFFu;
}

// Whether the surface of the word's low byte is active: here, where the
// check a pass makes of every point inlines it, as the library's own calls
// between its exported functions do not.
bool Active(unsigned short word) {
    const unsigned s = LowByte(word);
    return InRange(s) && (Status(s) & kActive) != 0;
}

}  // namespace

int dbfGetSurfaceStatus(unsigned short s, char mask) {
    if (!InRange(s))
        return 0;
    return Status(s) & static_cast<std::uint8_t>(mask);
}

void dbfSetSurfaceStatus(unsigned short s, char status, int refresh) {
    if (!InRange(s))
        return;
    SetStatus(s, static_cast<std::uint8_t>(status));
    if (refresh)
        dbfUpdateSurfaceKey();
}

int dbfActiveSurface(unsigned short s) {
    return Active(s) ? 1 : 0;
}

int dbfValidSurface(unsigned short s) {
    if (s == 0 || s > kHighestSurface) {
        ErrorMessage("Invalid layer specified");
        return 0;
    }
    if (dbfActiveSurface(s))
        return 1;
    char text[128];
    std::snprintf(text, sizeof text, "%s is not currently active.\nDo you want to activate it ?",
                  dbfSurfaceName(s));
    if (MessageBox(nullptr, text, "Activate", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    dbfSetSurfaceStatus(s, kActive | kShown, 1);
    return 1;
}

unsigned short dbfStripSurfFlags(unsigned short word, unsigned short* flags) {
    if (flags)
        *flags = word & 0xE000;
    const unsigned surface = LowByte(word);
    return static_cast<unsigned short>(surface > kHighestSurface ? kHighestSurface : surface);
}

int dbfCheckSurface(unsigned short pointWord, unsigned short selection) {
    if (selection & kAllSurfaces)
        return Active(pointWord) ? 1 : 0;
    if (pointWord & kAllSurfaces)
        return Active(selection) ? 1 : 0;
    return LowByte(pointWord) == LowByte(selection) && Active(pointWord);
}

int dbfCheckSurfaceFlag(unsigned short s1, unsigned short s2, char mask) {
    return LowByte(s1) == LowByte(s2) && dbfGetSurfaceStatus(LowByte(s1), mask) ? 1 : 0;
}

void dbfSelectAllSurfaces() {
    for (unsigned s = 1; s <= kHighestSurface; ++s)
        SetStatus(s, kActive | kShown);
    dbfUpdateSurfaceKey();
}

int dbfPureSurface(SURVCOORD* rec) {
    return static_cast<int>(LowByte(rec->surface));
}
