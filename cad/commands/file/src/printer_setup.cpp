/*
 * Keeps one printer choice for the whole program and fits drawings to its page. cadPrinterSetup
 * and cadGetPrinterDC both fill that choice from the default printer if it is empty, write the
 * drawing's paper and orientation into its device mode, and after a confirmed choice carry the
 * orientation back to the drawing. cadPrinterSetup then refits the viewport to the page, while
 * cadGetPrinterDC leaves an open device context in the choice, which cadIsPlotterDevice reads.
 */
#include "cad/file/printer_setup.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "cad/base/cad_library.h"
#include "cad/base/cad_log.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/edit/rescale.h"
#include "cad/input/cad_view.h"
#include "cad/render/print_state.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/system_profile.h"

namespace {

constexpr std::int32_t kPortrait = 224;  // int16 of the drawing defaults
// Paper sides are stored in these units: 210 mm is 8400.
constexpr double kPaperUnitsPerMm = 40;
constexpr int kUserPaperSize = 16;

// The static lives inside the function, so it is built at the first call, whatever the start-up
// order of other files.
std::unique_ptr<tPrintDialogData>& KeptChoice() {
    static std::unique_ptr<tPrintDialogData> data;
    return data;
}

CWnd* OwnerOf(tDrawingDocument& drawing) {
    tCadView* view = cadViewOf(drawing);
    return view != nullptr ? &view->HostWindow() : nullptr;
}

// The printer a quiet ask gives: the one chosen before, else the default.
bool AskDefault(tPrintDialogData& data) {
    if (!data.device.empty())
        return true;
    // PD_RETURNDEFAULT makes DoModal fill in the default printer without showing a dialog.
    CPrintDialog quiet(TRUE, PD_RETURNDEFAULT);
    if (quiet.DoModal() != IDOK)
        return false;
    data.driver = quiet.GetDriverName();
    // An output file takes the place of the device name; PrintsToFile later recognises it by its
    // ending.
    data.device = quiet.GetOutputFile().empty() ? quiet.GetDeviceName() : quiet.GetOutputFile();
    data.port = quiet.GetPortName();
    data.hasDevMode = true;
    return true;
}

void TakeChoice(tPrintDialogData& data, const CPrintDialog& dialog) {
    data.driver = dialog.GetDriverName();
    data.device = dialog.GetOutputFile().empty() ? dialog.GetDeviceName() : dialog.GetOutputFile();
    data.port = dialog.GetPortName();
    data.devMode = dialog.m_devMode;
    data.hasDevMode = true;
}

bool PrintsToFile(const tPrintDialogData& data) {
    const std::string& name = data.device;
    // The length test comes first, as it keeps the pointer from starting before the name. Case
    // does not matter: "plan.PDF" counts as a file.
    return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".pdf") == 0;
}

// The sides of the drawing's paper in fortieths of a millimetre, 0 when a
// printer's own page is the paper. The paper index names it, as the status
// shows: a new drawing's extents are not yet its paper's. A user-defined
// paper is the drawing's own extents, which the session's table need not hold.
void DrawingPaperSides(const tPrintDialogData& data, const std::uint8_t* defaults, double& a, double& b) {
    a = b = 0;
    const int index = cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kPaperSize);
    if (index == kDriverLimitsPaper && !PrintsToFile(data))
        return;
    double paper[4];
    // A driver-limits paper gets this far only when printing to a PDF file, which has no page of
    // its own; it is not taken as named, so the drawing's extents serve instead.
    const bool named = index >= 0 && index < kPaperSizeCount - 1 && index != kDriverLimitsPaper &&
                       index != kUserPaperSize;
    for (int i = 0; i < 4; ++i)
        paper[i] = named ? cadPaperSizeTable[index][i]
                         : cadGet<double>(defaults, DrawingDefaultsLayout::kPaper + 8 * i);
    // The sides are positive whichever corner of the paper is stored first.
    a = std::fabs(paper[2] - paper[0]);
    b = std::fabs(paper[3] - paper[1]);
}

// The page a print starts with is the drawing's paper, turned as the drawing
// is (the device mode holds the portrait sides, tenths of a millimetre).
void PageFromDrawing(tPrintDialogData& data, const std::uint8_t* defaults) {
    // The device must be settled before this runs, because DrawingPaperSides looks at its name.
    data.devMode.dmOrientation = cadGetPortrait(defaults) != 0 ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
    data.devMode.dmFields |= DM_ORIENTATION;
    double a = 0, b = 0;
    DrawingPaperSides(data, defaults, a, b);
    // From fortieths to tenths of a millimetre: 8400 / 40 * 10 = 2100, the 210 mm side of A4.
    a = a / kPaperUnitsPerMm * 10;
    b = b / kPaperUnitsPerMm * 10;
    // A side beyond what the device mode holds is no paper a printer has.
    if (std::min(a, b) < 1 || std::max(a, b) > std::numeric_limits<short>::max()) {
        // The choice outlives a print, so the size flags of an earlier one are cleared here;
        // otherwise its paper would be used for this drawing.
        data.devMode.dmFields &= ~static_cast<DWORD>(DM_PAPERWIDTH | DM_PAPERLENGTH);
        return;
    }
    // The shorter side is the width even for a landscape drawing: 11880 by 8400 gives width 2100
    // and length 2970, and dmOrientation alone carries the turn.
    data.devMode.dmPaperWidth = static_cast<short>(std::lround(std::min(a, b)));
    data.devMode.dmPaperLength = static_cast<short>(std::lround(std::max(a, b)));
    data.devMode.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
}

// A mode without the DM_ORIENTATION flag says nothing about the turn, so the drawing then keeps
// its own.
void OrientationToDrawing(const DEVMODE& mode, std::uint8_t* defaults) {
    if (mode.dmFields & DM_ORIENTATION)
        cadSetPortrait(defaults, mode.dmOrientation == DMORIENT_PORTRAIT ? 1 : 0);
}

}  // namespace

// The pointer stays owned here and is valid until cadFreePrintSettings. Without create the result
// is null as long as no choice has been made.
tPrintDialogData* cadPrintDialogData(bool create) {
    std::unique_ptr<tPrintDialogData>& data = KeptChoice();
    if (data == nullptr && create)
        data = std::make_unique<tPrintDialogData>();
    return data.get();
}

// Also closes a device context held in the choice. The next call of cadPrintDialogData with create
// starts from an empty one.
void cadFreePrintSettings() {
    KeptChoice().reset();
}

std::int16_t cadGetPortrait(const std::uint8_t* defaults) {
    return cadGet<std::int16_t>(defaults, kPortrait);
}

void cadSetPortrait(std::uint8_t* defaults, std::int16_t portrait) {
    cadPut<std::int16_t>(defaults, kPortrait, portrait);
}

// Splits "Laser,winspool,LPT1:" into "Laser", "winspool" and "LPT1:". The device name may hold
// blanks, whereas driver and port end at a blank or comma. The outputs may be partly filled when
// the result is false.
bool cadSplitPrinterEntry(const std::string& entry, std::string& device, std::string& driver,
                          std::string& port) {
    const std::size_t comma = entry.find(',');
    if (comma == std::string::npos)
        return false;
    device = entry.substr(0, comma);
    // A missing separator gives npos, which min turns into the end of the entry. For
    // "Laser,winspool" the port therefore starts at the end, comes out empty, and the entry is
    // refused.
    const std::size_t driverEnd = std::min(entry.find_first_of(", ", comma + 1), entry.size());
    driver = entry.substr(comma + 1, driverEnd - comma - 1);
    const std::size_t portStart = std::min(driverEnd + 1, entry.size());
    const std::size_t portEnd = std::min(entry.find_first_of(", ", portStart), entry.size());
    port = entry.substr(portStart, portEnd - portStart);
    return !device.empty() && !driver.empty() && !port.empty();
}

std::unique_ptr<CDC> cadCreatePrinterIC() {
    std::string printer;
    if (const tPrintDialogData* data = cadPrintDialogData(false); data != nullptr && !data->device.empty()) {
        printer = data->device;
    } else {
        char entry[81];
        // The fallback ",,," splits into empty names, so a profile without a default printer ends
        // in the null return below.
        GetProfileString("windows", "device", ",,,", entry, sizeof entry);
        std::string driver, port;
        if (!cadSplitPrinterEntry(entry, printer, driver, port))
            return nullptr;
    }
    auto ic = std::make_unique<CDC>();
    if (!ic->Attach(CreatePrinterDC(printer, nullptr)))
        return nullptr;
    return ic;
}

std::int16_t cadIsPlotterDevice() {
    const tPrintDialogData* data = cadPrintDialogData(false);
    return data != nullptr && data->dc != nullptr && data->dc->GetDeviceCaps(TECHNOLOGY) == DT_PLOTTER ? 1
                                                                                                       : 0;
}

// Takes the page in millimetres from the given printer, else from the current printer page, else
// from a default-built one. With a drawing it also refits paper and view; a null drawing asks for
// the size alone.
void cadPrinterPageSize(CDC* printer, std::int16_t& width, std::int16_t& height, tDrawingDocument* drawing) {
    width = height = 0;
    if (printer != nullptr) {
        width = static_cast<std::int16_t>(printer->GetDeviceCaps(HORZSIZE));
        height = static_cast<std::int16_t>(printer->GetDeviceCaps(VERTSIZE));
    } else if (tPrinterPage* page = cadPrinterPage()) {
        page->GetSize(width, height);
    } else {
        tPrinterPage().GetSize(width, height);
    }
    if (drawing == nullptr)
        return;
    std::uint8_t* dd = drawing->GetDrawingState().GetDrawingDefaults();
    if (cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kPaperSize) == kDriverLimitsPaper) {
        // This table row is shared by all drawings and holds the page last measured: 210 by 297 mm
        // is stored as 8400 by 11880. It is filled before cadSetPaperSize, and the drawing's
        // extents are read back only after that call.
        double* entry = cadPaperSizeTable[kDriverLimitsPaper];
        entry[0] = entry[1] = 0;
        entry[2] = kPaperUnitsPerMm * width;
        entry[3] = kPaperUnitsPerMm * height;
    }
    cadSetPaperSize(dd);
    double paper[4];
    for (int i = 0; i < 4; ++i)
        paper[i] = cadGet<double>(dd, DrawingDefaultsLayout::kPaper + 8 * i);
    drawing->GetViewPort().FitPaper(paper);
    if (tCadView* view = cadViewOf(*drawing)) {
        view->SetViewDirty();
        view->Refresh();
    }
}

// With showDialog 0 the kept or default printer is used unasked. If the dialog is cancelled or no
// printer can be opened, the drawing is still refitted, to the page cadPrinterPageSize finds
// without a printer.
void cadPrinterSetup(tDrawingDocument& drawing, std::int16_t showDialog) {
    tPrintDialogData* data = cadPrintDialogData(true);
    data->owner = OwnerOf(drawing);
    std::uint8_t* dd = drawing.GetDrawingState().GetDrawingDefaults();
    std::int16_t width = 0, height = 0;
    const bool known = AskDefault(*data);
    PageFromDrawing(*data, dd);
    CPrintDialog setup(
        TRUE, PD_PRINTSETUP | PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE,
        data->owner);
    setup.m_devMode = data->devMode;
    INT_PTR result = IDCANCEL;
    if (showDialog != 0) {
        result = setup.DoModal();
        if (result == IDOK)
            TakeChoice(*data, setup);
    } else if (known) {
        result = IDOK;  // the kept or default printer, as it is
    }
    if (result != IDOK) {
        cadPrinterPageSize(nullptr, width, height, &drawing);
        return;
    }
    // Comes before cadPrinterPageSize, so the refit already runs with the chosen orientation in
    // the defaults.
    OrientationToDrawing(data->devMode, dd);
    CDC printer;
    if (!printer.Attach(CreatePrinterDC(data->device, &data->devMode))) {
        cadPrinterPageSize(nullptr, width, height, &drawing);
        return;
    }
    cadPrinterPageSize(&printer, width, height, &drawing);
    printer.DeleteDC();
}

// Returns 0 when the dialog is not confirmed, else 1. The result 1 does not promise a device
// context: data->dc stays null if the printer could not be opened.
std::int16_t cadGetPrinterDC(tDrawingDocument& drawing) {
    tPrintDialogData* data = cadPrintDialogData(true);
    data->owner = OwnerOf(drawing);
    // Climbs to the outermost window, so that the dialog belongs to it and not to a child view.
    while (data->owner != nullptr && data->owner->GetParent() != nullptr)
        data->owner = data->owner->GetParent();
    std::uint8_t* dd = drawing.GetDrawingState().GetDrawingDefaults();
    // Dropped before asking, so after a cancel no context of an earlier print is left for
    // cadIsPlotterDevice to judge.
    data->dc.reset();
    // Without a default printer the dialog still starts at the drawing's page.
    if (AskDefault(*data))
        cadSetPrinterNames(data->driver, data->device, data->port);
    PageFromDrawing(*data, dd);
    // Pending macro input means nobody is asked: the kept or default printer is opened with the
    // drawing's page.
    if (cadMacroState().InputPending()) {
        auto dc = std::make_unique<CDC>();
        if (dc->Attach(CreatePrinterDC(data->device, &data->devMode)))
            data->dc = std::move(dc);
        return 1;
    }
    CPrintDialog print(
        FALSE,
        PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE | PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION,
        data->owner);
    print.m_devMode = data->devMode;
    if (print.DoModal() != IDOK) {
        // The error is 0 when the user simply cancelled.
        const long error = static_cast<long>(CommDlgExtendedError());
        cadLogRemark("REM *** Common PrintDialog error was %ld = 0x%lx", error, error);
        return 0;
    }
    TakeChoice(*data, print);
    OrientationToDrawing(data->devMode, dd);
    auto dc = std::make_unique<CDC>();
    if (dc->Attach(print.CreatePrinterDC()))
        data->dc = std::move(dc);
    return 1;
}
