#pragma once
// The runners of the exchange and intersection dialogs: each loads the
// exchange or intersection module's values its dialog shows. The section
// exchange's dialogs are the exchange module's, set here as the library
// loads (roadSetExchangeDialog); a dialog not set shows nothing and its
// runner goes on as after a Cancel.

#include <cstdint>

#include "platform/win/windefs.h"

struct LAYOUTPOINT;
struct CURVELAYOUT;

enum class ExchangeDialog {
    FileImport,
    ImportDetail,
    LongDetail,
    ExportDetails,
    MossExport,
    MossImport,
};
inline constexpr int kExchangeDialogs = 6;
// Shows the dialog modally over the main frame; its end code. cards: the
// file import dialog's cards mode, 0 for the others.
using ExchangeDialogRun = std::intptr_t (*)(int cards);
void roadSetExchangeDialog(ExchangeDialog dialog, ExchangeDialogRun run);

// The ASCII cross-section or (cards 1) cards file's layout ([RoadImport]
// Fixed, Fields, Delimiter and Counter of the program defaults).
int DisplayRoadFileImportDlg(int cards);
// The import's constants, layer and range.
int DisplayRoadImportDetailDlg();
// The three constants the road file import adds: on OK written back and 1.
int DisplayConstantsDlg(double* y, double* x, double* elevation);
// The long-section file's layout: the chainage and elevation columns and
// fields.
int DisplayLongDetailDlg();
// The export's constants, layer and range.
int DisplayExportDetailsDlg();
// The intersection points' surface, suffix and interval, loaded from the
// project; the dialog takes them back on OK.
int DisplayIntCoordDetailsDlg();
// The four layout points of the intersection, edited in place.
int DisplayIntLayoutDlg(LAYOUTPOINT* points);
// The left and right curve layouts, edited in place on OK.
int DisplayIntCurvesDlg(CURVELAYOUT* left, CURVELAYOUT* right);
// The three intersection dialogs live with the intersections, which set
// their runs as the library loads; a run not set goes on as after a Cancel.
struct IntersectionDialogRuns {
    INT_PTR (*layout)(LAYOUTPOINT* points) = nullptr;
    INT_PTR (*curves)(CURVELAYOUT* left, CURVELAYOUT* right) = nullptr;
    INT_PTR (*coordination)() = nullptr;
};
void roadSetIntersectionDialogs(const IntersectionDialogRuns& runs);
// The MOSS files chosen: on OK each buffer (of at least 260 characters)
// receives the file its dialog stored, horizontal, vertical and strings for
// the export, horizontal and vertical for the import.
int DisplayRoadExportMoss(char* horizontal, char* vertical, char* strings);
int DisplayImportMossDlg(char* horizontal, char* vertical);
// The road a Ceaser design file is imported into, and the layer the Ceaser
// tables are exported from: the number chosen on OK, 0 on Cancel or when
// nothing was chosen.
int DisplayCeserImportDlg();
int DisplayCeserExportDlg();
// The same once the dialog has ended with endCode.
int RoadExportMossEnded(INT_PTR endCode, char* horizontal, char* vertical, char* strings);
int ImportMossEnded(INT_PTR endCode, char* horizontal, char* vertical);
