#pragma once
// The "View Settings" dialog over a drawing's view defaults (what is shown,
// the sizes below which texts and objects become boxes or dots, the cursor,
// ruler, scroll bars and background) and the "Point Style" dialog it opens;
// with their verbs VIEWDEF and SETRULER.

#include <cstdint>
#include <memory>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class CColourButton;
class CFloatEdit;
class CIntEdit;
class tCadEngine;

class CAD_EXPORT CPointStyleDlg : public CDialog {
public:
    static constexpr int IDD = 133;
    static constexpr int kStyle = 100;
    static constexpr int kCircle = 101;
    static constexpr int kBox = 102;
    static constexpr int kDiamond = 103;
    static constexpr int kSize = 104;

    // record: the view defaults; OK writes the point style and size into it.
    CPointStyleDlg(CWnd* parent, std::uint8_t* record);
    ~CPointStyleDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

private:
    std::uint8_t* m_record;
    std::unique_ptr<CFloatEdit> m_size;
};

class CAD_EXPORT CViewSettingsDlg : public CDialog {
public:
    static constexpr int IDD = 134;
    static constexpr int kCoordinates = 101;
    static constexpr int kPolar = 102;
    static constexpr int kGeometry = 103;
    static constexpr int kBigCursor = 104;
    static constexpr int kRuler = 105;
    static constexpr int kAnnotations = 110;
    static constexpr int kPointStyle = 112;
    static constexpr int kTextToBoxes = 120;
    static constexpr int kObjectsAsBoxes = 121;
    static constexpr int kTextToDots = 122;
    static constexpr int kArcCentres = 130;
    static constexpr int kBarFont = 131;
    static constexpr int kHatches = 140;
    static constexpr int kBackground = 150;
    static constexpr int kDataItems = 160;
    static constexpr int kBitmaps = 180;
    static constexpr int kScrollBars = 200;
    static constexpr int kScrollInterval = 201;

    CViewSettingsDlg(tCadEngine& engine, std::uint8_t* record, CWnd* parent = nullptr);
    ~CViewSettingsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

private:
    tCadEngine& m_engine;
    std::uint8_t* m_record;
    std::unique_ptr<CColourButton> m_background;
    std::unique_ptr<CIntEdit> m_interval;
    std::unique_ptr<CFloatEdit> m_sizes[3];
};

CAD_EXPORT std::int32_t cadViewSettingsCommand(tCadEngine& engine);  // VIEWDEF
CAD_EXPORT std::int32_t cadSetRulerCommand(tCadEngine& engine);      // SETRULER
