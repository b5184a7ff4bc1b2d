#pragma once
// The "Drawing Description" dialog over a drawing's header (description,
// draughtsperson and department edited; the dates started and last plotted
// shown only; the entity and block statistics a button away), and EDDRINFO,
// which edits the same fields by typed questions under macro input and by
// the dialog otherwise. The store asks it of new drawings when the drawing
// office is in use.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/drg_file.h"
#include "platform/ui/dialog.h"

class tDrawingDocument;

class CAD_EXPORT CDescriptionDlg : public CDialog {
public:
    static constexpr int IDD = 149;
    static constexpr int kDescription = 101, kDraftsperson = 102, kDepartment = 103, kDateStarted = 104,
                         kDatePlotted = 105, kEntityStatistics = 106, kBlockStatistics = 107;
    static constexpr int kDescriptionLimit = 79, kPersonLimit = 19;

    // header: the drawing's 428-byte header, written back whole on OK.
    explicit CDescriptionDlg(std::uint8_t* header, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

private:
    std::uint8_t* m_header;
    std::uint8_t m_copy[kDrgHeaderLength];
};

// The description dialog over the engine's header, owned by its CAD window;
// the focus goes back to that window afterwards. IDOK or IDCANCEL.
CAD_EXPORT int cadRunDescriptionDialog(tDrawingDocument& engine);

// EDDRINFO: the three texts asked while a macro or typed-ahead input answers
// (each cut to its header field), the dialog otherwise; the drawing is
// marked changed and modified either way. Returns 0.
CAD_EXPORT std::int32_t cadEditDrawingInfo(tDrawingDocument& engine);
