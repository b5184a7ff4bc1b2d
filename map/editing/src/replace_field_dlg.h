#pragma once
// "Replace Field": which field of the browser's selected records gets a new
// value, and whether the value is a typed text or the text nearest to each
// object on a CAD layer.

#include <string>

#include "map/database/map_dialog.h"

class CVLTableGeneric;

class CReplaceFieldDlg : public CMapDialog {
public:
    static constexpr int IDD = 147;
    static constexpr int kLayerList = 3002;
    static constexpr int kFieldList = 3114;
    static constexpr int kEnteredValue = 3124;
    static constexpr int kTextFromLayer = 3125;
    static constexpr int kValue = 3126;
    static constexpr int kLongestValue = 254;
    // The mode after IDOK: the button checked less kEnteredValue.
    static constexpr int kEnteredMode = 0;
    static constexpr int kLayerMode = 1;

    explicit CReplaceFieldDlg(CWnd* parent);

    // Before DoModal: the theme and the browser's record set, whose columns
    // the field list offers.
    void SetTheme(const std::string& themeName, CVLTableGeneric* table);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnEnteredValue();
    void OnTextFromLayer();

    // After IDOK.
    const std::string& Replacement() const { return m_replacement; }
    // The column of the record set.
    int FieldColumn() const { return m_fieldColumn; }
    int Mode() const { return m_mode; }
    int LayerNumber() const { return m_layerNumber; }

private:
    void FillFields();
    void FillLayers();

    std::string m_themeName;
    std::string m_replacement;
    CVLTableGeneric* m_table = nullptr;
    int m_fieldColumn = -1;
    int m_mode = kEnteredMode;
    int m_layerNumber = 0;
};
