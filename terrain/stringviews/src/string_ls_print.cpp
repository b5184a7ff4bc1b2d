// The editor printed: the graph over the text band on one page, at scales
// fitted to the page's width.

#include <bit>

#include "platform/gdi/gdi_objects.h"
#include "platform/ui/common_dialogs.h"
#include "string_ls_frame.h"
#include "string_ls_graph_view.h"
#include "string_ls_text_view.h"

// The early returns all come before the scales are touched, so only a completed print has to
// restore them.
void CStringLSFrame::Print() {
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                        this);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    CDC printer;
    if (!printer.Attach(dialog.CreatePrinterDC())) {
        return;
    }
    if (printer.StartDoc("String Long Section") <= 0) {
        printer.DeleteDC();
        return;
    }
    printer.StartPage();
    const int px = printer.GetDeviceCaps(LOGPIXELSX);
    const int py = printer.GetDeviceCaps(LOGPIXELSY);
    // Half an inch less each way, with the origin moved a quarter inch, leaves an equal margin on
    // every side of the printable area.
    const int w = printer.GetDeviceCaps(HORZRES) - px / 2;
    const int h = printer.GetDeviceCaps(VERTRES) - py / 2;
    // One text row per set bit, each 50/96 inch high: the word 23 has four bits, so at 600 dots
    // per inch the band takes 4 * 312 = 1248.
    const int rows = std::popcount(m_displayRows);
    const int graphHeight = h - rows * (py * 50 / 96);
    // Both views draw by the frame's own scales, so these are replaced for the page and put back
    // at the end.
    const double savedH = m_hScale;
    const double savedV = m_vScale;
    // The caption column, 110/96 inch wide, is not available to the profile.
    const int across = w - px * 110 / 96;
    if (across != 0) {
        m_hScale = m_length / across;
    }
    if (m_exaggeration > 1e-12) {
        m_vScale = m_hScale / m_exaggeration;
    }
    printer.SetViewportOrg(px / 4, py / 4);
    printer.Rectangle(0, 0, w, h);
    if (m_graph) {
        m_graph->PrintInto(&printer, CSize(w, graphHeight));
    }
    // Moving the origin below the graph lets the text view draw from its own zero.
    printer.SetViewportOrg(px / 4, py / 4 + graphHeight);
    if (m_text) {
        m_text->PrintInto(&printer, CSize(w, h - graphHeight));
    }
    printer.EndPage();
    printer.EndDoc();
    printer.DeleteDC();
    m_hScale = savedH;
    m_vScale = savedV;
}
