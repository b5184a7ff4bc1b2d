/*
 * Paints one image of an element list into a dialog control, centred and with its proportions
 * kept. Attach hooks PaintImage into the control's painting, and SetSource supplies the list it
 * draws from. Without a source or a valid index the pane shows just its background.
 */
#include "cad/file/preview_pane.h"

#include "cad/file/image_list_dlg.h"
#include "cad/render/cad_image.h"
#include "cad/render/image_errors.h"
#include "platform/gdi/dc.h"
#include "platform/ui/control_looks.h"

BOOL CPreviewPane::Attach(UINT id, CWnd* parent) {
    if (parent == nullptr || !SubclassDlgItem(id, parent))
        return FALSE;
    uiSetPaintOver(*this, [this](CDC& dc) { PaintImage(dc); });
    return TRUE;
}

void CPreviewPane::SetSource(tCadEngine* engine, UI_LIST* elements) {
    m_engine = engine;
    m_elements = elements;
    m_active = true;
}

void CPreviewPane::PaintImage(CDC& dc) {
    RECT client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, dc.GetBkColor());
    if (!m_active || m_engine == nullptr || m_elements == nullptr || m_index < 0 ||
        m_index >= m_elements->Count())
        return;
    const auto* el = static_cast<const CImageEl*>(m_elements->Get(m_index));
    CadImage* image = el->GetImage();
    if (image == nullptr) {
        dc.TextOut(0, 0, std::string("Image not loaded."));
        return;
    }
    // Loaded again for the pane's own device, whatever its size.
    image->Unload(-1);
    if (image->LoadForDC(&dc) != kImageOk || image->Width() <= 0 || image->Height() <= 0)
        return;
    const int W = client.right - client.left, H = client.bottom - client.top;
    if (W <= 0 || H <= 0)
        return;
    // Width over height of pane and image; the checks above keep both divisors over 0. A 200 by
    // 100 pane and a 400 by 100 image give p = 2 and q = 4, so h = 100 * 2 / 4 = 50, drawn 25
    // below the top.
    const double p = static_cast<double>(W) / H;
    const double q = static_cast<double>(image->Width()) / image->Height();
    if (p < q) {
        const int h = static_cast<int>(H * p / q);
        image->Draw(&dc, 0, (H - h) / 2, W, h, 0, 0, image->Width(), image->Height(), COLORONCOLOR, SRCCOPY);
    } else {
        const int w = static_cast<int>(W * q / p);
        image->Draw(&dc, (W - w) / 2, 0, w, H, 0, 0, image->Width(), image->Height(), COLORONCOLOR, SRCCOPY);
    }
}
