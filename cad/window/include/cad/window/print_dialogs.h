#pragma once
// The Printer Defaults dialog over the print profiles and the Pen Width
// Mappings dialog over the printed width and colour of each pen. Both work on
// a copy of the caller's settings, given back only on OK; profile changes
// saved with Save, New, Delete or a rename stay in CAD.INI either way.

#include <cstddef>
#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/render/print_pens.h"
#include "cad/window/pen_mapping_list.h"
#include "platform/ui/dialog.h"

class tLayerTable;
class INI_LIST;

class CAD_EXPORT CPrinterDefDlg : public CDialog {
public:
    enum : int {
        kXOffset = 101,
        kYOffset = 102,
        kMinPen = 103,
        kMaxPen = 104,
        kMinPenLabel = 105,
        kMaxPenLabel = 106,
        kPlotterArcs = 107,
        kArcsAsLines = 108,
        kAllBlack = 109,
        kPenMappings = 110,
        kProfile = 111,
        kDelete = 112,
        kSave = 113,
        kNew = 114,
        kScaleHatch = 115,
        kScaleFatLines = 116,
        kZoomPrint = 117,
    };
    // ini: the CAD.INI the profiles live in; layers: the current drawing's pens.
    CPrinterDefDlg(tPrintSettings& settings, INI_LIST& ini, const tLayerTable* layers, CWnd* parent);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    const tPrintSettings& Settings() const { return m_copy; }

private:
    void Refresh();
    void ReadControls();
    std::string ProfileBoxText() const;
    void OnProfileChosen();
    void OnProfileRenamed();
    void OnDelete();
    void OnNew();

    tPrintSettings& m_settings;
    tPrintSettings m_copy;
    INI_LIST& m_ini;
    const tLayerTable* m_layers;
    bool m_edited = false;
    // The profile the controls show: the box's own index may name an item
    // that is no profile while its text is being edited.
    std::size_t m_selected = 0;
};

class CAD_EXPORT CPenMappingDlg : public CDialog {
public:
    enum : int { kList = 101, kPenLabel = 102, kWidth = 103, kScaleWidths = 104, kColour = 105 };
    CPenMappingDlg(tPrintSettings& settings, CWnd* parent);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ShowPen(int pen);
    void StoreWidth();
    void RebuildRow(int pen);

    tPrintSettings& m_settings;
    tPrintSettings m_copy;
    int m_pen = 0;
    CPenMappingList m_list;
};

// "PrinterDefDlg" on the settings: 0 OK, -1 Cancel.
CAD_EXPORT std::int32_t cadPrinterDefaultsDialog(tPrintSettings& settings, CWnd* parent,
                                                 const tLayerTable* layers);
// "PenMapping" on the settings: 0 OK, -1 Cancel.
CAD_EXPORT std::int32_t cadShowPenMappingDlg(tPrintSettings& settings, CWnd* parent);
