#pragma once
// The digitiser's dialogues: "Digitizer Setup" (type, format, port settings,
// Test and Scale), the test dialogue that shows raw and scaled tablet data
// and learns the no-button code, and the dialogue that waits for one tablet
// point. SETDIGITIZER runs the set-up step for the current CAD window.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class CCadWindow;
class tCadEngine;
class tDigitiser;

class CAD_EXPORT CDigSetupDlg : public CDialog {
public:
    static constexpr int IDD = 144;
    static constexpr int kType = 101, kFormat = 102, kPort = 103, kBaud = 104, kDataBits = 105, kParity = 106,
                         kStopBits = 107, kTest = 108, kInit = 109, kScale = 110, kOk = 2540;

    CDigSetupDlg(tDigitiser& driver, CCadWindow& window, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    // Takes the controls into the driver: 0, or -1 after "Bad format".
    int Apply();
    bool IsTested() const { return m_tested; }

private:
    // The controls from the driver's settings.
    void Fill();
    void Test();

    tDigitiser& m_driver;
    CCadWindow& m_window;
    bool m_filling = false;
    bool m_typeChanged = false;
    bool m_tested = false;
};

class CAD_EXPORT CDigTestDlg : public CDialog {
public:
    static constexpr int IDD = 145;
    static constexpr int kRawX = 100, kRawY = 101, kScaledX = 102, kButton = 103, kScaledY = 104,
                         kNullButton = 105, kRawData = 108, kMessage = 109, kTimer = 103;

    CDigTestDlg(tDigitiser& driver, CCadWindow* window, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR eventId) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void RawBytes(const unsigned char* bytes, int count);
    void TabletPoint(const void* record);
    void Stop();

    tDigitiser& m_driver;
    CCadWindow* m_window;
    bool m_noButtonPhase = false;
    bool m_listening = false;
};

class CAD_EXPORT CDigGetPointDlg : public CDialog {
public:
    static constexpr int IDD = 146;

    explicit CDigGetPointDlg(tDigitiser& driver, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;

private:
    tDigitiser& m_driver;
};

// SETDIGITIZER: the set-up step for the engine's window; 0, or -1 after a connection error.
CAD_EXPORT std::int32_t cadSetDigitizerCommand(tCadEngine& engine);
