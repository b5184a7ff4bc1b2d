/*
 * Registers the road frame's command texts in the string table under their command ids, which must
 * match those its menus and toolbars use.
 */
#include "shell/road_frame_texts.h"

#include "platform/ui/string_table.h"

namespace {

struct tRoadFrameText {
    UINT id;
    const char* text;
};

// By the MFC convention the part before the line break is the status bar prompt and the part after
// it the tooltip.
constexpr tRoadFrameText kRoadFrameTexts[] = {
    {32779, "Redraw\nRedraw"},
    {32780, "Zoom window\nZoom"},
    {32796, "Scale display\nScale"},
    {32781, "Insert point\nInsert"},
    {32782, "Edit point\nEdit"},
    {32783, "Delete point\nDelete"},
    {32795, "Move point\nMove"},
    {32784, "Toggle grid display\nGrid"},
    {32772, "Toggle ground line display\nGround Lines"},
    {32774, "Swap carriageways\nSwap"},
    {41040, "Print the Vazuv Window"},
};

}  // namespace

void RegisterRoadFrameTexts() {
    for (const tRoadFrameText& entry : kRoadFrameTexts)
        AfxRegisterString(entry.id, entry.text);
}
