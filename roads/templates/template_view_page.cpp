/*
 * Draws the edited template as a cross section and tries it on a digitised ground line.
 * RefreshView rebuilds the design section from the record and DrawTemplateView paints it; OnTest
 * then has the application change that section in place, so it must not be rebuilt while the
 * result is shown. Mouse and paint events reach OnPreviewEvent through a plain function that finds
 * the page by a file-level pointer. The shared viewMode decides the picture: 0 the design, 1 the
 * ground as well, 2 also the layers and test lines.
 */
#include "templates/template_view_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/defaults.h"
#include "core/messages.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/point_dialogs.h"
#include "database/road/kerb_group.h"
#include "database/road/layerworks.h"
#include "database/roadwindow/road_event.h"
#include "database/strings/section_points.h"
#include "platform/ui/controls.h"
#include "shell/dialog_fields.h"
#include "templates/template_test_routines.h"
#include "templates/template_wnd.h"

namespace {

using P = CTemplateViewPage;

constexpr int kExaggerationStart = 2;
constexpr int kExaggerationMin = 1;
constexpr int kExaggerationMax = 10;
constexpr double kLevel = 100.0;
// Half a unit above the left pivot, so a dual template's two carriageways are drawn at different
// levels.
constexpr double kRightLevel = 100.5;
constexpr double kTiny = 1e-12;
// A kerb step with no width is drawn this far across instead.
constexpr double kFlatKerbStep = 0.001;

const DlgTemplate kTemplate{
    P::kResourceId,
    "View",
    {
        {P::kFrame, DlgKind::Static, "", nullptr, 7, 7, 366, 170, SS_BLACKFRAME},
        {-1, DlgKind::Static, "Left test:", nullptr, 7, 184, 40, 8},
        {P::kLeftTest, DlgKind::Static, "", nullptr, 50, 184, 140, 8},
        {-1, DlgKind::Static, "Right test:", nullptr, 195, 184, 40, 8},
        {P::kRightTest, DlgKind::Static, "", nullptr, 238, 184, 140, 8},
        {P::kShowGrid, DlgKind::CheckBox, "Show grid", nullptr, 7, 200, 60, 10},
        {-1, DlgKind::Static, "Vertical exaggeration", nullptr, 72, 201, 72, 8},
        {P::kExaggeration, DlgKind::Edit, "", nullptr, 146, 199, 24, 12, ES_READONLY},
        {P::kSpin, DlgKind::Spin, "", nullptr, 170, 199, 10, 12},
        {-1, DlgKind::Static, "Offset:", nullptr, 7, 219, 28, 8},
        {P::kOffset, DlgKind::Edit, "", nullptr, 36, 217, 56, 12, ES_READONLY},
        {-1, DlgKind::Static, "Elevation:", nullptr, 98, 219, 36, 8},
        {P::kElevation, DlgKind::Edit, "", nullptr, 136, 217, 56, 12, ES_READONLY},
        {P::kAddGround, DlgKind::PushButton, "&Add Ground", nullptr, 253, 198, 58, 14},
        {P::kTest, DlgKind::PushButton, "&Test", nullptr, 315, 198, 58, 14},
    },
    380,
    236,
};

const std::array<DbfToolTip, 6> kTips{{
    {P::kShowGrid, "Check this box to have a grid overlayed on the display"},
    {P::kExaggeration, "Use the spin button to specify the exaggeration factor "},
    {P::kOffset, "The current offset of the cursor"},
    {P::kElevation, "The current elevation of the cursor "},
    {P::kAddGround, "Click this button to add a ground definition for testing purposes"},
    {P::kTest, "Click this button to check the application of the template on the current ground definition"},
}};

// Not owning. The preview's callback carries no context, so the page registers itself here in
// OnInitDialog and takes itself out in OnDestroy or its destructor.
CTemplateViewPage* g_viewPage = nullptr;

void ViewPageCallback(EVENT* event) {
    if (g_viewPage != nullptr && event != nullptr)
        g_viewPage->OnPreviewEvent(*event);
}

bool IsDual(const TEMPLATE& tem) {
    return tem.type == kTemplateDual;
}

}  // namespace

CTemplateViewPage* roadTemplateViewPage() {
    return g_viewPage;
}

CTemplateViewPage::CTemplateViewPage(TemplateEditorState& state)
    : CPropertyPage(kTemplate),
      m_state(state),
      m_offsetField(std::make_unique<CFloatEdit>()),
      m_elevationField(std::make_unique<CFloatEdit>()) {
    // The mask keeps the stored pen within 0 to 255; 257 would become 1.
    m_layerPen = coreGetDefaultInt("Vazuv", "LayerPen", 1) & 0xFF;
    m_kerbPen = coreGetDefaultInt("Vazuv", "KerbPen", 8) & 0xFF;
}

CTemplateViewPage::~CTemplateViewPage() {
    // The comparison keeps a page that goes late from unhooking another page registered since.
    if (g_viewPage == this)
        g_viewPage = nullptr;
}

// The order matters: the preview must exist, the page be registered and present be set before
// RefreshView, which otherwise returns early or leaves the preview without a view.
BOOL CTemplateViewPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(kSpin))) {
        spin->SetRange32(kExaggerationMin, kExaggerationMax);
        spin->SetPos(kExaggerationStart);
    }
    SetDlgItemInt(kExaggeration, kExaggerationStart, FALSE);
    m_offsetField->SubclassDlgItem(kOffset, this);
    m_offsetField->SetParameters(-1000.0, 1000.0, "%.3lf");
    m_elevationField->SubclassDlgItem(kElevation, this);
    m_elevationField->SetParameters(-1000.0, 1000.0, "%.3lf");

    // The preview takes the frame's place and the control id 101.
    if (CWnd* frame = GetDlgItem(kFrame)) {
        RECT place{};
        // GetWindowRect answers in screen coordinates, while a child window is placed in its
        // parent's client coordinates, hence the conversion before Create.
        frame->GetWindowRect(&place);
        ScreenToClient(&place);
        frame->ShowWindow(SW_HIDE);
        auto preview = std::make_unique<CTemplateWnd>(kExaggerationStart);
        // Kept only when the window was really created; otherwise m_preview stays null, which the
        // drawing and button handlers test for.
        if (preview->Create(place, this, kPreviewId))
            m_preview = std::move(preview);
    }
    g_viewPage = this;
    TemplateValues& globals = templateEditorGlobals();
    globals.viewMode = 0;
    globals.present = true;
    RefreshView(true);
    // Taken after the refresh, because GetView then returns the view as fitted. This is where the
    // R key, Add Ground and a change of exaggeration return to.
    if (m_preview != nullptr)
        m_preview->SetHomeView(m_preview->GetView());
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CTemplateViewPage::OnSetActive() {
    CPropertyPage::OnSetActive();
    // Coming back to the page shows the ground if there is one but drops a test result: mode 2
    // becomes 1, and the refresh rebuilds the design from the record, which other pages may have
    // changed.
    templateEditorGlobals().viewMode = m_state.Ground().count > 0 ? 1 : 0;
    RefreshView(true);
    return TRUE;
}

void CTemplateViewPage::OnDestroy() {
    if (m_preview != nullptr) {
        // Unhooked first, so that destroying the window sends no closing event to a page that is
        // itself going away.
        m_preview->SetCallback(nullptr);
        m_preview->DestroyWindow();
        m_preview.reset();
    }
    if (g_viewPage == this)
        g_viewPage = nullptr;
    CPropertyPage::OnDestroy();
}

// ---- The design section

void CTemplateViewPage::BuildDesignSection() {
    // Points are added from left to right. The codes -100 and 100 mark the outer break points,
    // -101 and 101 the median edges; the kerb and test line code finds its places again by them.
    TEMPLATE& t = m_state.tem;
    XSECTION& design = m_state.Design();
    UI_LIST* kerbs = &m_state.kerbs;
    design.count = 0;
    const double cfL = t.leftCrossfall, cfR = t.rightCrossfall;
    if (!IsDual(t)) {
        const double wl = t.leftCentreWidth, wr = t.rightCentreWidth;
        // A positive crossfall rises away from the centre. With a width of 3.5 and a crossfall of
        // -3 the point lies at offset -3.5, level 100 + 3.5 * -3 / 100 = 99.895.
        dbfAddOffsetElevation(-wl, kLevel + wl * cfL / 100.0, 0, -100, &design);
        // The sign is turned because the left crossfall is measured outwards, against growing
        // offsets; the right side passes its own unchanged.
        dbfAddKerb(kerbs, t.leftKerb, -100, -cfL, &design, 0);
        dbfAddOffsetElevation(0.0, kLevel, 0, 0, &design);
        dbfAddOffsetElevation(wr, kLevel + wr * cfR / 100.0, 0, 100, &design);
    } else {
        const TemplateTestRoutines& routines = roadTemplateTestRoutines();
        const double cl = t.leftCentreWidth, cr = t.rightCentreWidth;
        const double sl = t.leftPivotToShoulder, sr = t.rightPivotToShoulder;
        const double ml = t.leftPivotToMedian, mr = t.rightPivotToMedian;
        // Levels run both ways from the pivot at -cl. With cl 10, sl 7, ml 3 and a crossfall of -3
        // the shoulder is at -17, level 99.79, and the median edge at -7, level 100.09.
        dbfAddOffsetElevation(-(cl + sl), kLevel + sl * cfL / 100.0, 0, -100, &design);
        dbfAddKerb(kerbs, t.leftKerb, -100, -cfL, &design, 0);
        dbfAddOffsetElevation(ml - cl, kLevel - ml * cfL / 100.0, 0, -101, &design);
        dbfAddKerb(kerbs, t.leftMedianKerb, -101, -cfL, &design, 0);
        // The count is also the 1-based position of the last point, so the lower median table
        // carries on rightwards from the left median edge and its kerb.
        if (routines.addCompulsory != nullptr)
            routines.addCompulsory(&t.ranges[kLowerMedianRange], design.count, &t, &design, 1);
        dbfAddOffsetElevation(cr - mr, kRightLevel - mr * cfR / 100.0, 0, 101, &design);
        const int medianAt = dbfAddKerb(kerbs, t.rightMedianKerb, 101, cfR, &design, 0);
        dbfAddOffsetElevation(cr + sr, kRightLevel + sr * cfR / 100.0, 0, 100, &design);
        // The upper median table runs leftwards from the position the kerb call returned, towards
        // the points already placed from the left side. Position 0 gives nothing to start from and
        // is passed over.
        if (routines.addCompulsory != nullptr && medianAt > 0)
            routines.addCompulsory(&t.ranges[kUpperMedianRange], medianAt, &t, &design, -1);
    }
    // Shared by both kinds of template, since either branch has added the point coded 100 by now.
    dbfAddKerb(kerbs, t.rightKerb, 100, cfR, &design, 0);
}

void CTemplateViewPage::RefreshView(bool rehook) {
    if (m_preview == nullptr)
        return;
    XSECTION& design = m_state.Design();
    const bool present = templateEditorGlobals().present;
    _bsRECT limits{0, 0, 0, 0};
    if (present) {
        BuildDesignSection();
        dbfSectLimits(limits, design);
    }
    if (present && design.count > 0) {
        // The limits may come with top and bottom either way round, so they are sorted before the
        // margin is added.
        double top = std::max(limits.top, limits.bottom), bottom = std::min(limits.top, limits.bottom);
        double left = limits.left, right = limits.right;
        // A quarter of the section's size is left free on each side, but at least 5 in level and
        // 10 in offset. A section from -3.5 to 3.5 gets 10, not 1.75, and is asked for from -13.5
        // to 13.5.
        const double m = std::max((top - bottom) / 4.0, 5.0);
        const double n = std::max((right - left) / 4.0, 10.0);
        top += m;
        bottom -= m;
        left -= n;
        right += n;
        // Without rehook the present zoom and pan stay, which a repaint depends on.
        if (rehook) {
            m_preview->SetCallback(&ViewPageCallback);
            const tPreviewRect rect{left, right, top, bottom};
            m_preview->SetView(&rect, 1);
        }
        DrawTemplateView();
        return;
    }
    // With nothing to show the preview loses both callback and view, so it stays blank and reports
    // no mouse input.
    m_preview->SetCallback(nullptr);
    m_preview->SetView(nullptr, 0);
}

// ---- Drawing

void CTemplateViewPage::DrawTemplateView() {
    if (m_preview == nullptr)
        return;
    CTemplateWnd& w = *m_preview;
    const TemplateValues& globals = templateEditorGlobals();
    const int defaultPen = templateDefaultPen();
    // Everything is painted at once onto the cleared window, so later items lie over earlier ones:
    // centre line, grid, design, kerbs, pivots, ground, layers.
    w.ClearWindow();
    const tPreviewRect v = w.GetView();
    w.DrawLine(defaultPen, 0, 0.0, v.top, 0.0, v.bottom);

    // With the left edge at -13.5, the right at 13.5 and a spacing of 5, the count starts at
    // trunc(-2.7) = -2 and draws -10, -5, 5 and 10. A spacing of 0 or less draws no lines in that
    // direction.
    if (m_showGrid) {
        // Counted in whole spacings from the edge's multiple, so that the
        // line at offset 0 is known as such and left to the centre line.
        if (m_gridX > 0.0)
            for (long k = std::lround(std::trunc(v.left / m_gridX)); k * m_gridX < v.right; ++k)
                if (k != 0)
                    w.DrawLine(m_gridPen, 1, k * m_gridX, v.top, k * m_gridX, v.bottom);
        // Level 0 is not left out here, as no other line stands for it.
        if (m_gridY > 0.0)
            for (long k = std::lround(std::trunc(v.bottom / m_gridY)); k * m_gridY < v.top; ++k)
                w.DrawLine(m_gridPen, 1, v.left, k * m_gridY, v.right, k * m_gridY);
    }

    w.DrawSection(templatePen(), m_state.Design(), 0.0, 1, 0);
    DrawKerbs();

    const TEMPLATE& t = m_state.tem;
    if (IsDual(t)) {
        // Circles and letters are sized from the height of the view, so they keep their size on
        // screen when zoomed: a view 10 high gives a radius of 0.1 and letters 0.5 high.
        const double d = std::fabs(v.top - v.bottom);
        const double cl = t.leftCentreWidth, cr = t.rightCentreWidth;
        w.DrawCircle(defaultPen, 1, -cl, kLevel, d / 100.0);
        w.DrawCircle(defaultPen, 1, cr, kRightLevel, d / 100.0);
        // PL is aligned to the right and PR to the left, so both labels extend outwards from their
        // pivots.
        w.DrawText("PL", -cl - d / 100.0, kLevel + 0.1, d / 20.0, 0.0, 0.0, defaultPen, 7);
        w.DrawText("PR", cr + d / 100.0, kRightLevel + 0.1, d / 20.0, 0.0, 0.0, defaultPen, 1);
    }

    if (globals.viewMode == 1 || globals.viewMode == 2)
        w.DrawSection(templateGroundPen(), m_state.Ground(), 0.0, 0, 0);
    if (globals.viewMode == 2) {
        DrawLayers();
        WriteTestLines();
    }
}

void CTemplateViewPage::DrawKerbs() {
    const TEMPLATE& t = m_state.tem;
    const XSECTION& design = m_state.Design();
    struct KerbPlace {
        int kerb;
        int code;
        int direction;
    };
    // The direction turns a kerb's steps away from its carriageway: outwards at the shoulders,
    // into the median at the median edges. The two shoulder kerbs must stay first, because a
    // template that is not dual uses just those.
    std::array<KerbPlace, 4> places{{
        {t.leftKerb, -100, -1},
        {t.rightKerb, 100, 1},
        {t.leftMedianKerb, -101, 1},
        {t.rightMedianKerb, 101, -1},
    }};
    const int shown = IsDual(t) ? 4 : 2;
    for (int k = 0; k < shown; ++k) {
        const KerbPlace& place = places[static_cast<std::size_t>(k)];
        if (place.kerb == 0)
            continue;
        CKerbGroup* group = dbfGetKerbGroup(&m_state.kerbs, place.kerb);
        if (group == nullptr)
            continue;
        // A 1-based point number, 0 when the section has no point with that code.
        const int reference = dbfRelativePtno(place.code, design);
        if (reference == 0)
            return;
        const SECTMEM& start = design.points[reference - 1];
        double x = start.offset, y = start.elevation;
        PNT_2D_record step{};
        int flag = 0;
        // Each step is relative to the end of the one before, and the kerb is finished when
        // GetKerbGeom returns 0. With direction -1 a step of 0.15 across and 0.1 up goes 0.15 to
        // the left and 0.1 up.
        for (int i = 1; group->GetKerbGeom(place.kerb, i, step, flag); ++i) {
            const double across = std::fabs(step.x) <= kTiny ? kFlatKerbStep : step.x;
            const double nx = x + across * place.direction, ny = y + step.y;
            m_preview->DrawLine(m_kerbPen, 0, x, y, nx, ny);
            x = nx;
            y = ny;
        }
        // Closes the outline back to the break point it started from.
        m_preview->DrawLine(m_kerbPen, 0, x, y, start.offset, start.elevation);
    }
}

void CTemplateViewPage::DrawLayers() {
    const TEMPLATE& t = m_state.tem;
    const XSECTION& design = m_state.Design();
    // Two buffers on the heap change roles from layer to layer, so that one can be joined to the
    // layer above it without copying a section.
    auto line = std::make_unique<XSECTION>();
    auto previous = std::make_unique<XSECTION>();
    for (const int range : {kLeftLayerworksRange, kRightLayerworksRange}) {
        const TEMPDET entries = t.ranges[range];
        double depth = 0.0;
        bool previousDrawn = false;
        for (int j = 0; j < entries.count; ++j) {
            const int entry = entries.first + j;
            // Stops at the end of the layer table if the range's first and count reach beyond it.
            if (entry < 0 || entry >= kTemplateTableSize)
                break;
            const TEMPLATE_LAYER& layer = t.layers[entry];
            // Depths add up from the surface down: layers of 0.05 and 0.15 are worked out at 0.05
            // and 0.20.
            depth += layer.depth;
            // After a swap this buffer still holds an older layer, so it is emptied before each
            // calculation.
            line->count = 0;
            line->capacity = kSectionCapacity;
            line->chainage = 0.0;
            double placeOffsets[2] = {0.0, 0.0};
            double placeLevels[2] = {0.0, 0.0};
            const bool drawn = dbfRoadCalcLayer(0.0, entry, depth, design, *line, t, placeOffsets, placeLevels,
                                                0.0, 0.0) != 0 &&
                               line->count > 0;
            if (drawn) {
                m_preview->DrawSection(m_layerPen, *line, 0.0, 0, 0);
                // A shifted layer is tied to the one above by a line at that end: from the upper
                // layer's second point to this layer's first on the left, from its last but one to
                // this layer's last on the right.
                if (j > 0 && previousDrawn && previous->count >= 2 && line->count >= 2) {
                    if (layer.leftShift != 0.0)
                        m_preview->DrawLine(m_layerPen, 0, previous->points[1].offset, previous->points[1].elevation,
                                            line->points[0].offset, line->points[0].elevation);
                    if (layer.rightShift != 0.0) {
                        const SECTMEM& a = previous->points[previous->count - 2];
                        const SECTMEM& b = line->points[line->count - 1];
                        m_preview->DrawLine(m_layerPen, 0, a.offset, a.elevation, b.offset, b.elevation);
                    }
                }
                std::swap(line, previous);
            }
            // A layer that could not be worked out breaks the chain, so the next one is not joined
            // to an older layer still held in previous.
            previousDrawn = drawn;
        }
    }
}

// ---- Test lines

void CTemplateViewPage::WriteTestLines() {
    // Without ground there is no cut or fill to tell, so texts from an earlier test are cleared.
    if (m_state.Ground().count <= 0) {
        SetDlgItemText(kLeftTest, "");
        SetDlgItemText(kRightTest, "");
        return;
    }
    WriteTestLine(-1);
    WriteTestLine(1);
}

bool CTemplateViewPage::WriteTestLine(int side) {
    const TEMPLATE& t = m_state.tem;
    const XSECTION& design = m_state.Design();
    const int breakPoint = dbfRelativePtno(side < 0 ? -100 : 100, design);
    if (breakPoint == 0)
        return false;
    const int places = t.ranges[side < 0 ? kLeftCompulsoryRange : kRightCompulsoryRange].count;
    // The testing point lies outwards of the break point by the number of compulsory points on
    // that side: break point 5 with two of them gives point 3 on the left, break point 9 gives
    // point 11 on the right.
    const int at = side < 0 ? breakPoint - places : breakPoint + places;
    if (at < 1 || at > design.count)
        return false;
    const double offset = side < 0 ? m_testOffsets.x : m_testOffsets.y;
    double ground = 0.0;
    if (dbfSectElevation(offset, &m_state.Ground(), ground) == 0)
        ground = 0.0;
    // Positive when the design lies above the ground. A design at 99.895 over ground at 98 reads
    // 1.895 FILL, ground at 101 reads 1.105 CUT; a difference of zero counts as fill.
    const double d = design.points[at - 1].elevation - ground;
    char text[96];
    if (d < -kTiny)
        std::snprintf(text, sizeof text, "%.3lf CUT testing at %.3fm", std::fabs(d), offset);
    else
        std::snprintf(text, sizeof text, "%.3lf FILL testing at %.3fm", d, offset);
    m_testText = text;
    SetDlgItemText(side < 0 ? kLeftTest : kRightTest, text);
    return true;
}

// ---- Events and controls

void CTemplateViewPage::OnPreviewEvent(const EVENT& event) {
    TemplateValues& globals = templateEditorGlobals();
    switch (event.kind) {
        case kRoadLeftDown:
            // Clicks add ground points only between Add Ground and a right click or a test; at
            // other times they change nothing.
            if (globals.groundEntry) {
                dbfAddOffsetElevation(event.x, event.y, 0, 0, &m_state.Ground());
                DrawTemplateView();
            }
            break;
        case kRoadCursorMoved:
            m_offsetField->SetValue(event.x);
            m_elevationField->SetValue(event.y);
            break;
        case kRoadRightDown:
            globals.groundEntry = false;
            // The ground disappears from the next repaint, but its points stay and can still be
            // tested.
            globals.viewMode = 0;
            break;
        case kRoadPaint:
            // After a test the design holds the applied batters, and rebuilding it from the record
            // would lose them; it is therefore only redrawn.
            if (globals.viewMode == 2)
                DrawTemplateView();
            else
                RefreshView(false);
            break;
        default:
            break;
    }
}

void CTemplateViewPage::OnAddGround() {
    if (m_preview == nullptr)
        return;
    m_preview->SetFocus();
    TemplateValues& globals = templateEditorGlobals();
    // Set before the refresh, so that clicked points show as they are added. The earlier ground is
    // discarded.
    globals.viewMode = 1;
    globals.groundEntry = true;
    m_state.Ground().count = 0;
    m_preview->ResetView();
    RefreshView(true);
}

void CTemplateViewPage::OnTest() {
    if (m_preview == nullptr)
        return;
    m_preview->SetFocus();
    TemplateValues& globals = templateEditorGlobals();
    // A ground line needs at least two points; with fewer the view falls back to the design alone.
    if (m_state.Ground().count < 2) {
        globals.viewMode = 0;
        ErrorMessage("No ground line inserted", m_hWnd);
        return;
    }
    globals.groundEntry = false;
    // The design is rebuilt before the application changes it, so repeated tests do not pile
    // batters on batters. Mode 2 follows straight after, so that later paint events leave the
    // result alone.
    RefreshView(false);
    globals.viewMode = 2;
    XAREA& a = m_area;
    // Clearing the record leaves the four batter limits at 0, which means none.
    a = XAREA{};
    a.applyTemplate = 1;
    a.leftBatter = 1;
    a.rightBatter = 1;
    a.removeExtensions = 1;
    a.mode = 0;
    // Horizontal run per unit of height: a fill 3 high reaches 6 across at 2.0, a cut 3 deep
    // reaches 4.5 at 1.5.
    a.leftFillSlope = 2.0;
    a.rightFillSlope = 2.0;
    a.leftCutSlope = 1.5;
    a.rightCutSlope = 1.5;
    const TemplateTestRoutines& routines = roadTemplateTestRoutines();
    // The result is not looked at, since a failed application still leaves the design as far as it
    // got, and that is drawn. With no routine registered the plain section appears.
    if (routines.calcPricks != nullptr)
        routines.calcPricks(&a, &m_state.tem, &m_state.Ground(), &m_state.Design(), m_testOffsets);
    DrawTemplateView();
}

void CTemplateViewPage::OnShowGrid() {
    m_showGrid = IsDlgButtonChecked(kShowGrid) == BST_CHECKED;
    // When the grid setup returns 0 the check box is cleared again, so that it agrees with
    // m_showGrid.
    if (m_showGrid && dbfSetup_Grid(this, m_gridX, m_gridY, m_gridPen) == 0) {
        m_showGrid = false;
        CheckDlgButton(kShowGrid, BST_UNCHECKED);
    }
    if (m_preview != nullptr)
        m_preview->Invalidate();
}

bool CTemplateViewPage::OnSpin(int position) {
    if (position < kExaggerationMin || position > kExaggerationMax)
        return false;
    // This also returns the preview to its home view, undoing any zoom or pan.
    if (m_preview != nullptr)
        m_preview->SetExaggeration(position);
    SetDlgItemInt(kExaggeration, static_cast<UINT>(position), FALSE);
    return true;
}

BOOL CTemplateViewPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (id) {
            case kAddGround:
                OnAddGround();
                return TRUE;
            case kTest:
                OnTest();
                return TRUE;
            case kShowGrid:
                OnShowGrid();
                return TRUE;
            default:
                break;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CTemplateViewPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (dbfAnswerToolTip(*this, lParam, kTips))
        return TRUE;
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS && header->idFrom == static_cast<UINT_PTR>(kSpin)) {
        auto* change = reinterpret_cast<NMUPDOWN*>(lParam);
        // The spin control announces a move before making it, so the new position is the sum; a
        // nonzero result refuses it. At 10 with a delta of 1, OnSpin rejects 11 and the control
        // stays at 10.
        const bool taken = OnSpin(change->iPos + change->iDelta);
        if (result != nullptr)
            *result = taken ? 0 : 1;
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

BOOL CTemplateViewPage::PreTranslateMessage(MSG* msg) {
    // Caught before the dialog sees the key, as Escape would otherwise close it and space press
    // the focused button. A letter's key code equals its capital, so it can be passed on as a
    // character.
    if (msg != nullptr && msg->message == WM_KEYDOWN && m_preview != nullptr && CTemplateWnd::TakesKey(msg->wParam)) {
        m_preview->OnChar(static_cast<UINT>(msg->wParam), 1, 0);
        return TRUE;
    }
    return CPropertyPage::PreTranslateMessage(msg);
}

BOOL CTemplateViewPage::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, kHelpTopic);
    return TRUE;
}
