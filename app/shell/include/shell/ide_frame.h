#pragma once
// The design-environment frame: the first CAD frame of the program, whose CAD
// window every library is given at start-up. It is no ordinary drawing
// frame: the main frame keeps it when it closes the CAD frames.

#include "shell/cad_frame.h"

class CIDEFrame : public CCADFrame {
public:
    CIDEFrame();
    ~CIDEFrame() override;

    static CWnd* CreateObject();
    static const CRuntimeClass kRuntimeClass;
    // The program's design-environment frame, null when there is none.
    static CIDEFrame* Current();

    // Coming back to the drawing from another child window enters the
    // current mode again, with its menu file.
    void OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd) override;
};
