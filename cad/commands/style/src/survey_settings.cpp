/*
 * Keeps the survey origin, axis order and hemisphere in a record of drawing defaults. The dialog
 * works on member copies and shows the origin as one text, which TakeOrigin reads back before the
 * order or hemisphere changes. cadSetOriginAtKnownPoint and the CHGCOORD command work out the
 * origin from a point with known coordinates, using WorldLength and HemisphereSign. Throughout,
 * survey Y goes with drawing x and survey X with drawing y.
 */
#include "cad/style/survey_settings.h"

#include <cstdio>
#include <string>

#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/base/real_text.h"
#include "cad/base/round_to_decimals.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/value_format.h"
#include "platform/ui/controls.h"

// Holds the state of the check box between runs of the dialog. cadSetOriginAtKnownPoint does not
// test it, so deciding whether to ask for a point is up to the caller.
bool gSetOriginAtKnownPoint = false;

namespace {

using D = CSurveySettingsDlg;
using S = SurveyDefaultsLayout;

constexpr std::size_t kMaxCoordinateText = 40;
// Despite its name this is a position in the record, not a denominator: the constructor reads the
// 16-bit value stored there.
constexpr std::int32_t kInchDenominator = 54;
// The unit factor stored with metres: at scale 1 and magnification 1, WorldLength turns a drawing
// length of 100000000 into 1.
constexpr double kMetreFactor = 100000000.0;

const DlgTemplate kSurveyTemplate{
    D::IDD,
    "Surveyor Settings",
    {
        {-1, DlgKind::GroupBox, "Surveyor &Origin (screen center)", "origin"},
        {D::kOrigin, DlgKind::Edit, "", "origin"},
        {D::kKnownPoint, DlgKind::CheckBox, "&Set origin at known point", "origin"},
        {D::kNorthingEasting, DlgKind::RadioButton, "&Northing, Easting", "order"},
        {D::kEastingNorthing, DlgKind::RadioButton, "&Easting, Northing", "order"},
        {D::kNorthern, DlgKind::RadioButton, "No&rthern Hemisphere", "hemisphere"},
        {D::kSouthern, DlgKind::RadioButton, "So&uthern Hemisphere", "hemisphere"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

constexpr tDialogToolTip kTips[] = {
    {D::kOrigin, "Enter the coordinates of the 'centre' of the survey"},
    {D::kKnownPoint,
     "Check this if you want to indicate the origin point on the screen after completing this dialog"},
};

// A drawing length in world units by the record's scale and units and the
// current layer's magnification.
double WorldLength(tCadEngine& engine, const std::uint8_t* record, double length) {
    // A length of 200000000 at scale 50, magnification 1 and factor 100000000 gives 100. Neither
    // the factor nor the magnification may be 0, and the result depends on the layer that is
    // current at the time of the call.
    const double factor = cadGet<double>(record, S::kUnitFactor);
    const double magnification = engine.GetLayerTable().MagX(engine.GetDrawLayer());
    return length * cadGet<double>(record, S::kScale) / (magnification * factor);
}

// +1 in the southern hemisphere (world = origin - length), -1 in the northern.
double HemisphereSign(const std::uint8_t* record) {
    return cadGet<std::int16_t>(record, S::kSouthern) != 0 ? 1.0 : -1.0;
}

// Y comes before X here, as in the calls below; both are doubles, so swapped arguments would
// compile without a warning.
void PutOrigin(std::uint8_t* record, double originY, double originX) {
    cadPut(record, S::kOriginY, originY);
    cadPut(record, S::kOriginX, originX);
}

}  // namespace

// The record is borrowed and must outlive the dialog. The values are copied so that edits to them
// can be dropped on Cancel.
CSurveySettingsDlg::CSurveySettingsDlg(CWnd* parent, std::uint8_t* record)
    : CDialog(kSurveyTemplate, parent), m_record(record) {
    m_originY = cadGet<double>(record, S::kOriginY);
    m_originX = cadGet<double>(record, S::kOriginX);
    m_order = cadGet<std::int16_t>(record, S::kOrder);
    m_southern = cadGet<std::int16_t>(record, S::kSouthern);
    m_units = cadGet<std::int16_t>(record, S::kUnits);
    m_inchDenominator = cadGet<std::int16_t>(record, kInchDenominator);
}

BOOL CSurveySettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowOrigin();
    cadCentreWindow(0, this);
    EnableToolTips(TRUE);
    cadSetToolTips(*this, kTips);
    return TRUE;
}

// Writes the members into the controls. Without a current engine the controls are left untouched.
void CSurveySettingsDlg::ShowOrigin() {
    tCadEngine* engine = cadCurrentEngine();
    if (engine == nullptr)
        return;
    CheckDlgButton(kKnownPoint, gSetOriginAtKnownPoint ? BST_CHECKED : BST_UNCHECKED);
    auto format = [&](double value) {
        std::string text;
        if (m_units == kUnitsFeetInches) {
            tValueFormat f = cadValueFormatOf(engine->GetDrawingState());
            f.units = m_units;
            f.inchDenominator = m_inchDenominator;
            text = cadFormatDimensionValue(f, value);
        } else {
            char buffer[400];
            // Seven decimals, left aligned to twelve places: 12.5 becomes "12.5000000" and two
            // spaces.
            std::snprintf(buffer, sizeof buffer, "%-12.*lf", 7, value);
            text = buffer;
        }
        if (text.size() > kMaxCoordinateText)
            text.resize(kMaxCoordinateText);
        return text;
    };
    const std::string y = format(m_originY), x = format(m_originX);
    // Order 0 puts Y first and belongs to the kEastingNorthing button; TakeOrigin has to split the
    // text by the same rule.
    const std::string shown = m_order == 0 ? y + " " + x : x + " " + y;
    SetDlgItemText(kOrigin, shown.c_str());
    CheckRadioButton(kNorthingEasting, kEastingNorthing, m_order == 0 ? kEastingNorthing : kNorthingEasting);
    CheckRadioButton(kNorthern, kSouthern, m_southern != 0 ? kSouthern : kNorthern);
}

// The reverse of ShowOrigin: m_order must still be the order in which the text was shown.
void CSurveySettingsDlg::TakeOrigin() {
    std::string text;
    GetDlgItemText(kOrigin, text);
    // A number the text lacks reads as 0.
    double first = 0, second = 0;
    cadParseTwoReals(text.c_str(), first, second);
    if (m_order == 0) {
        m_originY = first;
        m_originX = second;
    } else {
        m_originX = first;
        m_originY = second;
    }
    gSetOriginAtKnownPoint = IsDlgButtonChecked(kKnownPoint) != 0;
}

BOOL CSurveySettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Notices other than clicks go to the base class, so typing in the origin field is not read
    // until a button needs it.
    if (HIWORD(wParam) != BN_CLICKED)
        return CDialog::OnCommand(wParam, lParam);
    switch (id) {
        case kNorthingEasting:
        case kEastingNorthing:
            // The text has to be read under the old order before m_order changes. With order 0,
            // "100 200" gives Y 100 and X 200; after the switch to order 1 the field shows 200
            // first. Done the other way round, the two values would trade places.
            TakeOrigin();
            m_order = id == kNorthingEasting ? 1 : 0;
            ShowOrigin();
            return TRUE;
        case kNorthern:
        case kSouthern: {
            TakeOrigin();
            m_southern = id == kSouthern ? 1 : 0;
            // Southern bearings run clockwise from the south; northern ones
            // counter-clockwise from the north. The record takes them at once.
            m_order = m_southern != 0 ? 0 : 1;
            cadPut(m_record, S::kAngleBase, static_cast<std::int16_t>(m_southern != 0 ? 270 : 90));
            cadPut(m_record, S::kCounterClockwise, static_cast<std::int16_t>(m_southern != 0 ? 0 : 1));
            ShowOrigin();
            return TRUE;
        }
        case IDHELP:
            return OnHelpInfo(nullptr);
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL CSurveySettingsDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Survey_Settings_Dialog.htm");
    return TRUE;
}

void CSurveySettingsDlg::OnOK() {
    TakeOrigin();
    PutOrigin(m_record, m_originY, m_originX);
    cadPut(m_record, S::kOrder, m_order);
    cadPut(m_record, S::kSouthern, m_southern);
    CDialog::OnOK();
}

// Expects the record's origin fields to hold the coordinates of the point about to be clicked, and
// replaces them with the real origin. Returns 1 with the record unchanged if no point is given,
// otherwise 0.
int cadSetOriginAtKnownPoint(tCadEngine& engine, std::uint8_t* record) {
    const double originY = cadGet<double>(record, S::kOriginY);
    const double originX = cadGet<double>(record, S::kOriginX);
    const bool xFirst = cadGet<std::int16_t>(record, S::kOrder) == 1;
    char prompt[200];
    std::snprintf(prompt, sizeof prompt, "Click on point with coordinates %lf %lf",
                  xFirst ? originX : originY, xFirst ? originY : originX);
    double x = 0, y = 0;
    if (cadAskDrawingPoint(engine, prompt, x, y) != 0)
        return 1;
    const double s = HemisphereSign(record);
    // For known coordinates of 5000 and a world length of 100, the origin becomes 4900 in the
    // northern hemisphere and 5100 in the southern.
    PutOrigin(record, originY + s * WorldLength(engine, record, x),
              originX + s * WorldLength(engine, record, y));
    return 0;
}

std::int32_t cadChangeCoordinatesCommand(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::uint8_t* record = engine.GetDrawingState().GetDrawingDefaults();
    const bool wasCartesian = cadGet<std::int16_t>(record, S::kCartesian) != 0;
    std::string answer = wasCartesian ? "Cartesian" : "Surveyor";
    prompts.AskString("Cartesian or surveyor coords(L.O.) (C/S)", answer, 20);
    bool surveyor = false;
    // An answer that begins with a space switches to the other system. Otherwise S or s means
    // surveyor, and anything else means Cartesian.
    if (!answer.empty() && answer[0] == ' ')
        surveyor = wasCartesian;
    else
        surveyor = !answer.empty() && (answer[0] == 'S' || answer[0] == 's');
    cadPut(record, S::kCartesian, static_cast<std::int16_t>(surveyor ? 0 : 1));
    if (surveyor) {
        double x = 0, y = 0;
        // Answering yes leaves x and y at 0, the screen centre; any other answer asks for a point
        // on the drawing.
        if (prompts.AskYesNo(" Give coordinates of screen center ? (else of another point)", 1) != 1 &&
            cadAskDrawingPoint(engine, "Enter a point whose coordinates you know", x, y) != 0) {
            // The switch to surveyor coordinates stands; the origin does not move.
            cadMarkDataChanged(engine);
            return 0;
        }
        // The axes cross here: drawing x becomes survey Y, and drawing y becomes survey X.
        double worldY = x, worldX = y;
        engine.DrawingToWorld(worldY, worldX);
        const int decimals = cadGet<std::int16_t>(record, S::kCoordinateDecimals);
        // Rounds just the values offered in the next question; the coordinates typed there are
        // used as they are.
        worldY = cadRoundToDecimals(worldY, decimals);
        worldX = cadRoundToDecimals(worldX, decimals);
        prompts.AskTwoDoubles("Enter surveyor coordinates of this point (Y X)", worldY, worldX);
        // Millimetres give way to metres before the origin is worked out, because WorldLength
        // divides by the unit factor stored here.
        if (cadGet<std::int16_t>(record, S::kUnits) == kUnitsMillimetres) {
            cadInfoBox("Remember: from now on all units in meters");
            cadPut(record, S::kUnits, static_cast<std::int16_t>(kUnitsMetres));
            cadPut(record, S::kUnitFactor, kMetreFactor);
        }
        const double s = HemisphereSign(record);
        // For the screen centre both lengths are 0, so the origin is simply the coordinates
        // entered.
        PutOrigin(record, WorldLength(engine, record, x) * s + worldY,
                  WorldLength(engine, record, y) * s + worldX);
    }
    cadMarkDataChanged(engine);
    return 0;
}

namespace {
const tVerbRegistration kSurveyVerbs{{"CHGCOORD", cadChangeCoordinatesCommand}};
}  // namespace
