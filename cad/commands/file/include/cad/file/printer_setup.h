#pragma once
// The printer a drawing prints on: the kept printer choice of the process
// (device names and device mode), the print set-up that carries the page
// orientation between the drawing and the printer, the printer context of a
// print, and the page size that sets the driver-limits paper.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/ui/common_dialogs.h"

class CDC;
class CWnd;
class tDrawingDocument;

// The kept printer choice: made on first use, freed at the library's end.
struct CAD_EXPORT tPrintDialogData {
    CWnd* owner = nullptr;
    DWORD flags = 0;
    bool hasDevMode = false;
    DEVMODE devMode;
    // Device names: the driver, the printer (as the print dialog names it,
    // a ".pdf" name for a file) and the port.
    std::string driver, device, port;
    std::unique_ptr<CDC> dc;  // the context of the print under way
};
// The kept choice, made when create is set; null before.
CAD_EXPORT tPrintDialogData* cadPrintDialogData(bool create);
// Frees the kept choice and its context.
CAD_EXPORT void cadFreePrintSettings();

// The paper index whose extents a printer's page replaces.
inline constexpr int kDriverLimitsPaper = 15;

// The drawing-defaults record's portrait flag (1 portrait, 0 landscape).
CAD_EXPORT std::int16_t cadGetPortrait(const std::uint8_t* drawingDefaults);
CAD_EXPORT void cadSetPortrait(std::uint8_t* drawingDefaults, std::int16_t portrait);

// The page size in millimetres of printer (the start-up page without one);
// with a drawing, its driver-limits paper becomes the page, its paper is set
// from its index and fitted in its view.
CAD_EXPORT void cadPrinterPageSize(CDC* printer, std::int16_t& width, std::int16_t& height,
                                   tDrawingDocument* drawing);
// The parts of the system profile's default printer, "device,driver,port"
// (the driver and the port each ended by a comma, a blank or the end): false
// when any part is missing.
CAD_EXPORT bool cadSplitPrinterEntry(const std::string& entry, std::string& device, std::string& driver,
                                     std::string& port);
// An information context of the chosen printer, else of the system's default
// printer; null when there is none.
CAD_EXPORT std::unique_ptr<CDC> cadCreatePrinterIC();
// 1 when the kept context is a plotter.
CAD_EXPORT std::int16_t cadIsPlotterDevice();

// The print set-up: with showDialog 1 the set-up dialog, with 0 the kept or
// default printer silently; the orientation goes from the drawing to the
// printer and back, then the page size is taken.
CAD_EXPORT void cadPrinterSetup(tDrawingDocument& drawing, std::int16_t showDialog);
// The printer context of a print in the kept choice: 1 ready, 0 cancelled or
// failed. A macro's print takes the printer without a dialog.
CAD_EXPORT std::int16_t cadGetPrinterDC(tDrawingDocument& drawing);
