#pragma once
// Three small dialogs of the earthwork and section commands: "Layer
// Selection" (the layer to edit), "Layerworks" (the range and layers of
// the layerwork volumes, which make no file, so their spreadsheet box stays
// off) and "Road Reserve Details" (the reserve manual optimisation draws).
// Each shows the module values and, on OK only, takes them back and stores
// its settings.

#include <memory>

#include "shell/dialog_fields.h"

class CLayerSelectDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 146;
    static constexpr int kLayer = 1028;

    explicit CLayerSelectDlg(CWnd* parent);
    ~CLayerSelectDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

class CLayWorkDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 202;
    static constexpr int kStart = 1019, kStop = 1020, kBaseLayer = 1021, kBatterLayer = 1022,
                         kSpreadsheet = 1023;

    explicit CLayWorkDlg(CWnd* parent);
    ~CLayWorkDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

class CRoadReserveDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 166;
    static constexpr int kStartChainage = 1019, kStartLeft = 1304, kStartRight = 1305, kStopChainage = 1020,
                         kStopLeft = 1306, kStopRight = 1307;

    explicit CRoadReserveDlg(CWnd* parent);
    ~CRoadReserveDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
