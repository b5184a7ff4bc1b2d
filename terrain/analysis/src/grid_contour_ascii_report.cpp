// The grid exports listed in the report window; a project without a grid file
// told so in a message box.

#include "grid_contour_ascii.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "terrain/grid_contours.h"
#include "terrain_state.h"

namespace {

// Lists the two grid exports in the output window, by passing kReportWindow's callbacks to the
// overloads that do the work. An export calls the start callback once its file is open, the line
// callback for each line and the end callback after closing the file. The three listing callbacks
// do nothing without a window, so the file is still written.
void StartListing(const char* title, const char* rule) {
    if (COutputWnd* output = terrainState().output) {
        output->Setup(1);
        output->Add(title);
        output->Add(rule);
        output->NewLine();
    }
}

void ListLine(const char* text) {
    if (COutputWnd* output = terrainState().output)
        output->Add(text);
}

void EndListing() {
    if (COutputWnd* output = terrainState().output)
        output->NewLine();
}

void NoGrid() {
    MessageBox(terrainMainWindow(),
               "This function requires that you first perform the DTM Grid Volumes function\n"
               "so as to create a project .GRD file.",
               "GRD file not found", MB_OK | MB_ICONERROR);
}

// Filled by position: EndListing and NoGrid share a signature, so swapping them would still
// compile.
constexpr GridAsciiListing kReportWindow{StartListing, ListLine, EndListing, NoGrid};

}  // namespace

void terrainGridToAscii() {
    terrainGridToAscii(kReportWindow);
}

void terrainDatumContourToAscii() {
    terrainDatumContourToAscii(kReportWindow);
}
