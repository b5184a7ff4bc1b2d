/*
 * Fills a pop-up menu from fixed tables, one for each view mode. ItemsOf picks the table and
 * BuildRoadPopupMenu appends its rows in order. A command number has a meaning only together with
 * the mode: 2029 is "Layer Details" in one table, "Ground Lines" in two and "Settings" in another,
 * so whoever handles the command must know which menu was shown.
 */
#include "road_popup_menus.h"

#include <span>

#include "platform/ui/popup_menu.h"

namespace {

struct tItem {
    const char* text;  // null: a separator
    unsigned command;
};

// Its command is never read, as the null text is tested first.
constexpr tItem kSeparator{nullptr, 0};

// Also the menu for a mode without a table of its own.
constexpr tItem kSections[] = {{"Insert Point", 2024},
                               {"Edit Point", 2025},
                               {"Delete Point", 2026},
                               {"Move Point", 2027},
                               kSeparator,
                               {"Layer Details", 2029},
                               {"Polygon Area", 2032},
                               {"Goto Chainage", 2030},
                               {"Line Intersection", 2031},
                               kSeparator,
                               {"Measure", 2042},
                               {"Move to", 2045},
                               {"Alter View limits", 2046}};
// Commands 2024 to 2027 insert, edit, delete and move here as in the sections, edges and pipes
// tables; from 2028 on the meanings part.
constexpr tItem kVertical[] = {{"Insert PI", 2024},
                               {"Edit PI", 2025},
                               {"Delete PI", 2026},
                               {"Move PI", 2027},
                               kSeparator,
                               {"Set Carriageway", 2028},
                               {"Ground Lines", 2029},
                               kSeparator,
                               {"Review Alignment", 2030},
                               {"Abridge Review", 2031},
                               {"Generate Levels", 2032},
                               {"K-Value", 2033},
                               {"Fit Curve", 2034},
                               {"Sight Distance", 2035},
                               kSeparator,
                               {"Measure", 2042},
                               {"Move to", 2045}};
// 2036 and 2047 occur only in this table. 2047 equals kLastRoadPopupCommand, so a higher number
// would need that bound raised as well.
constexpr tItem kEdges[] = {{"Insert Point", 2024},
                            {"Edit Point", 2025},
                            {"Slave Edit", 2036},
                            {"Delete Point", 2026},
                            {"Move Point", 2027},
                            {"Add Auxiliary lane", 2047},
                            kSeparator,
                            {"Settings", 2029},
                            kSeparator,
                            {"Review Control", 2030},
                            {"Generate Levels", 2032}};
// 2037 to 2041 occur only here, while 2032 is "Invert Levels" instead of the "Generate Levels" of
// the two tables above.
constexpr tItem kPipes[] = {{"Insert MH", 2024},
                            {"Edit MH", 2025},
                            {"Delete MH", 2026},
                            {"Move MH", 2027},
                            kSeparator,
                            {"Ground Lines", 2029},
                            {"Manhole Data", 2037},
                            kSeparator,
                            {"Review Alignment", 2030},
                            {"Invert Levels", 2032},
                            {"Trench Volumes", 2038},
                            kSeparator,
                            {"Auto Manholes", 2039},
                            {"Auto Lengths", 2040},
                            {"Parallel Pipes", 2041},
                            kSeparator,
                            {"Measure", 2042},
                            {"Move to", 2045}};
// The one menu without the four point commands.
constexpr tItem kOptimiser[] = {{"Move Vertically", 2043}, {"Move Horizontally", 2044}};
// The span refers to a table that lasts as long as the program, so it stays valid after the return
// and lets tables of different lengths share one loop.
std::span<const tItem> ItemsOf(int mode) {
    switch (mode) {
        case 1:
            return kVertical;
        case 2:
            return kEdges;
        case 3:
            return kPipes;
        case 4:
            return kOptimiser;
        default:
            return kSections;
    }
}

}  // namespace

bool BuildRoadPopupMenu(CMenu& menu, int mode) {
    if (!menu.CreatePopupMenu())
        return false;
    for (const tItem& item : ItemsOf(mode)) {
        if (item.text == nullptr)
            menu.AppendMenu(MF_SEPARATOR);
        else
            menu.AppendMenu(MF_STRING, item.command, item.text);
    }
    return true;
}
