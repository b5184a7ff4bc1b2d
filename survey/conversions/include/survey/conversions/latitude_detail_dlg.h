#pragma once
// "Geo to LO Conversion": a point typed by its latitude and longitude,
// converted to LO and stored on each OK; the dialog stays open for the next
// until it is closed.

#include <cstdint>
#include <memory>

#include "survey/conversions/conversion_state.h"
#include "survey/entry/survey_dialog.h"

class CLatitudeDetailDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 244;
    static constexpr int kName = 1001, kSurface = 1002, kCaption = 1003, kLatitude = 1004, kLongitude = 1005;

    // What an OK does with the point typed, its latitude and longitude in
    // degrees already in detail: true when it was stored and listed.
    using Store = bool (*)(CONVDETAIL& detail, const char* name, std::uint16_t surface);

    // format: 1 D.MMSS, 0 decimal degrees; surface: the one new points go onto.
    CLatitudeDetailDlg(CWnd* parent, CONVDETAIL& detail, int format, std::uint16_t surface, Store store);
    ~CLatitudeDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CONVDETAIL& m_detail;
    int m_format;
    std::uint16_t m_surface;
    Store m_store;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
