#include "cad/input/cursor_shapes.h"

#include <cstring>
#include <iterator>

#include "platform/ui/wnd.h"

namespace {

constexpr const char* kSnapCursors[] = {nullptr,    "freehand", "graball",  "geomint",  "grid",
                                        "intersec", "jump",     "circlein", "nearline", "perpsnap",
                                        "tansnap",  "graball",  "nearline", "circlein2"};
constexpr const char* kHandleCursors[] = {"Select",   "selmove", "selcopy",  "Selectj", "selmovej",
                                          "selcopyj", "Selnode", "OverNode", "SelNodej"};

struct tShape {
    const char* name;
    LPCSTR standard;
};
// Snap cursors are cross-hairs; handles and resizing take the matching arrows.
const tShape kShapes[] = {
    {"freehand", IDC_CROSS},  {"graball", IDC_CROSS},    {"geomint", IDC_CROSS},   {"grid", IDC_CROSS},
    {"intersec", IDC_CROSS},  {"jump", IDC_CROSS},       {"circlein", IDC_CROSS},  {"nearline", IDC_CROSS},
    {"perpsnap", IDC_CROSS},  {"tansnap", IDC_CROSS},    {"circlein2", IDC_CROSS}, {"WCrosHai", IDC_CROSS},
    {"selmove", IDC_SIZEALL}, {"selmovej", IDC_SIZEALL}, {"Handle", IDC_SIZEALL},  {"OverNode", IDC_SIZEALL},
    {"NWSE", IDC_SIZENWSE},   {"NESW", IDC_SIZENESW},    {"UpDown", IDC_SIZENS},   {"LeftRigh", IDC_SIZEWE},
    {"Rotate", IDC_HAND},     {"lefthand", IDC_HAND},    {"selcopy", IDC_UPARROW}, {"selcopyj", IDC_UPARROW},
};

}  // namespace

const char* cadSnapCursorName(int number) {
    return number >= 0 && number < static_cast<int>(std::size(kSnapCursors)) ? kSnapCursors[number] : nullptr;
}

const char* cadHandleCursorName(int index) {
    return index >= 0 && index < static_cast<int>(std::size(kHandleCursors)) ? kHandleCursors[index]
                                                                             : kHandleCursors[0];
}

HCURSOR cadCursorShape(const char* name) {
    if (name != nullptr) {
        for (const tShape& shape : kShapes) {
            if (std::strcmp(shape.name, name) == 0)
                return LoadStandardCursor(shape.standard);
        }
    }
    return LoadStandardCursor(IDC_ARROW);
}
