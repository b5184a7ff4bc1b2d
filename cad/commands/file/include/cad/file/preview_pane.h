#pragma once
// CPreviewPane: a static control of the "Image List" dialog showing the
// picture of one image of the list, fitted into it with its aspect kept, or
// "Image not loaded." for an image without its image object.

#include "cad/base/cad_export.h"
#include "core/ui_list.h"
#include "platform/ui/controls.h"

class CDC;
class tCadEngine;

class CAD_EXPORT CPreviewPane : public CStatic {
public:
    // Takes over the static id of parent and paints over it from then on.
    BOOL Attach(UINT id, CWnd* parent);
    // Activates the pane on the window's engine and the list of CImageEl.
    void SetSource(tCadEngine* engine, UI_LIST* elements);
    void SetIndex(int index) { m_index = index; }
    void PaintImage(CDC& dc);

private:
    tCadEngine* m_engine = nullptr;
    UI_LIST* m_elements = nullptr;
    int m_index = 0;
    bool m_active = false;
};
