#pragma once
// "Pavement Designer" (`CPavemantDesignerDlg`): a pavement library opened or
// created, its designs added, deleted and edited layer by layer, the selected
// design drawn as a stack of bands of the materials' symbols in a CAD window
// inside the dialog, the library saved under a name, and the selected design
// handed to the caller on OK. `CPaveTextEdit` is its remarks field.

#include <memory>
#include <optional>
#include <string>

#include "core/ui_list.h"
#include "platform/ui/controls.h"
#include "shell/dialog_fields.h"
#include "templates/pavement_file.h"

class CCadWindow;
class TINIFile;

// The remarks field: Enter starts a new line there instead of closing the dialog.
class CPaveTextEdit : public CEdit {
public:
    UINT OnGetDlgCode() override;
};

class CPavemantDesignerDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 236;
    static constexpr int kPrompt = 1585, kFileName = 1586, kChooseFile = 1587, kPavements = 1588,
                         kAddLayer = 1589, kDeleteLayer = 1590, kEditLayer = 1591, kNewPavement = 1592,
                         kDeletePavement = 1593, kRemarks = 1595, kPrint = 1597, kDrawing = 1599,
                         kSaveAs = 1527;
    // The pick the next press in the dialog makes.
    static constexpr int kPickNone = -1, kPickEdit = 0, kPickDelete = 1;

    // design: the list position to select at first.
    CPavemantDesignerDlg(CWnd* parent, const std::string& fileName, int design);
    ~CPavemantDesignerDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

    // After OK: the library used, the list position selected, and the
    // selected design's layers as drawn (none without a library).
    const std::string& GetFileName() const { return m_fileName; }
    int GetDesign() const { return m_design; }
    int GetLayerCount() const;
    double GetLayerThickness(int layer) const;
    std::string GetLayerDescriptor(int layer) const;

    // What the dialog holds while it runs.
    CCadWindow* CadWindow() const { return m_cad.get(); }
    const UI_LIST& Designs() const { return m_designs; }
    PaveEle* CurrentDesign() const { return m_current; }
    int LayersDrawn() const { return m_layersDrawn; }
    int PickMode() const { return m_pickMode; }
    bool Changed() const { return m_changed; }

    // The pending pick made at the CAD window's cursor, as a press does.
    void PickAtCursor();

private:
    void OpenLibrary(const std::string& fileName, int design);
    void ShowDesign(int position);
    void DrawCurrent();
    void StoreRemarks();
    void ShowRemarks(const std::string& stored);
    bool WriteLibrary();
    // The design the list shows made current again (writing lets go of it).
    void ResumeShownDesign();
    // The edit or delete of the layer at that drawing height.
    void EditLayerAt(double y);
    void DeleteLayerAt(double y);
    void OnChooseFile();
    void OnSaveAs();
    void OnAddLayer();
    void OnPick(int mode);
    void OnNewPavement();
    void OnDeletePavement();
    void OnPavementChanged();
    void SetPrompt(const char* text);
    void GiveDrawingFocus();
    bool HasLibrary() const { return m_library != nullptr; }
    HWND ParentHandle() const;

    std::string m_fileName;
    int m_design;
    CWnd* m_parent;
    std::unique_ptr<TINIFile> m_library;
    UI_LIST m_designs;
    PaveEle* m_current = nullptr;
    int m_layersDrawn = 0;
    int m_pen = 255;
    int m_pickMode = kPickNone;
    double m_lastX = 0, m_lastY = 0;
    bool m_changed = false;
    std::optional<PaveEle> m_chosen;
    std::unique_ptr<CCadWindow> m_cad;
    CCadWindow* m_previousView = nullptr;
    CPaveTextEdit m_remarks;
    CComboBox m_list;
    // Set while the dialog itself puts text into the remarks field.
    bool m_showingRemarks = false;
};
