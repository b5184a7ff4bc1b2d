#pragma once
// The pavement designer's two small dialogs: "Add Layer" (`CAddPaveLayerDlg`,
// also "Edit Layer" when started from a layer) with a descriptor, a material
// from the list of codes and a thickness in metres; "New Pavement"
// (`CNewPavementDlg`), the name of a new design.

#include <memory>
#include <string>

#include "shell/dialog_fields.h"

class CAddPaveLayerDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 237;
    static constexpr int kDescriptor = 1601, kThickness = 1602, kMaterial = 1603;

    // An empty layer to add.
    explicit CAddPaveLayerDlg(CWnd* parent);
    // A layer to edit: its descriptor, material index (-1 none of the list) and thickness.
    CAddPaveLayerDlg(CWnd* parent, const std::string& descriptor, int material, double thickness);
    ~CAddPaveLayerDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    const std::string& Descriptor() const { return m_descriptor; }
    // -1 when no material was chosen; its code then is empty.
    int MaterialIndex() const { return m_material; }
    std::string MaterialCode() const;
    double Thickness() const { return m_thickness; }

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
    bool m_editing = false;
    std::string m_descriptor;
    int m_material = -1;
    double m_thickness = 0;
};

class CNewPavementDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 239;
    static constexpr int kName = 1604;

    explicit CNewPavementDlg(CWnd* parent);

    void OnOK() override;
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};
