/*
 * Writes the title and column captions that stand above a coordinate listing, one layout per
 * operation. Coordinate calls it once, just before the walk lists its points, so the captions have
 * to match the columns the walk prints. The axis letters come from the horizontal module values,
 * and the offset layout also depends on which offsets in the walk settings are non-zero.
 */
#include "horizontal/coordinate_headings.h"

#include <string>

#include "horizontal/alignment_commands.h"
#include "horizontal/walk_listing.h"
#include "shell/module_values.h"
#include "shell/walk_settings.h"

namespace {

// A side is headed only when its offset is not zero. With left 5 and right 0 the title ends in
// "Left    5.000", the underline carries no right offset, and one pair of coordinate columns
// follows; with both set there are two pairs.
void WriteOffsetHeading(char first, char second) {
    const WalkSettings& s = roadWalkSettings();
    const bool left = s.leftOffset != 0.0;
    const bool right = s.rightOffset != 0.0;
    // Padded to the same width as the underline below, so that the left offset stands directly
    // above the right one.
    std::string title = "  Offset Coordinates                        ";
    if (left)
        title += WalkFormat("Left  %7.3lf", s.leftOffset);
    WalkListText(title.c_str());
    if (right)
        WalkListLine("  ==================                        Right  %7.3lf", s.rightOffset);
    else
        WalkListText("  ==================                        ");
    WalkListText("");
    std::string sides;
    if (left)
        sides += "                            Left";
    // The padding serves both cases: alone it centres the word over the single pair of columns,
    // and after the left caption it carries it on to the second pair.
    if (right)
        sides += "                          Right";
    WalkListText(sides.c_str());
    // Also taken when both offsets are zero, which gives one pair of columns under an empty side
    // line.
    if (!left || !right) {
        WalkListLine("     Chainage         %c             %c", first, second);
        WalkListText("     ========         =             =");
    } else {
        WalkListLine("     Chainage         %c             %c              %c             %c", first, second,
                     first, second);
        WalkListText("     ========         =             =              =             =");
    }
}

}  // namespace

void WriteCoordinateHeading(int operation) {
    const AxisLetters axes = roadModules().horizontal.axes;
    switch (operation) {
        case kHorCoordinate:
            WalkListText("  C.L. Coordinates");
            WalkListText("  ================");
            WalkListText("");
            WalkListLine("     Chainage         %c             %c", axes.first, axes.second);
            WalkListText("     ========         =             =");
            break;
        case kHorJoinData:
            WalkListText("  C.L. Coordinates with Joins");
            WalkListText("  ===========================");
            // The letters stand much further right than in the other layouts, and no chainage
            // caption is written.
            WalkListLine("                                                     %c             %c", axes.first,
                         axes.second);
            WalkListText("                                                     =             =");
            break;
        case kHorTangentData:
            WalkListText("  C.L. Coordinates with Tangent Directions");
            WalkListText("  ========================================");
            WalkListText("");
            WalkListLine("     Chainage         %c             %c       Tangent", axes.first, axes.second);
            WalkListText("     ========         =             =       =======");
            break;
        case kHorOffsetCoords:
            WriteOffsetHeading(axes.first, axes.second);
            break;
        // Placing data, for one, ends up here: Coordinate calls this for it as well, and no
        // heading is written.
        default:
            break;
    }
}
