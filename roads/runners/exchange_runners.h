#pragma once
// The runners of the exchange and intersection dialogs: each loads the
// exchange or intersection module's values its dialog shows.

#include "platform/win/windefs.h"

// The ASCII cross-section file's layout ([RoadImport] Fixed, Fields,
// Delimiter and Counter of the program defaults).
int DisplayRoadFileImportDlg();
// The import's constants, layer and range.
int DisplayRoadImportDetailDlg();
// The three constants the road file import adds: on OK written back and 1.
int DisplayConstantsDlg(double* y, double* x, double* elevation);
// The long-section file's layout: the chainage and elevation columns and
// fields.
int DisplayLongDetailDlg();
// The export's constants, layer and range.
int DisplayExportDetailsDlg();
// The intersection points' surface, suffix and interval.
int DisplayIntCoordDetailsDlg();
// The MOSS files chosen: on OK each buffer (of at least 260 characters)
// receives the file its dialog stored, horizontal, vertical and strings for
// the export, horizontal and vertical for the import.
int DisplayRoadExportMoss(char* horizontal, char* vertical, char* strings);
int DisplayImportMossDlg(char* horizontal, char* vertical);
// The same once the dialog has ended with endCode.
int RoadExportMossEnded(INT_PTR endCode, char* horizontal, char* vertical, char* strings);
int ImportMossEnded(INT_PTR endCode, char* horizontal, char* vertical);
