/*
 * Runs the digitiser's set-up dialogue and carries its settings to and from the driver. Fill
 * copies the driver's values into the controls, and Apply copies them back through
 * tDigitiser::ReadDialogSettings, which checks the format. Two flags decide what the buttons
 * allow: a new type clears m_tested, a completed test sets it, and scaling needs it. OK also needs
 * it after a type change, unless the type chosen is type 0. Test and Scale apply the controls to
 * the driver at once, before OK.
 */
#include <cstdlib>

#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "cad/input/digitiser.h"
#include "cad/window/cad_window.h"
#include "cad/window/digitiser_dialogs.h"
#include "platform/ui/controls.h"

namespace {

using D = CDigSetupDlg;

const DlgTemplate kSetupTemplate{
    D::IDD,
    "Digitizer Setup",
    {
        {-1, DlgKind::Static, "Di&gitizer Type", "type"},
        {D::kType, DlgKind::ComboDropList, "", "type"},
        {-1, DlgKind::Static, "&Format String", "format"},
        {D::kFormat, DlgKind::Edit, "", "format"},
        {-1, DlgKind::Static, "&Init String", "init"},
        {D::kInit, DlgKind::Edit, "", "init"},
        {-1, DlgKind::Static, "&Com Port", "port"},
        {D::kPort, DlgKind::ComboDropList, "", "port"},
        {-1, DlgKind::Static, "&Baud Rate:", "baud"},
        {D::kBaud, DlgKind::ComboDropList, "", "baud"},
        {-1, DlgKind::Static, "&Data Bits:", "data"},
        {D::kDataBits, DlgKind::ComboDropList, "", "data"},
        {-1, DlgKind::Static, "&Parity:", "parity"},
        {D::kParity, DlgKind::ComboDropList, "", "parity"},
        {-1, DlgKind::Static, "St&op Bits:", "stop"},
        {D::kStopBits, DlgKind::ComboDropList, "", "stop"},
        {D::kTest, DlgKind::PushButton, "&Test..."},
        {D::kScale, DlgKind::PushButton, "&Scale..."},
        {D::kOk, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

constexpr const char* kPorts[] = {"1", "2", "3", "4"};
// The items are matched by number in SelectNumber and read back with atoi, so the blank after
// 14400 does no harm.
constexpr const char* kBauds[] = {"300", "600", "1200", "2400", "4800", "9600", "14400 ", "19200", "38400"};
constexpr const char* kDataBitItems[] = {"7", "8"};
// The order matters: parity is stored as the position in this list, so None is 0, Odd is 1 and
// Even is 2.
constexpr const char* kParities[] = {"None", "Odd", "Even"};
constexpr const char* kStopBitItems[] = {"0", "1", "2"};
// The type numbers 0 to 9 are also the positions in the list, which OnCommand relies on to find a
// type's default format.
constexpr int kTypeCount = 10;

const std::pair<int, const char*> kTips[] = {
    {D::kType,
     "Select your digitiser type from the list. If your digitiser is not included in the list, check your "
     "digitizer's manual to see what it emulates, and select that"},
    {D::kFormat, "Format string for the selected digitiser, or custom format string for unlisted digitisers"},
    {D::kPort, "Specify the COM port your digitiser is connected to"},
    {D::kBaud, "Specify the baud rate that your digitiser uses for serial communications"},
    {D::kDataBits, "Specify the number of data bits that your digitiser uses for serial communications"},
    {D::kParity, "Specify the parity that your digitiser uses for serial communications"},
    {D::kStopBits, "Specify the number of stop bits that your digitiser uses for serial communications"},
    {D::kTest,
     "Click here once you have filled in all digitiser settings, to test the correct operation of the "
     "digitiser"},
    {D::kInit, "Initialisation string required by some non-standard digitisers"},
    {D::kScale, "Calibrate Draftmere to the scale of the drawing you are digitising"},
};

CComboBox* Combo(const CDialog& dialog, int id) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(id));
}

// The array's length is deduced from the argument, so a list can grow without a count to keep in
// step.
template <std::size_t N>
void FillList(const CDialog& dialog, int id, const char* const (&items)[N]) {
    for (const char* item : items)
        Combo(dialog, id)->AddString(item);
}

// Selects the item whose text is the number, as its decimal text.
void SelectNumber(const CDialog& dialog, int id, int value) {
    CComboBox* combo = Combo(dialog, id);
    const std::string text = std::to_string(value);
    for (int i = 0; i < combo->GetCount(); ++i) {
        std::string item;
        combo->GetLBText(i, item);
        // Both tests are needed. The number keeps 1 from matching 1200, which merely begins with
        // it; the text keeps 0 from matching an item without digits, for which atoi also gives 0.
        // For 14400 the item with a trailing blank passes both. If nothing matches, the selection
        // stays as it is.
        if (std::atoi(item.c_str()) == value && item.rfind(text, 0) == 0) {
            combo->SetCurSel(i);
            return;
        }
    }
}

// Gives 0 for an empty text, as when nothing is selected in the list.
int NumberOf(const CDialog& dialog, int id) {
    std::string text;
    dialog.GetDlgItemText(id, text);
    return std::atoi(text.c_str());
}

// Longer texts are cut to limit characters, without a warning.
std::string TextOf(const CDialog& dialog, int id, std::size_t limit) {
    std::string text;
    dialog.GetDlgItemText(id, text);
    if (text.size() > limit)
        text.resize(limit);
    return text;
}

}  // namespace

CDigSetupDlg::CDigSetupDlg(tDigitiser& driver, CCadWindow& window, CWnd* parent)
    : CDialog(kSetupTemplate, parent), m_driver(driver), m_window(window) {}

// The lists must be filled before Fill is called, since it selects among their items.
BOOL CDigSetupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int i = 0; i < kTypeCount; ++i)
        Combo(*this, kType)->AddString(tDigitiser::GetTypeName(i).c_str());
    FillList(*this, kPort, kPorts);
    FillList(*this, kBaud, kBauds);
    FillList(*this, kDataBits, kDataBitItems);
    FillList(*this, kParity, kParities);
    FillList(*this, kStopBits, kStopBitItems);
    Fill();
    if (cadToolTips)
        for (const auto& [id, tip] : kTips)
            GetDlgItem(id)->SetToolTip(tip);
    cadCentreWindow(0, this);
    return TRUE;
}

void CDigSetupDlg::Fill() {
    Combo(*this, kType)->SelectString(-1, tDigitiser::GetTypeName(m_driver.GetType()).c_str());
    SetDlgItemText(kFormat, m_driver.format.c_str());
    SetDlgItemText(kInit, m_driver.initString.c_str());
    SelectNumber(*this, kPort, m_driver.comPort);
    SelectNumber(*this, kBaud, m_driver.baud);
    SelectNumber(*this, kDataBits, m_driver.dataBits);
    SelectNumber(*this, kStopBits, m_driver.stopBits);
    // Set by position and not by SelectNumber, because the items are words.
    Combo(*this, kParity)->SetCurSel(m_driver.parity);
    // While this flag is true, OnCommand acts on a change of type. It is set last, once the
    // controls hold the driver's values.
    m_filling = true;
}

// Turns the reaction to type changes off while the driver reads the controls, so that the format
// box is not overwritten meanwhile. Returns 0 on success and nonzero when the format was refused.
int CDigSetupDlg::Apply() {
    m_filling = false;
    const int result = m_driver.ReadDialogSettings(*this);
    m_filling = true;
    return result;
}

// Reads the type first, since the format is judged and, if need be, replaced according to it. A
// refused format puts the type's default into the driver and the box and returns -1. The type has
// been taken over by then, but the init string and port settings keep their former values.
int tDigitiser::ReadDialogSettings(CDialog& dialog) {
    SetTypeByName(TextOf(dialog, CDigSetupDlg::kType, 49).c_str());
    format = TextOf(dialog, CDigSetupDlg::kFormat, 49);
    m_status = 0;
    if (m_type != 1 && ParseFormat() != 0) {
        cadWarningBox(dialog.m_hWnd, "Bad format");
        format = GetDefaultFormat(m_type);
        dialog.SetDlgItemText(CDigSetupDlg::kFormat, format.c_str());
        return -1;
    }
    initString = TextOf(dialog, CDigSetupDlg::kInit, 59);
    comPort = NumberOf(dialog, CDigSetupDlg::kPort);
    baud = NumberOf(dialog, CDigSetupDlg::kBaud);
    dataBits = NumberOf(dialog, CDigSetupDlg::kDataBits);
    stopBits = NumberOf(dialog, CDigSetupDlg::kStopBits);
    // With nothing selected the index is negative, and the driver's parity is kept.
    const int chosen = Combo(dialog, CDigSetupDlg::kParity)->GetCurSel();
    if (chosen >= 0)
        parity = chosen;
    return 0;
}

// Applies the settings, opens the port anew with them and runs the test dialogue. A refused format
// or a failed connection ends it early, with m_tested as it was.
void CDigSetupDlg::Test() {
    if (Apply() != 0)
        return;
    m_driver.Disconnect();
    // Shows what the driver really took, for example a format cut to 49 characters.
    Fill();
    if (m_driver.Connect() != 0) {
        cadWarningBox(m_hWnd, "Digitizer error: %s", m_driver.GetStatusText().c_str());
        return;
    }
    // The running mark encloses the modal dialogue and is taken off as soon as it closes.
    m_driver.SetTestRunning(true);
    CDigTestDlg test(m_driver, &m_window, this);
    test.DoModal();
    m_driver.SetTestRunning(false);
    // The dialogue's result is not looked at: closing it with OK or with Cancel counts as tested.
    m_tested = true;
}

BOOL CDigSetupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    switch (id) {
        case kType:
            if (HIWORD(wParam) == CBN_SELCHANGE && m_filling) {
                const int type = Combo(*this, kType)->GetCurSel();
                // The list position serves as the type number. The new type's default replaces
                // whatever format was in the box, and the type has to be tested again.
                SetDlgItemText(kFormat, tDigitiser::GetDefaultFormat(type).c_str());
                m_typeChanged = true;
                m_tested = false;
            }
            return TRUE;
        case kTest:
            Test();
            return TRUE;
        case kScale:
            if (m_tested)
                m_driver.Calibrate(*this, m_window);
            else
                cadWarningBox(m_hWnd, "Must do Test before scaling");
            return TRUE;
        case kOk: {
            // The type is compared by name with type 0, which may be accepted without a test. The
            // type-changed mark is not cleared here, so after a change it is the test that opens
            // the way.
            if (m_typeChanged && !m_tested && TextOf(*this, kType, 49) != tDigitiser::GetTypeName(0)) {
                cadWarningBox(m_hWnd, "Must do Test after Type change");
                return TRUE;
            }
            // When the format is refused the dialogue stays open, showing the default format for
            // another try.
            if (Apply() == 0)
                EndDialog(IDOK);
            return TRUE;
        }
        case IDHELP:
            return OnHelpInfo(nullptr);
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL CDigSetupDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Digitizer_Setup_Dialog.htm");
    return TRUE;
}
