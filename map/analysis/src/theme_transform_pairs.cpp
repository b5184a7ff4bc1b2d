/*
 * Common point pairs reach the fit by one of two ways: read back from the job defaults, or picked
 * in turn in the CAD window. Both feed helmertAddCommonPoint with weight 1 and stop at the first
 * pair it refuses. Saving reads the pairs back out of the transformation itself, so it works the
 * same whichever way they came. The count and the numbered keys share one section, and the count
 * decides how many keys a later run reads.
 */
#include "theme_transform_pairs.h"

#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/helmert.h"
#include "core/string_functions.h"
#include "map/database/map_messages.h"

namespace {

constexpr const char* kSection = "MAP Transform";
constexpr const char* kCancelled = "Transformation cancelled";
constexpr int kFewestPairs = 3;
// Pairs are picked by hand: a saved count beyond this is a damaged file, not
// a loop of that many reads and solutions.
constexpr int kMostSavedPairs = 10000;

std::string PairKey(int number) {
    return "Point" + std::to_string(number);
}

bool Refused() {
    mapError("Unable to add point to transformation");
    return false;
}

bool Cancelled() {
    mapError(kCancelled);
    return false;
}

// 0 with the point; non-zero for Escape. The window takes the focus first,
// as the pick may follow a dialog.
bool Pick(CCadWindow& cad, const char* format, int number, double& x, double& y) {
    char prompt[200];
    std::snprintf(prompt, sizeof prompt, format, number);
    cad.SetFocus();
    // The window's zero for a picked point becomes true here, so callers read Escape as false.
    return cad.gsGetPointFromUser(prompt, &x, &y) == 0;
}

}  // namespace

int mapSavedTransformPairCount() {
    return coreGetJobDefaultInt(kSection, "Points", 0);
}

bool mapAddSavedTransformPairs(void* helmert, int count) {
    if (count > kMostSavedPairs) {
        char text[200];
        std::snprintf(text, sizeof text, "The project's saved points are damaged (%d pairs)\n%s", count,
                      kCancelled);
        mapError(text);
        return false;
    }
    // Keys count from 1, as PairKey does when saving: a count of 3 reads Point1, Point2 and
    // Point3. A refusal midway leaves the earlier pairs in the transformation.
    for (int i = 1; i <= count; ++i) {
        char line[512];
        coreGetJobDefault(kSection, PairKey(i).c_str(), "0,0,0,0", line, sizeof line);
        double v[4];
        for (int field = 0; field < 4; ++field)
            v[field] = coreGetFieldDouble(line, 0.0, field + 1, ',');
        if (helmertAddCommonPoint(helmert, v[0], v[1], v[2], v[3], 1) == 0)
            return Refused();
    }
    return true;
}

bool mapPickTransformPairs(CCadWindow& cad, void* helmert) {
    double oldX = 0, oldY = 0;
    if (!Pick(cad, "Indicate point %d in old system (Escape to cancel)", 1, oldX, oldY))
        return Cancelled();
    for (int pairs = 1;; ++pairs) {
        double newX = 0, newY = 0;
        // Escape here cancels even after three complete pairs, as an old point without its partner
        // is left over.
        if (!Pick(cad, "Indicate the corresponding point %d in new system", pairs, newX, newY))
            return Cancelled();
        if (helmertAddCommonPoint(helmert, oldX, oldY, newX, newY, 1) == 0)
            return Refused();
        // The pair just added counts: after the third, pairs is 3 and Escape at old point 4 ends
        // the picking with success. Otherwise that point stays in oldX and oldY for the next
        // round.
        const bool enough = pairs >= kFewestPairs;
        if (!Pick(cad,
                  enough ? "Indicate point %d in old system (Escape to end)"
                         : "Indicate point %d in old system (Escape to cancel)",
                  pairs + 1, oldX, oldY)) {
            if (!enough)
                return Cancelled();
            cad.gsSetPrompt("");
            return true;
        }
    }
}

void mapSaveTransformPairs(void* helmert) {
    const int count = helmertGetPointCount(helmert);
    coreSetJobDefaultInt(kSection, "Points", count);
    for (int i = 0; i < count; ++i) {
        double oldX = 0, oldY = 0, newX = 0, newY = 0;
        helmertGetCommonPoint(helmert, i, oldX, oldY, newX, newY);
        char line[2048];  // room for four of the widest doubles %lf writes
        // Six decimals are kept, so 1234.56789012 comes back as 1234.567890 in the next run.
        std::snprintf(line, sizeof line, "%lf,%lf,%lf,%lf", oldX, oldY, newX, newY);
        coreSetJobDefault(kSection, PairKey(i + 1).c_str(), line);
    }
}
