// The Properties and Text pages of the "Select" sheet.
#include <algorithm>
#include <cctype>

#include "cad/base/dialog_settings.h"
#include "cad/window/select_sheet.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using S = tSelectionDef;

const DlgTemplate kPropertiesTemplate{
    111,
    "Properties",
    {
        {CSelectProperty::kAllowAll, DlgKind::CheckBox, "All&ow All", "current"},
        {180, DlgKind::CheckBox, "Current &Color", "current"},
        {181, DlgKind::CheckBox, "Current &Linetype", "current"},
        {183, DlgKind::CheckBox, "Current &Width", "current"},
        {184, DlgKind::CheckBox, "Current &Symbol", "current"},
        {186, DlgKind::CheckBox, "Current Polyline &Fill", "current"},
        {182, DlgKind::CheckBox, "Current La&yer", "current"},
        {CSelectProperty::kHatchAndNonHatch, DlgKind::CheckBox, "Hatch and &Non Hatch", "hatch"},
        {CSelectProperty::kCurrentHatch, DlgKind::CheckBox, "Current &Hatch", "hatch"},
        {CSelectProperty::kHatchOnly, DlgKind::CheckBox, "H&atch/Solid fill only", "hatch"},
        {IDCANCEL, DlgKind::PushButton, "Clos&e"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

// Ties each check box to one flag of the selection filter. The ids must match those in the
// template above, or a box and its flag come apart.
constexpr CSelectFilterPage::Binding kPropertyBindings[] = {
    {157, S::kAllProperties}, {180, S::kColour},       {181, S::kLineType}, {183, S::kWidth},
    {184, S::kSymbol},        {186, S::kPolylineFill}, {182, S::kLayer},    {1044, S::kHatchAndNonHatch},
    {185, S::kCurrentHatch},  {1049, S::kHatchOnly},
};

// The boxes that Allow All switches together. The three hatch boxes are left out because they are
// set to fixed states of their own.
constexpr int kPropertyBoxes[] = {180, 181, 183, 184, 186, 182};

constexpr tDialogToolTip kPropertyTips[] = {
    {157, "Ignore properties filter when selecting entities"},
    {180, "Select only entities with the current colour"},
    {181, "Select only entities with the current line type"},
    {182, "Select only entities on the current layer"},
    {183, "Select only entities with the current line width"},
    {184, "Select only entities with the current symbol linetype"},
    {185, "Select only hatch perimeters that match the current default hatch"},
    {186, "Select only entities with the current fill colour"},
    {1044, "Check this to select both hatch and non-hatch entities"},
    {1049, "Select only hatch perimeters"},
};

const DlgTemplate kTextTemplate{
    110,
    "Text",
    {
        {CSelectTextDef::kAllowAll, DlgKind::CheckBox, "All&ow All", "current"},
        {1035, DlgKind::CheckBox, "Current &Font", "current"},
        {1036, DlgKind::CheckBox, "Current Text &Size", "current"},
        {1037, DlgKind::CheckBox, "Current Text &Width", "current"},
        {1038, DlgKind::CheckBox, "Current Text &Angle", "current"},
        {1039, DlgKind::CheckBox, "Current Text &Label Origin", "current"},
        {1040, DlgKind::CheckBox, "Current Text L&ine Space", "current"},
        {1041, DlgKind::CheckBox, "Current Text Ali&gn", "current"},
        {CSelectTextDef::kMatchText, DlgKind::CheckBox, "&Match Text", "match"},
        {CSelectTextDef::kFragment, DlgKind::Edit, "", "match"},
        {IDCANCEL, DlgKind::PushButton, "Clos&e"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

// Holds the check boxes only. The text fragment is a string and not a flag, so it travels through
// LoadExtra and WriteExtra.
constexpr CSelectFilterPage::Binding kTextBindings[] = {
    {157, S::kAllText},      {1035, S::kTextFont},      {1036, S::kTextSize},
    {1037, S::kTextWidth},   {1038, S::kTextAngle},     {1039, S::kTextOrigin},
    {1040, S::kTextSpacing}, {1041, S::kTextAlignment}, {1042, S::kMatchText},
};

constexpr tDialogToolTip kTextTips[] = {
    {157, "Check this to ignore text filtering"},
    {1035, "Select only text entities which use the current font"},
    {1036, "Select only text entities which use the current text size"},
    {1037, "Select only text entities which use the current text width"},
    {1038, "Select only text entities which have the current text angle"},
    {1039, "Select only text entities which use the current label origin"},
    {1040, "Select only text entities which use the current line spacing"},
    {1041, "Select only text entities which use the current text alignment"},
    {1042, "Select only text entities that contain the specified text fragment"},
    {1043, "Enter text fragment to match here"},
};

std::string Upper(std::string text) {
    // toupper is undefined for negative values, so each character is passed as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// ---- Properties

CSelectProperty::CSelectProperty(CSelectSheet& sheet)
    : CSelectFilterPage(kPropertiesTemplate, sheet, kPropertyBindings,
                        "Dialogs/Properties_Selection_Filters_Dialog.htm") {
    // The page starts out filtering nothing: all properties are allowed, and hatched and unhatched
    // entities alike.
    SetValue(kAllowAll, 1);
    SetValue(kHatchAndNonHatch, 1);
}

BOOL CSelectProperty::OnInitDialog() {
    CSelectFilterPage::OnInitDialog();
    cadSetToolTips(*this, kPropertyTips);
    return TRUE;
}

void CSelectProperty::Loaded() {
    // Which hatch boxes can be used depends on which are checked, so this is worked out afresh
    // from the loaded values.
    EnableHatchBoxes();
}

// Hatch only can be used while the box for both kinds is clear. Current hatch needs that as well
// as hatch only being checked, as it narrows that choice further.
void CSelectProperty::EnableHatchBoxes() {
    const bool both = IsDlgButtonChecked(kHatchAndNonHatch) == BST_CHECKED;
    const bool only = IsDlgButtonChecked(kHatchOnly) == BST_CHECKED;
    GetDlgItem(kHatchOnly)->EnableWindow(both ? FALSE : TRUE);
    GetDlgItem(kCurrentHatch)->EnableWindow(!both && only ? TRUE : FALSE);
}

BOOL CSelectProperty::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kAllowAll: {
                // Checking Allow All clears the single properties, and clearing it checks them
                // all, so the two never contradict each other after this click.
                const UINT other = IsDlgButtonChecked(kAllowAll) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
                for (int box : kPropertyBoxes)
                    CheckDlgButton(box, other);
                // The hatch boxes go back to the unfiltered state whichever way Allow All was
                // clicked.
                CheckDlgButton(kHatchAndNonHatch, BST_CHECKED);
                CheckDlgButton(kCurrentHatch, BST_UNCHECKED);
                CheckDlgButton(kHatchOnly, BST_UNCHECKED);
                // CheckDlgButton sends no click message, so the enabled states have to be updated
                // by hand, and only after the boxes have their new values.
                EnableHatchBoxes();
                // Comes last because the filter is to take the boxes as they now stand.
                WriteFilter();
                return TRUE;
            }
            case kHatchAndNonHatch:
            case kHatchOnly:
                EnableHatchBoxes();
                return TRUE;
            default:
                break;
        }
    }
    return CSelectFilterPage::OnCommand(wParam, lParam);
}

// ---- Text

CSelectTextDef::CSelectTextDef(CSelectSheet& sheet)
    : CSelectFilterPage(kTextTemplate, sheet, kTextBindings, "Dialogs/Text_Selection_Filters_Dialog.htm") {
    SetValue(kAllowAll, 1);
}

BOOL CSelectTextDef::OnInitDialog() {
    CSelectFilterPage::OnInitDialog();
    // Keeps typed text within the buffers used below, which have room for kMaxFragment characters
    // and the closing zero.
    static_cast<CEdit*>(GetDlgItem(kFragment))->SetLimitText(kMaxFragment);
    cadSetToolTips(*this, kTextTips);
    return TRUE;
}

// Adds the fragment to what the base class does for the boxes; FromControls is its counterpart and
// must cover the same fields.
void CSelectTextDef::ToControls() {
    CSelectFilterPage::ToControls();
    SetDlgItemText(kFragment, m_fragment.c_str());
}

void CSelectTextDef::FromControls() {
    CSelectFilterPage::FromControls();
    char text[kMaxFragment + 1] = {};
    GetDlgItemText(kFragment, text, sizeof text);
    m_fragment = text;
}

void CSelectTextDef::LoadExtra(const tSelectionDef& def) {
    // A stored fragment may be longer than the edit field allows, so it is cut to the same limit.
    // An empty one stays empty.
    m_fragment = def.Fragment().substr(0, kMaxFragment);
}

void CSelectTextDef::WriteExtra(tSelectionDef& def) {
    def.SetFragment(m_fragment);
}

BOOL CSelectTextDef::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // The fragment is turned to upper case once the user leaves the field and not at each key,
    // which would disturb the caret.
    if (id == kFragment && HIWORD(wParam) == EN_KILLFOCUS) {
        char text[kMaxFragment + 1] = {};
        GetDlgItemText(kFragment, text, sizeof text);
        SetDlgItemText(kFragment, Upper(text).c_str());
        return TRUE;
    }
    if (id == kAllowAll && HIWORD(wParam) == BN_CLICKED) {
        const bool all = IsDlgButtonChecked(kAllowAll) == BST_CHECKED;
        // Relies on the ids from kFont to kMatchText being consecutive; a box with an id in that
        // range is switched too. Match Text is included, so clearing Allow All turns it on as
        // well.
        for (int box = kFont; box <= kMatchText; ++box)
            CheckDlgButton(box, all ? BST_UNCHECKED : BST_CHECKED);
        // The fragment is emptied only when all text is allowed; clearing Allow All keeps whatever
        // was typed.
        if (all)
            SetDlgItemText(kFragment, "");
        // Written after the boxes and the fragment have changed, so the filter gets both in their
        // new state.
        WriteFilter();
        return TRUE;
    }
    return CSelectFilterPage::OnCommand(wParam, lParam);
}
