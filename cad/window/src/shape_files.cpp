// Shapefile import and export through shapelib, and the attribute dialog.
#include "cad/window/shape_files.h"

#include <shapefil.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/message_pump.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/zoom_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/text_defaults_dialog.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/zoom_defaults.h"
#include "cad/window/cad_window.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"

namespace {

using D = CShapeAttribDlg;
constexpr const char* kFilter = "ArcView Shape Files (*.shp)|*.shp||";
constexpr std::int32_t kSouthern = 50;  // drawing-defaults int16

const DlgTemplate kAttribTemplate{
    3510,
    "Shapefile Attributes",
    {
        {-1, DlgKind::Static, "Available attributes", "lists"},
        {D::kAvailable, DlgKind::ListBox, "", "lists", 0, 0, 0, 0, LBS_EXTENDEDSEL},
        {D::kAdd, DlgKind::PushButton, ">", "moves"},
        {D::kAddAll, DlgKind::PushButton, ">>", "moves"},
        {D::kRemove, DlgKind::PushButton, "<", "moves"},
        {D::kRemoveAll, DlgKind::PushButton, "<<", "moves"},
        {-1, DlgKind::Static, "Selected attributes", "chosen"},
        {D::kSelected, DlgKind::ListBox, "", "chosen", 0, 0, 0, 0, LBS_EXTENDEDSEL},
        {D::kTextSettings, DlgKind::PushButton, "Text Settings", "buttons"},
        {IDOK, DlgKind::DefPushButton, "OK", "buttons"},
        {IDCANCEL, DlgKind::PushButton, "Cancel", "buttons"},
    },
};

const tDialogToolTip kTips[] = {
    {D::kAvailable, "The available attribute fields that you can select"},
    {D::kSelected, "The attribute fields you have already selected"},
    {D::kAdd, "Move the highlighted attribute fields from Available to Selected"},
    {D::kAddAll, "Move ALL Available attribute fields to Selected"},
    {D::kRemove, "Move the highlighted attribute fields from Selected to Available"},
    {D::kRemoveAll, "Move ALL Selected attribute fields to Available"},
    {D::kTextSettings, "Click here to display the standard Text Defaults dialog"},
};

// Southern-hemisphere drawings keep their coordinates negated.
double CoordinateSign(CCadWindow& window) {
    // The sign is its own inverse, so import and export multiply by the same factor: with the
    // setting at 1, 2500 in the file becomes -2500 in the drawing and 2500 again on export.
    const std::uint8_t* dd = window.Engine().GetDrawingState().GetDrawingDefaults();
    return cadGet<std::int16_t>(dd, kSouthern) == 1 ? -1.0 : 1.0;
}

// These three deleters let the shapelib handles close themselves on every early return. A
// unique_ptr does not call its deleter on null, so a failed open needs no special care.
struct ShpCloser {
    void operator()(SHPInfo* h) const { SHPClose(h); }
};
struct DbfCloser {
    void operator()(DBFInfo* h) const { DBFClose(h); }
};
struct ObjectDestroyer {
    void operator()(SHPObject* o) const { SHPDestroyObject(o); }
};
using tShp = std::unique_ptr<SHPInfo, ShpCloser>;
using tDbf = std::unique_ptr<DBFInfo, DbfCloser>;
using tShape = std::unique_ptr<SHPObject, ObjectDestroyer>;

// The text of the selected attributes of one record, joined by line breaks.
std::string AttributeText(DBFHandle dbf, int record, const std::vector<CImportFields>& fields) {
    std::vector<const CImportFields*> chosen;
    for (const CImportFields& f : fields)
        if (f.selected != 0)
            chosen.push_back(&f);
    // The text follows the order in which the user picked the fields, not their order in the
    // table.
    std::sort(chosen.begin(), chosen.end(), [](auto* a, auto* b) { return a->order < b->order; });
    std::string text;
    for (const CImportFields* f : chosen) {
        // A table may hold fewer rows than the shapefile has shapes. Such a record, like a null
        // field, adds neither text nor a line break.
        if (record >= DBFGetRecordCount(dbf) || DBFIsAttributeNULL(dbf, record, f->index))
            continue;
        const char* value = DBFReadStringAttribute(dbf, record, f->index);
        if (value == nullptr)
            continue;
        // The break goes in only between values, so a skipped field leaves no blank line. It is
        // the two characters backslash and N, not a newline: "Oak" and "12" give Oak\N12.
        if (!text.empty())
            text += "\\N";
        text += value;
    }
    return text;
}

// Every vertex a number whose drawing coordinate lies inside the edge of
// the world the drawing's objects keep to.
bool WithinTheWorld(CCadWindow& window, const SHPObject& shape, double sign) {
    constexpr double kWorldEdge = 9.9e100;
    for (int i = 0; i < shape.nVertices; ++i) {
        // The sign is applied before the conversion, as it is in Convert, so the check sees the
        // coordinates that the import will work with.
        double x = shape.padfX[i] * sign, y = shape.padfY[i] * sign;
        if (!std::isfinite(x) || !std::isfinite(y))
            return false;
        window.Engine().WorldToDrawing(x, y);
        // Written as a negated "inside" test so that a NaN coming out of the conversion is refused
        // too; a plain "greater than" would let it through.
        if (!(std::fabs(x) <= kWorldEdge && std::fabs(y) <= kWorldEdge))
            return false;
    }
    return true;
}

// Turns shapes into drawing entities: a line for one or two points, polylines for the rest. The
// pen, line type and width are read once, so a whole import looks alike, and the limit is the
// largest number of vertices put into one polyline.
class tShapeReader {
public:
    tShapeReader(CCadWindow& window, int limit)
        : m_window(window), m_limit(limit), m_sign(CoordinateSign(window)) {
        const std::uint8_t* defaults = window.Engine().GetDrawingState().GetLineArcDefaults();
        m_pen = cadGet<std::int32_t>(defaults, LineArcDefaultsLayout::kPen);
        m_lineType = static_cast<short>(cadGet<std::int16_t>(defaults, LineArcDefaultsLayout::kLineType));
        m_width = cadGet<float>(defaults, LineArcDefaultsLayout::kWidth);
    }
    // Adds one shape; the label position. False when the shape cannot be read.
    bool Convert(const SHPObject& shape, int index, double& labelX, double& labelY);

private:
    // A point is stored as a line of no length. cadExportShapeFiles recognises it by its equal
    // ends and writes it back as a point.
    void Point(double x, double y) {
        m_window.Engine().WorldToDrawing(x, y);
        m_window.gsAddLine(x, y, x, y);
    }
    // Opens a primitive of type 36, the same number the export looks for. The caller must add the
    // vertices and then end it with gsAddPrim.
    void StartPolyline(bool closed) {
        m_window.gsSetPrimHeader(36, 0, 0,
                                 static_cast<short>(m_window.Engine().GetLayerTable().GetCurrentLayer()),
                                 m_pen, m_lineType, m_width, 0, 0);
        m_window.gsSetPolylineheader(0, closed ? 1 : 0, 0, 0, m_width, 0);
    }

    CCadWindow& m_window;
    int m_limit;
    double m_sign;
    long m_pen = 1;
    short m_lineType = 1;
    float m_width = 0;
};

bool tShapeReader::Convert(const SHPObject& shape, int index, double& labelX, double& labelY) {
    const double* xs = shape.padfX;
    const double* ys = shape.padfY;
    const int n = shape.nVertices;
    auto x = [&](int i) { return xs[i] * m_sign; };
    auto y = [&](int i) { return ys[i] * m_sign; };
    const int type = shape.nSHPType;
    // A shape without vertices adds nothing, and true lets the import go on to the next one.
    if (n <= 0)
        return true;
    // A single vertex is taken as a point whatever the shape type says, since neither a line nor a
    // ring can be made from it.
    if (type == SHPT_POINT || type == SHPT_POINTZ || type == SHPT_POINTM || n == 1) {
        Point(x(0), y(0));
        labelX = x(0), labelY = y(0);
        return true;
    }
    const bool polygon = type == SHPT_POLYGON || type == SHPT_POLYGONZ || type == SHPT_POLYGONM;
    if (!polygon && n == 2) {
        double x1 = x(0), y1 = y(0), x2 = x(1), y2 = y(1);
        // The label point is taken before WorldToDrawing changes the ends in place, because the
        // caller converts the label itself. Ends (0,0) and (10,4) give (5,2).
        labelX = (x1 + x2) / 2, labelY = (y1 + y2) / 2;
        m_window.Engine().WorldToDrawing(x1, y1);
        m_window.Engine().WorldToDrawing(x2, y2);
        m_window.gsAddLine(x1, y1, x2, y2);
        return true;
    }
    // A shape that lists no parts is handled as one part running over all its vertices.
    const int parts = std::max(1, shape.nParts);
    double sumX = 0, sumY = 0;
    int counted = 0;
    for (int part = 0; part < parts; ++part) {
        // The part offsets come from the file, so they are clamped to the vertex array and to
        // rising order. With 9 vertices and starts 0 and 5 the parts are 0 to 4 and 5 to 8; an
        // offset of 20 would give an empty part instead of a read past the end.
        const int from = shape.nParts > 0 ? std::clamp(shape.panPartStart[part], 0, n) : 0;
        const int to =
            shape.nParts > 0 && part + 1 < parts ? std::clamp(shape.panPartStart[part + 1], from, n) : n;
        if (polygon) {
            int last = to;
            // The polyline is marked closed, so a repeated first point would be a vertex too many.
            // The size test keeps a ring of one point from being compared with itself and emptied.
            if (to - from >= 2 && x(to - 1) == x(from) && y(to - 1) == y(from))
                --last;  // the ring's closing point
            if (last - from > m_limit) {
                char text[160];
                std::snprintf(
                    text, sizeof text,
                    "Polygon points exceed max limit in object %d\nCurrent object will be truncated", index);
                ErrorMessage(text, m_window.GetSafeHwnd());
                last = from + m_limit;
            }
            if (last - from < 1)
                continue;
            StartPolyline(true);
            for (int i = from; i < last; ++i) {
                m_window.gsSetPolyvertex(x(i), y(i), 0, 0, 0, 0);
                // Only the first ring decides where the label goes. A square with corners (0,0),
                // (10,0), (10,10) and (0,10) gives (5,5); with its closing point counted as well
                // it would be (4,4).
                if (part == 0)
                    sumX += x(i), sumY += y(i), ++counted;
            }
            if (m_window.gsAddPrim() != 0)
                return false;
            continue;
        }
        int inPolyline = 0;
        for (int i = from; i < to; ++i) {
            // A long line is split and not cut short. With a limit of 4, vertices 0 to 9 become
            // three polylines, 0 to 3, 3 to 6 and 6 to 9, sharing their end points so that no gap
            // shows.
            if (inPolyline == m_limit) {
                if (m_window.gsAddPrim() != 0)
                    return false;
                inPolyline = 0;
                // The next part goes on from the point reached.
                StartPolyline(false);
                m_window.gsSetPolyvertex(x(i - 1), y(i - 1), 0, 0, 0, 0);
                sumX += x(i - 1), sumY += y(i - 1), ++counted, ++inPolyline;
            }
            // Starts the first polyline of a part; the later ones are started in the block above.
            // An empty part never gets here, so no primitive is opened for it.
            if (inPolyline == 0 && i == from)
                StartPolyline(false);
            m_window.gsSetPolyvertex(x(i), y(i), 0, 0, 0, 0);
            sumX += x(i), sumY += y(i), ++counted, ++inPolyline;
        }
        // Ends the last, possibly shorter, polyline. The count is 0 only when the part had no
        // vertices, and then there is no open primitive to add.
        if (inPolyline > 0 && m_window.gsAddPrim() != 0)
            return false;
    }
    if (counted > 0)
        labelX = sumX / counted, labelY = sumY / counted;
    return true;
}

// Asks for a shapefile to read or write, from and into the "ShapeFile" folder; the path or empty.
std::string AskShapeFile(CCadWindow& window, bool open) {
    INI_LIST* settings = GetAllPaths()->Settings();
    char folder[MAX_PATH] = {};
    if (settings != nullptr)
        settings->GetString("File Paths", "ShapeFile", "", folder, sizeof folder);
    // Both modes insist on an existing folder and leave the process's working directory alone.
    // Saving also asks before it creates a new file.
    const DWORD flags = open ? OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST
                             : OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT;
    CFileDialog dialog(open ? TRUE : FALSE, "SHP", nullptr, flags, kFilter, &window);
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return {};
    cadPumpInput();
    std::filesystem::path chosen = dialog.GetPathName();
    if (settings != nullptr)
        settings->SetString("File Paths", "ShapeFile", chosen.parent_path().string().c_str());
    // The extension is forced whatever was picked, so choosing roads.dbf still leads to roads.shp.
    chosen.replace_extension(".shp");
    return chosen.string();
}

}  // namespace

CShapeAttribDlg::CShapeAttribDlg(CCadWindow& window, std::vector<CImportFields>& fields, CWnd* parent)
    : CDialog(kAttribTemplate, parent), m_window(window), m_fields(fields) {}

BOOL CShapeAttribDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadSetToolTips(*this, kTips);
    cadCentreWindow(0, this);
    m_next = 0;
    // Numbering goes on after the highest order already given, so fields that arrive selected keep
    // their places and new ones follow them.
    for (const CImportFields& f : m_fields)
        if (f.selected != 0)
            m_next = std::max(m_next, f.order + 1);
    Refill();
    return TRUE;
}

// Rebuilds both lists from m_fields, which alone holds the truth; the list boxes are just a view
// of it. It has to follow every change made by Move.
void CShapeAttribDlg::Refill() {
    auto* available = static_cast<CListBox*>(GetDlgItem(kAvailable));
    auto* selected = static_cast<CListBox*>(GetDlgItem(kSelected));
    available->ResetContent();
    selected->ResetContent();
    std::vector<const CImportFields*> chosen;
    for (const CImportFields& f : m_fields) {
        // The row number comes from AddString, so the field index lands on the right row wherever
        // the list puts it. Move finds fields by that index, which also tells apart two fields of
        // the same name.
        if (f.selected == 0)
            available->SetItemData(available->AddString(f.name.c_str()), static_cast<DWORD>(f.index));
        else
            chosen.push_back(&f);
    }
    std::sort(chosen.begin(), chosen.end(), [](auto* a, auto* b) { return a->order < b->order; });
    for (const CImportFields* f : chosen)
        selected->SetItemData(selected->AddString(f->name.c_str()), static_cast<DWORD>(f->index));
    const bool someAvailable = available->GetCount() > 0, someSelected = selected->GetCount() > 0;
    GetDlgItem(kAdd)->EnableWindow(someAvailable);
    GetDlgItem(kAddAll)->EnableWindow(someAvailable);
    GetDlgItem(kRemove)->EnableWindow(someSelected);
    GetDlgItem(kRemoveAll)->EnableWindow(someSelected);
    GetDlgItem(IDOK)->EnableWindow(someSelected);
}

// Changes m_fields only. The orders of the selected fields run from 0 without gaps and m_next is
// their count, which both branches below preserve.
void CShapeAttribDlg::Move(bool toSelected, bool all) {
    auto* list = static_cast<CListBox*>(GetDlgItem(toSelected ? kAvailable : kSelected));
    std::vector<int> indexes;
    for (int i = 0; i < list->GetCount(); ++i)
        if (all || list->GetSel(i) > 0)
            indexes.push_back(static_cast<int>(list->GetItemData(i)));
    if (!toSelected && all) {
        for (CImportFields& f : m_fields)
            f.selected = 0, f.order = INT_MAX;
        m_next = 0;
        return;
    }
    for (int index : indexes) {
        auto field =
            std::find_if(m_fields.begin(), m_fields.end(), [&](auto& f) { return f.index == index; });
        if (field == m_fields.end())
            continue;
        if (toSelected) {
            field->selected = 1;
            field->order = m_next++;
        } else {
            // Later fields move up to close the gap. With A, B and C at 0, 1 and 2, removing B
            // puts C at 1 and m_next at 2. The order is read afresh for each field, since an
            // earlier removal in the same move may have shifted it.
            const int order = field->order;
            field->selected = 0;
            field->order = INT_MAX;
            for (CImportFields& f : m_fields)
                if (f.selected != 0 && f.order > order)
                    --f.order;
            --m_next;
        }
    }
}

BOOL CShapeAttribDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
        case kAdd:
            Move(true, false);
            break;
        case kAddAll:
            Move(true, true);
            break;
        case kRemove:
            Move(false, false);
            break;
        case kRemoveAll:
            Move(false, true);
            break;
        case kTextSettings: {
            // The settings dialog works on a copy, and the drawing's record is replaced only when
            // the low 16 bits of the result are 0. Returning here skips Refill, which would drop
            // the user's highlighted rows for nothing.
            std::uint8_t* record = m_window.Engine().GetDrawingState().GetTextDefault();
            std::uint8_t copy[kTextDefaultLength];
            std::memcpy(copy, record, sizeof copy);
            if ((cadTextDefaultsDialog(copy) & 0xFFFF) == 0)
                std::memcpy(record, copy, sizeof copy);
            return TRUE;
        }
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
    Refill();
    return TRUE;
}

BOOL CShapeAttribDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/ShapeFile_Attribute_Dialog.htm");
    return TRUE;
}

// Returns -1 when the file is refused, which happens before the drawing is touched. Cancelling the
// attribute dialog does not stop the import; the shapes then come in without labels.
int cadImportShapeFile(CCadWindow& window, const std::string& path) {
    char text[MAX_PATH + 100];
    tShp shp(SHPOpen(path.c_str(), "rb"));
    if (!shp) {
        std::snprintf(text, sizeof text, "Unable to open ArcView file %s", path.c_str());
        ErrorMessage(text, window.GetSafeHwnd());
        return -1;
    }
    int count = 0, type = 0;
    SHPGetInfo(shp.get(), &count, &type, nullptr, nullptr);
    // The file header gives one type for all the shapes, so unsupported kinds can be refused
    // before any shape is read.
    if (type == SHPT_MULTIPOINT || type == SHPT_MULTIPOINTZ || type == SHPT_MULTIPOINTM ||
        type == SHPT_MULTIPATCH) {
        std::snprintf(text, sizeof text, "Multipoint entities in ArcView file %s are not supported",
                      path.c_str());
        ErrorMessage(text, window.GetSafeHwnd());
        return -1;
    }
    // Every shape is read once before the drawing changes: a damaged file is
    // refused with the shape at fault.
    const double sign = CoordinateSign(window);
    for (int i = 0; i < count; ++i) {
        // Each shape is freed at the end of its turn, so the check never holds more than one in
        // memory. The price is that the file is read twice.
        tShape shape(SHPReadObject(shp.get(), i));
        const char* fault = !shape                                  ? "Bad read request on"
                            : !WithinTheWorld(window, *shape, sign) ? "A point beyond the world's numbers in"
                                                                    : nullptr;
        if (fault) {
            std::snprintf(text, sizeof text, "%s shape object %d of %s\nQuitting", fault, i + 1,
                          path.c_str());
            ErrorMessage(text, window.GetSafeHwnd());
            return -1;
        }
    }
    // shapelib swaps the extension for that of the table, so the .shp path will do. A missing
    // table is no error: the dialog is skipped and no labels are made.
    tDbf dbf(DBFOpen(path.c_str(), "rb"));
    std::vector<CImportFields> fields;
    bool attributes = false;
    if (dbf && DBFGetFieldCount(dbf.get()) > 0) {
        for (int i = 0; i < DBFGetFieldCount(dbf.get()); ++i) {
            char name[XBASE_FLDNAME_LEN_READ + 1] = {};
            DBFGetFieldInfo(dbf.get(), i, name, nullptr, nullptr);
            // Every field starts unselected, with INT_MAX as its order, the same state Move gives
            // to a field that is taken out.
            fields.push_back(CImportFields{name, i, 0, INT_MAX});
        }
        CShapeAttribDlg dialog(window, fields, &window);
        // This can be true only when the table is open, which is why the loop below may use dbf
        // without testing it.
        attributes = dialog.DoModal() == IDOK;
    }
    std::snprintf(text, sizeof text, "Converting ArcView shape file %s", path.c_str());
    window.gsSetProgress(0, 0, text);
    window.gsSetLoopFlag(true);
    tShapeReader reader(window, window.gsGetEffectiveVertexCount());
    int shown = -1;
    for (int i = 0; i < count; ++i) {
        const int percent = static_cast<int>(std::lround(100.0 * i / count));
        // The bar is updated only when the whole percentage changes. With 300 shapes, shape 1
        // rounds to 0 and sends nothing, while shape 2 rounds to 1 and does. The start value of -1
        // makes the first turn report 0.
        if (percent != shown)
            window.gsSetProgress(shown = percent, 100, nullptr);
        tShape shape(SHPReadObject(shp.get(), i));
        if (!shape) {
            std::snprintf(text, sizeof text, "Bad read request on shape object %d\nQuitting", i + 1);
            ErrorMessage(text, window.GetSafeHwnd());
            // Leaving the loop, not the function, still runs the clean-up below, which clears the
            // progress display and the loop flag. Shapes already added stay in the drawing.
            break;
        }
        if (shape->nSHPType == SHPT_NULL)
            continue;
        cadPumpInput();
        double labelX = 0, labelY = 0;
        if (!reader.Convert(*shape, i, labelX, labelY))
            break;
        if (attributes) {
            const std::string label = AttributeText(dbf.get(), i, fields);
            if (!label.empty()) {
                // Convert gives the label point in signed world coordinates, so it is converted
                // here, once, before the text is placed.
                window.Engine().WorldToDrawing(labelX, labelY);
                window.gsAddText(labelX, labelY, label.c_str());
            }
        }
    }
    cadPushZoomHistory(window.Engine());
    cadZoomExtents(window.Engine(), false);
    window.gsSetProgress(0, 0, nullptr);
    window.gsSetLoopFlag(false);
    return 0;
}

namespace {

// One of the three export targets: a shapefile and its table, which must grow in step because a
// shape and its attributes are matched by record number alone. The handles close themselves when
// the struct goes.
struct tShapeOutput {
    const char* suffix;
    int type;
    const char* shapeError;
    const char* tableError;
    tShp shp;
    tDbf dbf;
    int count = 0;
};

bool WriteShape(tShapeOutput& out, const std::vector<double>& xs, const std::vector<double>& ys,
                long identifier) {
    SHPObject* made =
        SHPCreateSimpleObject(out.type, static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr);
    if (made == nullptr)
        return false;
    tShape shape(made);
    // The -1 asks shapelib to append. The record number it returns is then used for the table row,
    // which keeps the two files aligned.
    const int record = SHPWriteObject(out.shp.get(), -1, shape.get());
    if (record < 0)
        return false;
    ++out.count;
    // An entity without an identifier gets the running number of its file instead, so the third
    // shape written with identifier 0 gets 3. The count must therefore be raised first.
    return DBFWriteIntegerAttribute(out.dbf.get(), record, 0,
                                    identifier != 0 ? static_cast<int>(identifier) : out.count) != 0;
}

}  // namespace

// Sorts lines and polylines into three shapefiles by geometry. Returns 1 when every shape was
// written and 0 when a file could not be created or a write failed.
int cadExportShapeFiles(CCadWindow& window, const std::string& path) {
    std::string answer = "All";
    window.Engine().Commands().Prompts().AskString("Transform all, visible or selected (A/V/S)", answer, 80);
    // Only the first letter counts, in either case. An empty answer, or one that is neither V nor
    // S, exports everything. The cast is needed because toupper is undefined for negative
    // characters.
    const char choice =
        answer.empty() ? 'A' : static_cast<char>(std::toupper(static_cast<unsigned char>(answer[0])));
    tShapeOutput outputs[] = {
        {"_Point", SHPT_POINT, "Unable to create ArcView point file %s",
         "Unable to create ArcView point database file %s", nullptr, nullptr},
        {"_Line", SHPT_ARC, "Unable to create ArcView line/arc file %s",
         "Unable to create ArcView line/arc database file %s", nullptr, nullptr},
        {"_Poly", SHPT_POLYGON, "Unable to create ArcView polygon file %s",
         "Unable to create ArcView polygon database file %s", nullptr, nullptr},
    };
    const std::filesystem::path base(path);
    for (tShapeOutput& out : outputs) {
        // One chosen name gives six files: town.shp leads to town_Point.shp, town_Line.shp and
        // town_Poly.shp, each with a .DBF beside it.
        const std::filesystem::path file = base.parent_path() / (base.stem().string() + out.suffix);
        char text[MAX_PATH + 100];
        out.shp.reset(SHPCreate((file.string() + base.extension().string()).c_str(), out.type));
        if (!out.shp) {
            std::snprintf(text, sizeof text, out.shapeError,
                          (file.string() + base.extension().string()).c_str());
            ErrorMessage(text, window.GetSafeHwnd());
            // Leaving here needs no clean-up: the files opened so far close with the array, and
            // the wait cursor, loop flag and list handle are taken only once all the files are
            // open.
            return 0;
        }
        out.dbf.reset(DBFCreate((file.string() + ".DBF").c_str()));
        if (!out.dbf || DBFAddField(out.dbf.get(), "EID", FTInteger, 10, 0) < 0) {
            std::snprintf(text, sizeof text, out.tableError, (file.string() + ".DBF").c_str());
            ErrorMessage(text, window.GetSafeHwnd());
            return 0;
        }
    }
    cadSetWaitCursor(true);
    window.gsSetPrompt("Saving to SHP format ... Please wait");
    window.gsSetLoopFlag(true);
    const double sign = CoordinateSign(window);
    const long handle =
        window.gsGetListHandle(0, -1, choice == 'V' ? 1 : 0, 0, 0, 0, 0, 0, choice == 'S' ? 1 : 0);
    bool written = true;
    // The success flag is tested first, so after a failed write no further entity is fetched and
    // the loop falls through to the clean-up. Types other than 3 and 36 pass through without being
    // written.
    for (int type; written && (type = window.gsGetNextPrim(handle)) > 0;) {
        short t = 0, mark = 0, layer = 0, lineType = 0, symbol = 0;
        long identifier = 0, pen = 0, fill = 0;
        float width = 0;
        window.gsGetPrimHeader(t, identifier, mark, layer, pen, lineType, width, fill, symbol);
        std::vector<double> xs, ys;
        if (type == 3) {
            double x1, y1, x2, y2;
            window.gsGetLine(x1, y1, x2, y2);
            // The ends are compared exactly, which suits the zero-length lines made by the import:
            // they go to the point file with one vertex, and all other lines to the line file with
            // two.
            const bool point = x1 == x2 && y1 == y2;
            xs = {x1 * sign};
            ys = {y1 * sign};
            if (!point)
                xs.push_back(x2 * sign), ys.push_back(y2 * sign);
            written = WriteShape(outputs[point ? 0 : 1], xs, ys, identifier);
        } else if (type == 36) {
            short spline = 0, closed = 0, count = 0;
            long first = 0, second = 0;
            double carried = 0;
            window.gsGetPolylineheader(spline, closed, first, second, width, carried, count);
            // Sized from the polyline itself, whatever the maximum object size.
            for (short i = 0; i < count; ++i) {
                double x, y;
                float w1, w2, third;
                short kind;
                window.gsGetPolyvertex(i, x, y, w1, w2, third, kind);
                xs.push_back(x * sign), ys.push_back(y * sign);
            }
            // A polyline without vertices has no first point to repeat and nothing to write, and
            // it is not counted as a failure.
            if (count == 0)
                continue;
            // A shapefile ring must end where it began, so a closed polyline of 4 vertices is
            // written with 5. Convert takes the extra one off again on import.
            if (closed != 0)
                xs.push_back(xs.front()), ys.push_back(ys.front());
            written = WriteShape(outputs[closed != 0 ? 2 : 1], xs, ys, identifier);
        }
    }
    window.gsFreeListHandle(handle);
    // shapelib completes the file headers on closing, so this is done before the prompt says the
    // export is over.
    for (tShapeOutput& out : outputs)
        out.shp.reset(), out.dbf.reset();
    window.gsSetPrompt(window.GetStandardPrompt().c_str());
    cadSetWaitCursor(false);
    window.gsSetLoopFlag(false);
    return written ? 1 : 0;
}

namespace {

// Gives -1 when the engine has no window or the file dialog is cancelled, and otherwise the result
// of the import.
std::int32_t ReadShapeFile(tCadEngine& engine) {
    CCadWindow* window = cadWindowOf(engine);
    if (window == nullptr)
        return -1;
    const std::string path = AskShapeFile(*window, true);
    return path.empty() ? -1 : cadImportShapeFile(*window, path);
}

// Here -1 again means that nothing was attempted, which keeps a cancelled dialog apart from the 0
// of a failed export.
std::int32_t WriteShapeFile(tCadEngine& engine) {
    CCadWindow* window = cadWindowOf(engine);
    if (window == nullptr)
        return -1;
    const std::string path = AskShapeFile(*window, false);
    return path.empty() ? -1 : cadExportShapeFiles(*window, path);
}

// The verbs are registered by constructing this object at start-up; nothing else in the file
// refers to it.
const tVerbRegistration kShapeVerbs{{"READSHAPEFILE", ReadShapeFile}, {"WRITESHAPEFILE", WriteShapeFile}};

}  // namespace
