#pragma once
// The process-wide state of a print: which printer it goes to, whether that
// is a plotter, and the user's cancel. Only the user-interface thread reads it.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class CDC;

inline constexpr std::size_t kPrinterNameLength = 40;
extern CAD_EXPORT std::string PrinterDriverName;
extern CAD_EXPORT std::string PrinterDeviceName;
extern CAD_EXPORT std::string PrinterPortName;
// 1 when the printer context reports a plotter.
extern CAD_EXPORT std::int16_t OutputIsPlotter;
// 1 for the "HPPLOT" driver, whose plotter lines the renderers shift.
extern CAD_EXPORT std::int16_t DriverIsHpPlot;
// Set by the Cancel of the print status dialog.
extern CAD_EXPORT std::int32_t UserAbort;
// "<product> <drawing file>": the document name and the status caption.
extern CAD_EXPORT std::string PrintTitle;

// Output back to the screen: no printer names, no plotter.
CAD_EXPORT void cadResetPrintState();
// Copies the three printer names, each cut to its field's length.
CAD_EXPORT void cadSetPrinterNames(const std::string& driver, const std::string& device,
                                   const std::string& port);
// The outline of a 100 x 100 device-unit square from its corner (x, y).
CAD_EXPORT void cadDrawTestSquare(CDC& dc, int x, int y);
