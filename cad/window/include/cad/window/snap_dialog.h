#pragma once
// The "Snap Modes" dialog of the verb SNAPDLG: one radio button per snap
// letter of the cursor; OK makes the chosen letter the cursor's snap mode.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class CCadWindow;
class tDrawingDocument;

class CAD_EXPORT CSnapDlg : public CDialog {
public:
    // Each radio button's id is the code of its snap letter.
    static constexpr int kFreehand = 'F', kGeomIntersection = 'I', kGrabAll = 'A', kIntersection = 'Z',
                         kGrid = 'G', kCircleCentre = 'E', kPoint = 'J', kNearest = 'N', kPerp = 'P',
                         kTan = 'T';

    explicit CSnapDlg(CCadWindow& window);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    CCadWindow& m_window;
    char m_letter = 'F';
};

// SNAPDLG: the dialog over the engine's window; 0.
CAD_EXPORT std::int32_t cadSnapDialogCommand(tDrawingDocument& engine);
