/*
 * Reads and writes lengths in dialog fields, leaving the conversion between text and number to the
 * document.
 */
#include "cad/store/length_fields.h"

#include "cad/store/drawing_document.h"
#include "platform/ui/wnd.h"

namespace {

constexpr int kFieldChars = 100;

}  // namespace

double cadGetDlgItemLength(const CWnd& dialog, int control, const tDrawingDocument& document) {
    // Room for 100 characters and the closing zero.
    char text[kFieldChars + 1] = {};
    dialog.GetDlgItemText(control, text, sizeof text);
    return document.ParseLength(text);
}

void cadSetDlgItemLength(CWnd& dialog, int control, double length, const tDrawingDocument& document) {
    dialog.SetDlgItemText(control, document.FormatLength(length).c_str());
}
