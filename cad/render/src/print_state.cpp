/*
 * Holds the global names and flags of the current print output, sets or resets them, and draws a
 * test square.
 */
#include "cad/render/print_state.h"

#include "cad/render/draw_modes.h"
#include "platform/gdi/dc.h"

std::string PrinterDriverName;
std::string PrinterDeviceName;
std::string PrinterPortName;
std::int16_t OutputIsPlotter = 0;
std::int16_t DriverIsHpPlot = 0;
std::int32_t UserAbort = 0;
std::string PrintTitle;

void cadResetPrintState() {
    // UserAbort and PrintTitle are left as they are; only the output kind, names and driver flags
    // start afresh.
    OutputKind = 0;
    PrinterDriverName.clear();
    PrinterDeviceName.clear();
    PrinterPortName.clear();
    OutputIsPlotter = 0;
    DriverIsHpPlot = 0;
}

void cadSetPrinterNames(const std::string& driver, const std::string& device, const std::string& port) {
    // Longer names are cut to kPrinterNameLength characters.
    PrinterDriverName = driver.substr(0, kPrinterNameLength);
    PrinterDeviceName = device.substr(0, kPrinterNameLength);
    PrinterPortName = port.substr(0, kPrinterNameLength);
}

void cadDrawTestSquare(CDC& dc, int x, int y) {
    dc.MoveTo(x, y);
    dc.LineTo(x + 100, y);
    dc.LineTo(x + 100, y + 100);
    dc.LineTo(x, y + 100);
    dc.LineTo(x, y);
}
