/*
 * Prints the drawing on one page, or pen by pen on a plotter, by lending the window's renderer a
 * printer device context and then giving the old one back. cadPrint runs the whole job: printer
 * and settings, status dialog, page rectangle and view, the document itself, then restoring the
 * view and recording the plot. UserAbort is the shared stop signal: the dialog's Cancel sets it,
 * cadPrintAbortProc pumps messages and reads it, and PrintDocument then drops the page. A zoomed
 * plot takes its centre, factor and turn from globals that must be set before cadPrint starts.
 */
#include "cad/window/print_command.h"

#include <strings.h>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/app_info.h"
#include "cad/base/cad_library.h"
#include "cad/base/cad_log.h"
#include "cad/base/debug_switches.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/path_completion.h"
#include "cad/base/view_port.h"
#include "cad/edit/rescale.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_register.h"
#include "cad/file/drawing_store.h"
#include "cad/file/printer_setup.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/draw_modes.h"
#include "cad/render/print_pens.h"
#include "cad/render/print_state.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_file.h"
#include "cad/store/drg_store.h"
#include "cad/window/cad_window.h"
#include "cad/window/print_dialogs.h"
#include "platform/gdi/dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"

// Centre of a zoomed plot in drawing coordinates; an ordinary print is centred on 0, 0 instead.
double PlotCentreX = 0;
double PlotCentreY = 0;
// Cosine and sine of the plot's turn. The values 1 and 0 mean unturned, and cadPrint then skips
// TurnPage.
float PlotCos = 1;
float PlotSin = 0;
// Set while the status dialog is on screen. It does not own the dialog, gStatus does.
CWnd* PrintStatusWindow = nullptr;

namespace {

// HORZSIZE is in millimetres, so paper 200 mm wide spans 20,000,000 drawing units.
constexpr double kDrawingUnitsPerMm = 100000;
constexpr int kStatusDialogId = 150;
constexpr int kBusyText = 101;

const DlgTemplate kPrintStatusTemplate{
    kStatusDialogId,
    "Print",
    {
        {kBusyText, DlgKind::Static, "Busy Printing", nullptr, 10, 8, 120, 10},
        {IDCANCEL, DlgKind::DefPushButton, "Cancel", nullptr, 45, 24, 50, 14},
    },
    140,
    44,
    0,
};

// "PrintDlgBox": its Cancel stops the print.
class CPrintStatusDlg : public CDialog {
public:
    CPrintStatusDlg(CWnd* parent, std::string title)
        : CDialog(kPrintStatusTemplate, parent), m_title(title) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetWindowText(m_title.c_str());
        // Only Cancel stops the print.
        EnableCloseBox(FALSE);
        return TRUE;
    }
    // Ends the window but not the object, which is still running this method; gStatus keeps it
    // until cadPrint lets it go.
    void OnCancel() override {
        UserAbort = 1;
        if (CWnd* parent = GetParent())
            parent->EnableWindow(TRUE);
        DestroyWindow();
        // Tells CloseStatus that there is no window left to destroy.
        PrintStatusWindow = nullptr;
    }

private:
    std::string m_title;
};

std::unique_ptr<CPrintStatusDlg> gStatus;

void CloseStatus() {
    if (gStatus != nullptr && PrintStatusWindow != nullptr)
        gStatus->DestroyWindow();
    PrintStatusWindow = nullptr;
    gStatus.reset();
}

void ShowSpoolError(const char* caption) {
    ::MessageBox(nullptr, "The printer reported an error.", caption, MB_OK | MB_ICONINFORMATION);
}

// Redraws the whole drawing once for each pen, with CurrentPlotPen naming the pen of that pass,
// and sets it back to 0 at the end. A first pen above the last draws nothing.
void PlotPens(tRenderer& renderer, std::int16_t firstPen, std::int16_t lastPen) {
    // The counter is an int, so a last pen of 32767 can still be passed and the loop ends.
    for (int pen = firstPen; pen <= lastPen; ++pen) {
        // Pens are changed in sets of eight: for pens 1 to 20 the prompt comes before pens 9 and
        // 17. It appears only when the port name begins with FILE, in either case.
        if (pen != firstPen && (pen - firstPen) % 8 == 0 &&
            strncasecmp(PrinterPortName.c_str(), "FILE", 4) == 0) {
            cadBeep(1000, 500);
            cadBeep(200, 200);
            cadBeep(700, 200);
            cadInfoBox("Change pens in plotter");
            cadPumpMessages(2000);
        }
        CurrentPlotPen = pen;
        renderer.RedrawAll();
    }
    CurrentPlotPen = 0;
}

// The drawing on the whole page once, or pen by pen on a plotter.
void DrawPage(tRenderer& renderer) {
    if (OutputIsPlotter != 0) {
        const tPrintSettings& settings = cadPrintPenSettings();
        PlotPens(renderer, settings.minPen, settings.maxPen);
    } else {
        cadLogRemark("ABout to call redrawDoTheWork, buserabort is %d", UserAbort);
        renderer.RedrawAll();
    }
}

// The test pattern of debug printing: squares every 200 device units, the
// border and a diagonal.
void PrintTestPattern(CDC& dc, int horzRes, int vertRes) {
    // The pattern is a document of its own, finished before cadPrint starts the real one. If it
    // cannot be started, the print goes on without it.
    if (dc.StartDoc("Test Pattern") <= 0)
        return;
    dc.StartPage();
    for (int x = 10; x < horzRes - 10; x += 200)
        for (int y = 10; y < vertRes - 10; y += 200)
            cadDrawTestSquare(dc, x, y);
    dc.MoveTo(10, 10);
    dc.LineTo(horzRes - 10, 10);
    dc.LineTo(horzRes - 10, vertRes - 10);
    dc.LineTo(10, vertRes - 10);
    dc.LineTo(10, 10);
    dc.LineTo(horzRes - 10, vertRes - 10);
    dc.EndPage();
    dc.EndDoc();
}

// The document of one page; false once a step failed (its error shown).
void PrintDocument(tRenderer& renderer, CDC& printer) {
    cadLogRemark("ABortprocset, buserabort is %d", UserAbort);
    // Nothing has been opened yet when this fails, so there is nothing to abort.
    if (printer.StartDoc(PrintTitle.c_str()) <= 0) {
        ShowSpoolError("Error in StartDoc");
        return;
    }
    if (printer.StartPage() <= 0) {
        // The document started must not stay open.
        ShowSpoolError("Error in StartPage");
        printer.AbortDoc();
        return;
    }
    DrawPage(renderer);
    // The call pumps waiting messages once more, so a Cancel clicked during the last of the
    // drawing still discards the page.
    if (UserAbort != 0 || cadPrintAbortProc(&printer, 0) == 0) {
        printer.AbortDoc();
        return;
    }
    if (printer.EndPage() <= 0) {
        ShowSpoolError("Error in EndPage");
        printer.AbortDoc();
        return;
    }
    if (printer.EndDoc() <= 0)
        ShowSpoolError("Error in EndDoc");
}

// A turned zoomed plot: the view covers the page turned back about its centre,
// and the printer's world transform turns that onto the page, so the drawing
// itself is never turned. width (drawing units) grows with the covered page.
void TurnPage(CDC& printer, RECT& page, double& width) {
    // With a quarter turn (cosine 0, sine 1), a page of 100 by 50 at the origin needs a cover of
    // 50 by 100 around the same centre, so the rectangle becomes 25, -25, 75, 75 and width is
    // halved.
    const double c = PlotCos, s = PlotSin;
    const double w = page.right - page.left, h = page.bottom - page.top;
    const double cx = (page.left + page.right) / 2.0, cy = (page.top + page.bottom) / 2.0;
    const double coverW = w * std::fabs(c) + h * std::fabs(s), coverH = w * std::fabs(s) + h * std::fabs(c);
    // Width changes by the same factor as the covered page, which keeps the plot's scale. A page
    // of width 0 would divide by zero.
    if (w > 0)
        width *= coverW / w;
    page =
        RECT{static_cast<LONG>(std::floor(cx - coverW / 2)), static_cast<LONG>(std::floor(cy - coverH / 2)),
             static_cast<LONG>(std::ceil(cx + coverW / 2)), static_cast<LONG>(std::ceil(cy + coverH / 2))};
    // Device y runs down: a counter-clockwise turn on the paper.
    const XFORM turn{static_cast<float>(c),
                     static_cast<float>(-s),
                     static_cast<float>(s),
                     static_cast<float>(c),
                     static_cast<float>(cx - cx * c - cy * s),
                     static_cast<float>(cy + cx * s - cy * c)};
    // SetWorldTransform fails unless the context is already in advanced graphics mode. The two
    // offsets in the transform make the page's centre map onto itself, so the turn does not shift
    // the plot.
    printer.SetGraphicsMode(GM_ADVANCED);
    printer.SetWorldTransform(&turn);
}

void StampPrintDate(tCadEngine& engine) {
    const std::tm today = cadStoreClock();
    char date[3 * 11 + 1];  // room for any int, though the field keeps eight
    // Year, month and day without separators. tm_year counts from 1900 and tm_mon from 0, hence
    // the additions.
    std::snprintf(date, sizeof date, "%04d%02d%02d", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
    cadPutTextField(engine.GetDrawingState().GetHeader(), DrgLayout::kDatePlotted, DrgLayout::kDateSize,
                    date);
}

}  // namespace

// Follows the GDI abort procedure's convention: 1 goes on, 0 stops. The flag is read again after
// pumping, because a Cancel handled there sets it.
int cadPrintAbortProc(CDC* /*dc*/, int /*code*/) {
    if (UserAbort == 0)
        cadPumpMessages(0);
    return UserAbort == 0 ? 1 : 0;
}

// Loads the stored settings, then lets a running macro or the dialog change them. Nonzero makes
// cadPrint stop before anything is printed.
std::int32_t cadAskPrinterDefaults(tCadEngine& engine) {
    CCadWindow* window = cadWindowOf(engine);
    tPrintSettings& settings = cadPrintPenSettings();
    if (INI_LIST* ini = GetAllPaths()->Settings())
        settings.ReadProfiles(*ini, &engine.GetLayerTable());
    // A macro with input waiting answers the prompts itself, so no dialog holds it up.
    if (cadMacroState().InputPending()) {
        tMacroPrompts& prompts = engine.Commands().Prompts();
        prompts.AskTwoDoubles("Enter x and y offsets", settings.xOffset, settings.yOffset);
        prompts.AskTwoShorts("Enter min and max pens for plotting", settings.minPen, settings.maxPen);
        return 0;
    }
    return cadPrinterDefaultsDialog(settings, window, &engine.GetLayerTable());
}

void cadPlotPenByPen(tCadEngine& engine, std::int16_t firstPen, std::int16_t lastPen) {
    if (CCadWindow* window = cadWindowOf(engine))
        PlotPens(window->Renderer(), firstPen, lastPen);
}

// Every path ends through finish and returns 0, so the result does not tell whether a page came
// out.
std::int32_t cadPrint(tCadEngine& engine) {
    std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    // Taken once at the start, since finish still needs it after cadResetPrintState has run.
    const bool zoomed = ZoomPlotActive != 0;
    // Saved because choosing a printer may change the orientation; finish puts it back for an
    // ordinary print.
    const std::int16_t portrait = cadGetPortrait(defaults);
    CCadWindow* window = cadWindowOf(engine);
    cadDeselectAll(engine);
    OutputKind = 5;
    const auto finish = [&] {
        if (!zoomed)
            cadSetPortrait(defaults, portrait);
        cadResetPrintState();
        return 0;
    };
    // A zoomed plot skips this step and relies on a printer context already held in the print
    // dialog data.
    if (!zoomed && cadGetPrinterDC(engine) == 0)
        return finish();
    tViewPort& vp = engine.GetViewPort();
    // The view port is about to describe the printer's page, so the screen's view is kept for the
    // end.
    const tViewPort savedView = vp;
    if (cadAskPrinterDefaults(engine) != 0)
        return finish();

    OutputKind = 5;
    cadSetWaitCursor(true);
    PrintTitle = GetAppInfo()->GetProduct() + " " + engine.GetDrawingName();
    // Cleared before the dialog appears, so that a Cancel from an earlier print does not stop this
    // one.
    UserAbort = 0;
    // A menu's command breaks what the window was doing before it runs; that
    // break is not the print's and would end its page after the first object.
    if (window != nullptr)
        window->SetAbortFlag(false);
    CWnd* parent = window != nullptr ? static_cast<CWnd*>(window) : cadLibrary().frame;
    gStatus = std::make_unique<CPrintStatusDlg>(parent, PrintTitle);
    if (gStatus->Create(parent))
        PrintStatusWindow = gStatus.get();
    tPrintDialogData* data = cadPrintDialogData(true);
    if (data->dc == nullptr) {
        ::MessageBox(window != nullptr ? window->m_hWnd : nullptr, "Unable to create Printer device context",
                     "", MB_OK);
    } else {
        CDC& printer = *data->dc;
        const int horzRes = printer.GetDeviceCaps(HORZRES), vertRes = printer.GetDeviceCaps(VERTRES);
        const int horzSize = printer.GetDeviceCaps(HORZSIZE), vertSize = printer.GetDeviceCaps(VERTSIZE);
        RECT page{0, 0, horzRes, vertRes};
        double width = horzSize * kDrawingUnitsPerMm;
        const tPrintSettings& settings = cadPrintPenSettings();
        // Turns millimetres into device units: an offset of 10 on paper 200 wide with 4000 units
        // across gives 200. A device reporting size 0 gets no offset.
        const int dx = horzSize > 0 ? static_cast<int>(settings.xOffset / horzSize * horzRes) : 0;
        const int dy = vertSize > 0 ? static_cast<int>(settings.yOffset / vertSize * vertRes) : 0;
        page.left += dx;
        page.right += dx;
        page.top += dy;
        page.bottom += dy;
        if (cadDebugSwitches().debugPrinting != 0) {
            const std::string tabs(15, '\t');
            cadInfoBox("DC values for plotter h,v res %d %d\n%sh v size %d %d\n%smapping mode %d", horzRes,
                       vertRes, tabs.c_str(), horzSize, vertSize, tabs.c_str(), printer.GetMapMode());
            if (::MessageBox(nullptr, "Want Test Pattern?", "", MB_YESNO) == IDYES)
                PrintTestPattern(printer, horzRes, vertRes);
        }
        double centreX = 0, centreY = 0;
        if (zoomed) {
            centreX = PlotCentreX;
            centreY = PlotCentreY;
            // A factor of 2 halves the width of drawing shown, so it comes out twice as large; 0
            // leaves the width alone.
            if (PlotFactor != 0)
                width /= PlotFactor;
            if (PlotSin != 0 || PlotCos != 1)
                TurnPage(printer, page, width);
        }
        engine.SetCursorPosition(centreX, centreY);
        // The names go in first, because the driver test below reads PrinterDriverName.
        cadSetPrinterNames(data->driver, data->device, data->port);
        OutputIsPlotter = cadIsPlotterDevice();
        DriverIsHpPlot = strcasecmp(PrinterDriverName.c_str(), "HPPLOT") == 0 ? 1 : 0;

        tUseOtherhDC wrapper(&printer, &engine.GetLayerTable(), cadStandardColours.selectionPen);
        std::unique_ptr<tRenderer> own;
        tRenderer* renderer = nullptr;
        tDC* before = nullptr;
        // With a window its renderer is borrowed and the previous context remembered; without one
        // a temporary renderer does the work.
        if (window != nullptr) {
            before = window->SetpDC(&wrapper);
            renderer = &window->Renderer();
        } else {
            own = std::make_unique<tRenderer>(engine);
            own->SetDC(&wrapper);
            renderer = own.get();
        }
        OutputKind = 5;
        // Uses the page and width after offset, factor and turn, so this must follow all of them
        // and come before the drawing.
        vp.SetClientRect(&page, 0);
        vp.SetWindowWidth(width, centreX, centreY);
        vp.SetPaintRect(page);
        PrintDocument(*renderer, printer);
        if (window != nullptr)
            window->SetpDC(before);
        // Order matters here: the window already has its old context back, since wrapper is a
        // local, and wrapper lets go of its objects while the printer context it refers to still
        // exists.
        wrapper.RestoreObjects();
        data->dc.reset();
    }
    // After a Cancel, OnCancel has already destroyed the window, so only the object is released.
    if (UserAbort == 0)
        CloseStatus();
    else
        gStatus.reset();
    cadSetWaitCursor(false);
    cadResetPrintState();

    // Restored before cadRefreshPaper, so that the screen is redrawn with its own view and not the
    // printer's.
    vp = savedView;
    engine.SetCursorPosition(0, 0);
    cadRefreshPaper(engine);
    std::string path = engine.GetDrawingName();
    // Completes the drawing's name with the drawing folder; the register is given this path.
    cadMakePath(path, GetAllPaths()->drawingFolder.c_str());
    StampPrintDate(engine);
    cadDrawingOfficeCalls().updateRegister(engine, path, 0, 0, static_cast<int>(tRegisterMode::Plotted));
    return finish();
}

std::int32_t cadPrintSetup(tCadEngine& engine) {
    cadPrinterSetup(engine, 1);
    return 0;
}

namespace {
// The File menu's print and set-up are these two.
const tVerbRegistration kPrintVerbs{
    {"HARDCOPY", cadPrint},
    {"PRINTSETUP", cadPrintSetup},
    {"FILEPRINT", cadPrint},
    {"FILEPRINTSETUP", cadPrintSetup},
};
}  // namespace
