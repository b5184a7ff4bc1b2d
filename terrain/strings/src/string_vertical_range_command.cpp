// The range's heights asked: the range picked, "Grade String Range" for the
// grade, the question before the heights change.

#include <cstdio>

#include "database/strings/string_records.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "string_dialog_runners.h"
#include "string_range_select.h"
#include "string_vertical_range.h"
#include "terrain_state.h"

namespace {

// Turns the dialog's integer result into the bool the reshaping expects; on non-zero the grade is
// left in the reference.
bool AskGrade(double length, double pickedZ, double otherZ, double& grade) {
    return terrainStringGradientDialog(length, pickedZ, otherZ, grade) != 0;
}

// p is the first pick and o the other end, so the text keeps the order of picking even when the
// range runs back along the string. Anything but Yes returns false, which stops the reshaping
// before a height is set.
bool Proceed(VerticalRangeMode mode, double grade, const CVertexEle& p, const CVertexEle& o) {
    char message[400];
    const char* caption = "Range interpolation.";
    if (mode == VerticalRangeMode::Taper) {
        std::snprintf(message, sizeof message,
                      "Continue with interpolation of heights for all vertices between:\n\nChainage %.3f "
                      "(elevation %.3f) and\nChainage %.3f (elevation %.3f)",
                      p.m_chainage, p.m_z, o.m_chainage, o.m_z);
    } else {
        caption = "Grade interpolation.";
        // The grade is a percentage from the first pick: 2.5 over a length of 40 puts the other
        // end 1 higher.
        std::snprintf(message, sizeof message,
                      "Continue with %.3f%% grade of heights for all vertices between:\n\nChainage %.3f "
                      "(elevation %.3f) and\nChainage %.3f (elevation %.3f)",
                      grade, p.m_chainage, p.m_z, o.m_chainage, o.m_z);
    }
    return MessageBox(terrainMainWindow(), message, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

int stringsVerticalRange(VerticalRangeMode mode) {
    StringRange range;
    const int operation = mode == VerticalRangeMode::Taper ? kRangeVerticalTaper : kRangeVerticalGrade;
    if (stringsSelectRange(operation, range, 2) == 0)
        return 0;
    // Passed as callbacks because the grade question needs the range's length and end heights,
    // known only once the string is read. The taper never calls AskGrade.
    return stringsReshapeVerticalRange(mode, range, VerticalRangeQuestions{AskGrade, Proceed});
}
