// The browser's tool bar: its resource of twenty places of 16 by 15 pixels
// (the selection commands, a separator, then the record commands; each
// picture a few pen strokes) and which buttons the browser sets itself.

#include "theme_grid_tool_bar.h"

#include <array>

#include "map/records/record_tool_pictures.h"
#include "map/records/theme_grid_dlg.h"

namespace {

using D = CThemeGridDlg;
using Strokes = std::vector<std::vector<CPoint>>;

// Holds the tool bar's texts and pictures and sets which buttons can be pressed. The two tables
// are joined by command ID and not by position: their orders differ, and the separator has no
// text. mapThemeGridToolBar wraps both into the one resource that OnInitDialog uses to make the
// bar, and EnableToolBar works on the finished bar, so it does nothing before then. A new command
// needs an entry in both tables, and one in the lists of EnableToolBar if the browser is to set
// its button.
constexpr DlgCommandText kTexts[] = {
    {D::kPrintSelected, "Print Selected Records"},
    {D::kSelectByPolygon, "Select by Polygon"},
    {D::kSelectByCircle, "Select by Circle"},
    {D::kSelectBySQL, "Select by SQL"},
    {D::kSelectByPicking, "Select by picking on Screen"},
    {D::kInvertSelection, "Invert Selection"},
    {D::kShowOnlySelected, "Show only selected"},
    {D::kEditRecord, "Edit Record"},
    {D::kSelectFields, "Select Fields to display"},
    {D::kCopyToNewTheme, "Make a new theme from Selection"},
    {D::kReplaceFields, "Replace field values of selected records"},
    {D::kClearSelection, "Clear Selection"},
    {D::kAutoReplace, "Auto Replace Area etc. field values of selected records"},
    {D::kZoomSelected, "Zoom Selected"},
    {D::kCoordUpdate, "Update Coordinates, Reference point"},
    {D::kDeleteRecords, "Delete selected records"},
    {D::kAddRecords, "Add New Records"},
    {D::kSummarise, "Summarise numeric fields in selection"},
    {D::kSelectSortField, "Select sort field"},
};

// Each picture is a list of strokes, each stroke a line through its points, with x from 0 to 15
// and y from 0 to 14. A stroke closes only by repeating its first point, as the polygon's does
// with 2, 12. The entry with ID 0 in tenth place is the separator. The array's size is fixed: a
// twenty-first entry does not compile, while a missing one leaves an empty entry with ID 0 at the
// end.
const std::array<DlgToolBarButton, 20> kButtons = {{
    {D::kSelectByPolygon, Strokes{{{2, 12}, {4, 3}, {10, 1}, {14, 7}, {9, 13}, {2, 12}}}},
    {D::kSelectByCircle,
     Strokes{{{5, 1}, {10, 1}, {14, 5}, {14, 9}, {10, 13}, {5, 13}, {1, 9}, {1, 5}, {5, 1}}, {{7, 6}, {8, 7}}}},
    {D::kSelectBySQL,
     Strokes{{{1, 2}, {14, 2}, {14, 12}, {1, 12}, {1, 2}}, {{1, 5}, {14, 5}}, {{1, 8}, {14, 8}}, {{6, 2}, {6, 12}}}},
    {D::kSelectByPicking, Strokes{{{3, 1}, {3, 12}, {6, 9}, {9, 14}, {11, 13}, {8, 8}, {12, 8}, {3, 1}}}},
    {D::kInvertSelection, Strokes{{{1, 7}, {7, 1}, {7, 13}, {1, 7}}, {{9, 1}, {14, 7}, {9, 13}}}},
    {D::kShowOnlySelected, Strokes{{{1, 2}, {14, 2}, {9, 8}, {9, 13}, {6, 13}, {6, 8}, {1, 2}}}},
    {D::kZoomSelected, Strokes{{{2, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 2}}, {{8, 8}, {14, 14}}, {{5, 3}, {5, 7}}, {{3, 5}, {7, 5}}}},
    {D::kClearSelection, Strokes{{{2, 2}, {13, 12}}, {{13, 2}, {2, 12}}}},
    {D::kSelectSortField, Strokes{{{3, 1}, {3, 13}}, {{1, 11}, {3, 13}, {5, 11}}, {{7, 2}, {14, 2}}, {{7, 6}, {12, 6}}, {{7, 10}, {10, 10}}}},
    {0, {}},
    {D::kEditRecord, dlgEditRecordPicture()},
    {D::kSelectFields, dlgSelectFieldsPicture()},
    {D::kPrintSelected, dlgPrintPicture()},
    {D::kSummarise, Strokes{{{12, 2}, {3, 2}, {8, 7}, {3, 12}, {12, 12}}}},
    {D::kReplaceFields, Strokes{{{1, 10}, {3, 3}, {5, 10}}, {{2, 7}, {4, 7}}, {{7, 7}, {11, 7}}, {{9, 5}, {11, 7}, {9, 9}}, {{12, 3}, {14, 3}, {14, 11}, {12, 11}}}},
    {D::kAutoReplace, Strokes{{{1, 4}, {7, 4}, {7, 12}, {1, 12}, {1, 4}}, {{11, 1}, {9, 7}, {13, 7}, {11, 13}}}},
    {D::kCoordUpdate, Strokes{{{7, 1}, {7, 13}}, {{1, 7}, {14, 7}}, {{4, 4}, {10, 4}, {10, 10}, {4, 10}, {4, 4}}}},
    {D::kAddRecords, Strokes{{{7, 2}, {7, 12}}, {{2, 7}, {12, 7}}}},
    {D::kDeleteRecords, Strokes{{{2, 7}, {12, 7}}, {{2, 3}, {12, 3}, {12, 11}, {2, 11}, {2, 3}}}},
    {D::kCopyToNewTheme, dlgNewThemePicture()},
}};

}  // namespace

// Built at the first call and kept until the program ends, so the address OnInitDialog hands to
// the bars stays valid after the dialog closes.
const DlgToolBarResource& mapThemeGridToolBar() {
    static const DlgToolBarResource resource{D::kToolBar, 16, 15, kButtons, kTexts};
    return resource;
}

// Listing, summary and the sort field change no records and are left to the
// frame's updates.
void CThemeGridDlg::EnableToolBar(BOOL enable) {
    if (!ToolBarMade())
        return;
    // Sixteen of the nineteen commands; printing, summarising and the sort field are the three
    // left out.
    static constexpr UINT kFollowing[] = {kSelectByPolygon, kSelectByCircle, kSelectBySQL,  kSelectByPicking,
                                          kInvertSelection, kShowOnlySelected, kZoomSelected, kClearSelection,
                                          kEditRecord,      kSelectFields,    kReplaceFields, kAutoReplace,
                                          kCoordUpdate,     kDeleteRecords,   kAddRecords,    kCopyToNewTheme};
    // A subset of the list above. Copying to a new theme is not in it, so a selection from a view
    // can still be copied.
    static constexpr UINT kWriting[] = {kEditRecord,  kReplaceFields, kAutoReplace,
                                        kCoordUpdate, kDeleteRecords, kAddRecords};
    // The order matters: this loop sets every listed button, and the one below then takes the
    // writing ones back. The other way round, enabling the bar for a view would switch editing on
    // again.
    for (UINT id : kFollowing)
        ToolBar().EnableButton(id, enable);
    // The table's type is looked up at each call, so a list read again since the last one counts.
    // For a view, EnableToolBar(TRUE) leaves ten of the sixteen buttons enabled.
    if (!IsSourceTable())
        for (UINT id : kWriting)
            ToolBar().EnableButton(id, FALSE);
}
