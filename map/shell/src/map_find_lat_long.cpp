/*
 * Moves the view to a typed position: the prompt bar's text is read as two numbers, projected with
 * the value of projGetLO and, if the result is finite, handed to gsPan. An answer that is refused
 * or cannot be converted leaves the view where it was.
 */
#include "map/shell/map_find_lat_long.h"

#include <cmath>
#include <cstdio>

#include "cad/window/cad_window.h"
#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "platform/proj/projection.h"

namespace {

constexpr std::size_t kMaxTyped = 255;

}  // namespace

void mapFindByLatLong() {
    CCadWindow* cad = mapState().cad;
    if (cad == nullptr)
        return;
    char text[1000] = "0 0";
    if (cad->gsGetTextFromPromptBar("Enter Latitude (E) and Longitude (N) as DD.DDD separated by a space",
                                    text, 0) != 0)
        return;
    cad->gsSetPrompt("");
    text[kMaxTyped] = '\0';
    double first = 0, second = 0;
    // Both numbers are needed: "12.5" gives 1 and is refused, "12.5 28 x" gives 2 and its tail is
    // ignored.
    if (std::sscanf(text, "%lf %lf", &first, &second) != 2) {
        mapError("Two coordinate values were required but not found");
        return;
    }
    double x = 0, y = 0;
    projLatLongToLO(first, second, projGetLO(nullptr), x, y, nullptr);
    // A place the projection cannot convert would leave the view at no place.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        mapError("The position cannot be converted into the project's coordinates");
        return;
    }
    cad->gsPan(x, y);
}
