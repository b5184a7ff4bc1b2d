// One input read as the current road's design file by the road library's
// readers: the design sections looked up, the rows of the alignments found
// (a section with rows is a section stored), and the module values that come
// from the design file (the chainage range, the crossfall on straights, the
// long section's user lines, the trench volumes' manholes) read; the ground
// line dialog's lines (the file's [VertCurve] Line1 to Line4 as the
// project's, the user lines) read, written and read back the same; the layer
// names read, written and read back equal; the chainage equations read,
// judged, written, saved and read back the same; the horizontal alignment's
// PI and element rows read, written, saved and read back the same; the
// vertical alignment's sides read within their limit, computed and read
// back the same; the edge control's list read from the five edge sections
// with [DesignCriteria] StraightSuper and TRH_Method, every value of every
// point a number and a break for every point; the five edge sections loaded
// into the edge sheets as the editor loads them, each cell what its own
// field holds; the shoulder and median
// strings built from those edges on a single and a dual road; the main
// string and pivots from the alignments, in order and bounded; the further
// templates of the superelevation template rows as the area engine takes
// them at a chainage, names within their 20 characters; manual
// optimisation's stored step within its dialog's range; the speed
// profile's [SpeedProfile] settings within their edits' limits; the
// alignment analysis's [SpeedRanges] as its dialog opens on them, stored
// and read back the same; the [Vazuv] Range
// line as an area run without dialog reads it, the run storing the
// sections inside it and no other; the file's [Vazuv] SightDist put in as
// the project's line and read as the sight check reads it, each field from
// its own place in the line; the template paths dialog's rows from
// [TemplateIndex] and [TemplatePaths] (no more than its grid, names within
// 20 characters, a row with "[", "]" or "=" refused by its number) written,
// saved and read back the same; the lane dialog opened on the file's
// [AuxiliaryLane] settings and [TemplateIndex] names, its OK storing
// settings within its edits' ranges that it opens on again the same;
// every reading ends.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/fuzz_site_project.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/strings/road_string_hooks.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "database/road/section_file.h"
#include "earthworks/area_volume.h"
#include "earthworks/chainage_templates.h"
#include "edges/auxiliary_lane_dlg.h"
#include "edges/edge_control.h"
#include "edge_sheets_load.h"
#include "fuzz_support.h"
#include "horizontal/design_rows.h"
#include "pipe_sheet_load.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "runners/pipe_runners.h"
#include "runners/user_lines.h"
#include "shell/av_vertical_move_dlg.h"
#include "shell/chainage_equation_rows.h"
#include "shell/design_section.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/road_data_tests.h"
#include "shell/road_name_edit_layers.h"
#include "shell/road_settings.h"
#include "shell/setting_list.h"
#include "strings/road_strings.h"
#include "templates/template_paths.h"
#include "vertical/design_speed_dlg.h"
#include "vertical/sight_distance.h"
#include "vertical/speed_profile_road.h"
#include "vertical/ver_ground_dlg.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_dialog_runners.h"
#include "vertical/vertical_rows.h"

namespace {

void OpenProject() {
    static const bool opened = [] {
        tvfuzz::OpenSiteProject();
        return true;
    }();
    (void)opened;
}

void ReadDesignSections() {
    const bool stored = roadAlignmentStored();
    const bool vertical = roadVerticalStored();
    roadTemplateChosen();
    for (const int step : {0, 3, 5})
        roadDesignSections(step);
    // Without lines there is no design file, and no step lacks its sections.
    const bool empty = dbfGetDesFile()->Count() == 0;
    if (roadDesignSections(0) != (empty || stored) || roadDesignSections(3) != (empty || vertical))
        std::abort();
    if (roadHasVerticalRows(0) && !vertical)
        std::abort();
    roadHasAlignmentRows();
    roadHasVerticalRows(1);
}

void ReadModuleValues() {
    InitSectionEditGlobals();
    InitIndexGlobals();
    InitEdgeGlobals();
    // Both open at the range's start, whatever number it reads as.
    const double opening = roadModules().sectionEdit.openChainage;
    const double start = roadModules().index.range.start;
    if (opening != start && !(std::isnan(opening) && std::isnan(start)))
        std::abort();
    // The long section's user and intersection lines, and the trench
    // volumes' manholes looked up in the pipe long section: each reading
    // ends, and a manhole's name stays within its 23 characters.
    LoadUserLines();
    InitPipeGlobals();
    DisplayPipeVolumeDlg();
    if (roadModules().pipe.startManhole.size() > 23 || roadModules().pipe.stopManhole.size() > 23)
        std::abort();
}

// The long section's lines as the ground line dialog takes them: the
// input's own [VertCurve] Line1 to Line4 put into the project, loaded by the
// dialog's runner and shown by the dialog (cancelled, as no answer comes);
// each ground line and user line written as the dialog writes it reads
// back the same, a ground line as long as its text fits the reader. The
// input's lines are left in the project for the alignment to read.
void ReadLongSectionLinesBack() {
    std::array<std::string, 4> keys;
    for (int n = 0; n < 4; ++n) {
        keys[static_cast<std::size_t>(n)] = "Line" + std::to_string(n + 1);
        char text[512] = "";
        dbfGetRoadDefault("VertCurve", keys[static_cast<std::size_t>(n)].c_str(), "", text, sizeof text);
        coreSetJobDefault("VertCurve", keys[static_cast<std::size_t>(n)].c_str(), text);
    }
    uiClearAnswers();
    DisplayVerGroundDlg();
    const VerticalValues& v = roadModules().vertical;
    std::array<std::string, 4> ground;
    for (std::size_t n = 0; n < 4; ++n) {
        ground[n] = verticalGroundLineText(v.groundLines[n]);
        coreSetJobDefault("VertCurve", keys[n].c_str(), ground[n].c_str());
    }
    std::vector<std::string> rows;
    for (const UserLine& line : v.userLines)
        rows.push_back(verticalUserLineRow(line));
    INI_LIST& design = *dbfGetDesFile();
    std::vector<std::string> kept = roadDesignSectionRowsFrom(&design, "UserLines", 0);
    roadWriteDesignSection(design, "UserLines", rows);
    uiClearAnswers();
    DisplayVerGroundDlg();
    for (std::size_t n = 0; n < 4; ++n)
        if (ground[n].size() < SettingList::kSize && verticalGroundLineText(v.groundLines[n]) != ground[n])
            std::abort();
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (verticalUserLineRow(v.userLines[r]) != rows[r])
            std::abort();
    roadWriteDesignSection(design, "UserLines", kept);
    for (int n = 0; n < 4; ++n) {
        char text[512] = "";
        dbfGetRoadDefault("VertCurve", keys[static_cast<std::size_t>(n)].c_str(), "", text, sizeof text);
        coreSetJobDefault("VertCurve", keys[static_cast<std::size_t>(n)].c_str(), text);
    }
    uiClearAnswers();
}

// What the road name dialog shows is what it saves: the names it reads come
// back the same from the section it writes into the open design file, each
// within its 25 characters. Last, as it rewrites the section.
void ReadLayerNamesBack() {
    INI_LIST& design = *dbfGetDesFile();
    RoadLayerNames read = roadDefaultLayerNames();
    roadReadLayerNames(design, read);
    roadWriteLayerNames(design, read);
    RoadLayerNames again = roadDefaultLayerNames();
    roadReadLayerNames(design, again);
    if (again != read)
        std::abort();
    for (const std::string& name : read) {
        std::size_t characters = 0;
        for (const char c : name)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (characters > kRoadLayerNameLength || name.find(',') != std::string::npos)
            std::abort();
    }
}

// The chainage equation dialog's list: what it reads it writes, saved and
// read again, row for row; judging the list ends whatever it holds.
void ReadChainageEquationsBack() {
    INI_LIST& design = *dbfGetDesFile();
    const std::vector<ChainageEquation> read = roadReadChainageEquations(&design);
    roadChainageEquationsRefusal(read);
    std::vector<std::string> rows;
    for (const ChainageEquation& e : read)
        rows.push_back(roadChainageEquationRow(e));
    roadWriteChainageEquations(design, read);
    if (!design.Save())
        std::abort();
    dbfResetDesFile();
    const std::vector<ChainageEquation> again = roadReadChainageEquations(dbfGetDesFile());
    bool same = again.size() == read.size();
    for (std::size_t i = 0; same && i < again.size(); ++i)
        same = roadChainageEquationRow(again[i]) == rows[i];
    if (!same)
        std::abort();
}

// The widest alignment the module allows.
constexpr int kMostRows = 16384;

// Each row of the section as its writer writes it again.
std::vector<std::string> RowsAsWritten(const char* section) {
    std::vector<std::string> lines;
    const int rows =
        roadReadDesignSection(dbfGetDesFile(), section, kMostRows, [&](int row, const char* text) {
            lines.push_back(section == kAlignmentSection ? roadPILine(roadParsePILine(text), row)
                                                         : roadElementLine(roadParseElementLine(text)));
        });
    if (rows > kMostRows || rows != (rows < 0 ? -1 : static_cast<int>(lines.size())))
        std::abort();
    return lines;
}

// The fields the readers take: an element row's arc centre is worked out
// from its radius as written, so it moves when the radius is rounded.
std::string ReadFields(const std::string& line) {
    std::size_t end = 0;
    for (int field = 0; field < 7 && end != std::string::npos; ++field)
        end = line.find(',', end + (field ? 1 : 0));
    return line.substr(0, end);
}

// What the alignment's writers write once, saved and read again, reads back
// to the same rows.
void ReadAlignmentBack() {
    const std::vector<std::string> pis = RowsAsWritten(kAlignmentSection);
    const std::vector<std::string> elements = RowsAsWritten(kElementSection);
    INI_LIST& design = *dbfGetDesFile();
    roadWriteDesignSection(design, kAlignmentSection, pis);
    roadWriteDesignSection(design, kElementSection, elements);
    if (!design.Save())
        std::abort();
    dbfResetDesFile();
    const std::vector<std::string> elementsRead = RowsAsWritten(kElementSection);
    bool same = RowsAsWritten(kAlignmentSection) == pis && elementsRead.size() == elements.size();
    for (std::size_t i = 0; same && i < elements.size(); ++i)
        same = ReadFields(elementsRead[i]) == ReadFields(elements[i]);
    if (!same)
        std::abort();
}

// The vertical alignment's sides: no more rows read than the alignment
// holds, a row that cannot be read told with the file and section, the
// levels of an accepted side numbers at every chainage, and its rows written,
// saved and read again the same.
void ReadVerticalBack() {
    dbfResetDesFile();
    CVerticalAlignment* alignment = CVerticalAlignment::Create(0);
    if (!alignment)
        std::abort();
    INI_LIST& design = *dbfGetDesFile();
    const char* sections[] = {kLeftAlignmentSection, kRightAlignmentSection};
    for (int side = 0; side < 2; ++side) {
        uiClearAnswers();
        std::vector<VerticalRow> rows;
        const int read = alignment->ReadRows(sections[side], alignment->Capacity(), rows);
        if (read > alignment->Capacity() || read != (read < 0 ? -1 : static_cast<int>(rows.size())))
            std::abort();
        if (read < 0) {
            bool told = false;
            for (const ModalRecord& record : uiModalRecords())
                told = told || (record.text.find(sections[side]) != std::string::npos &&
                                record.text.find("Site.1.des") != std::string::npos);
            if (!told)
                std::abort();
            continue;
        }
        const int count = alignment->Gather(side, 0);
        if (count != read)
            std::abort();
        if (count >= 2) {
            const VerticalPoint* p = alignment->Points(side);
            const double first = p[0].chainage;
            const double last = p[count - 1].chainage;
            for (int step = 0; step <= 64; ++step) {
                const double at = first + (last - first) * step / 64.0;
                if (std::isnan(alignment->LevelAt(side, count, at)))
                    std::abort();
            }
            for (int i = 0; i < count; ++i)
                if (std::isnan(p[i].bvcLevel) || std::isnan(p[i].evcLevel) || std::isnan(p[i].turnLevel))
                    std::abort();
        }
        std::vector<std::string> lines;
        for (const VerticalRow& row : rows)
            lines.push_back(verticalAlignmentLine(row));
        roadWriteDesignSection(design, sections[side], lines);
        if (!design.Save())
            std::abort();
        dbfResetDesFile();
        std::vector<VerticalRow> again;
        if (alignment->ReadRows(sections[side], alignment->Capacity(), again) != read)
            std::abort();
        for (std::size_t i = 0; i < again.size(); ++i)
            if (verticalAlignmentLine(again[i]) != lines[i])
                std::abort();
    }
    uiClearAnswers();
    dbfKillCurrentClass();
    // The road the alignment opened is closed unsaved again.
    uiQueueAnswer(IDNO);
    dbfRoadInit(0, 1);
    uiClearAnswers();
}

}  // namespace

namespace {

bool EdgeValueSound(double v) {
    return std::isfinite(v) && (std::fabs(v) <= 1e10 || !EdgePointData::IsSet(v));
}

// The edge control object as an edge command makes it, its list built
// from the design file and every point completed.
void ReadEdgeControl() {
    InitEdgeGlobals();
    if (!std::isfinite(roadModules().edge.straightLeft) || !std::isfinite(roadModules().edge.straightRight))
        std::abort();
    // A method left to ask for would show its dialog: the file's own is read.
    if (dbfGetRoadDefaultInt("DesignCriteria", "TRH_Method", -1) == -1)
        dbfGetDesFile()->Set("DesignCriteria", "TRH_Method", "0");
    CEdgeControl* control = CEdgeControl::Create(0);
    if (!control)
        std::abort();
    EdgePointData p;
    int n = 1;
    for (; control->GetControlPoint(p, n); ++n) {
        const double values[] = {p.chainage,     p.leftCrossfall, p.rightCrossfall, p.halfRounding,
                                 p.leftWidth,    p.rightWidth,    p.leftClPivot,    p.rightClPivot,
                                 p.leftPivotSbp, p.rightPivotSbp, p.leftPivotMbp,   p.rightPivotMbp};
        for (const double v : values)
            if (!EdgeValueSound(v))
                std::abort();
        const double filled[] = {p.chainage, p.leftCrossfall, p.rightCrossfall, p.halfRounding};
        for (const double v : filled)
            if (!EdgePointData::IsSet(v) || std::fabs(v) > 1e10)
                std::abort();
        if (p.kind < 1 || p.kind > 4 || !EdgePointData::IsSet(p.templateIndex))
            std::abort();
    }
    if (control->BreakCount() < control->ControlCount() || n - 1 != control->ControlCount())
        std::abort();
    for (int i = 0; i < control->ControlCount(); ++i)
        control->Breaks()[i] = CrossfallBreak{};
    control->CheckOrder(0, 0.0);
    dbfKillCurrentClass();
}

// The shoulder strings of the file's edge sections and templates, built on
// a straight road of the project's strings laid out single and then dual:
// each edge string has a vertex for at most every pivot vertex, with numbers
// for its offsets, crossfalls and levels, and a side has at most 99 median
// strings, each below the one before.
void ReadShoulderStrings() {
    if (dbfGetRoadDefaultInt("DesignCriteria", "TRH_Method", -1) == -1)
        dbfGetDesFile()->Set("DesignCriteria", "TRH_Method", "0");
    CEdgeControl* control = CEdgeControl::Create(0);
    if (!control || !dbfRoadOpen())
        std::abort();
    EdgePointData first;
    control->GetControlPoint(first, 1);
    const int count = control->ControlCount();
    control->PrepareBreaks(count);
    for (const bool dual : {false, true}) {
        dbfResetStringFile(dbfRoadStringsFile(), dbfRoadStringsPath());
        for (const char* name : {"M_STRING", "M_LPIVOT", "M_RPIVOT", "L_SHOULDER", "R_SHOULDER", "L_MEDIAN",
                                 "R_MEDIAN"})
            dbfDeleteString(name, nullptr, "");
        UI_LIST main(dbfStringCompareFunc);
        for (int i = 0; i <= 12; ++i) {
            auto* v = new CVertexEle();
            v->m_chainage = v->m_vertexRef = 25.0 * i;
            v->m_x = 1000.0 + 25.0 * i;
            v->m_y = 5000.0;
            v->m_z = 100.0 + 0.1 * i;
            main.Add(nullptr, v);
        }
        for (const char* name : {"M_STRING", "M_LPIVOT", "M_RPIVOT"}) {
            if (!dual && std::strcmp(name, "M_RPIVOT") == 0)
                continue;
            STR_HEADER header;
            dbfInitHeader(header);
            std::snprintf(header.name, sizeof header.name, "%s", name);
            if (std::strcmp(name, "M_STRING") == 0) {
                std::snprintf(header.child1, sizeof header.child1, "M_LPIVOT");
                if (dual)
                    std::snprintf(header.child2, sizeof header.child2, "M_RPIVOT");
            }
            const std::uint32_t position = dbfAddStringHeader(&header, nullptr, "");
            if (position == 0 || !dbfAddStringData(position, &main, 0, nullptr))
                std::abort();
        }
        uiClearAnswers();
        CRoadStrings builder;
        builder.BuildShoulderStrings(*dbfGetDesFile(), control->ControlList(), control->Breaks(),
                                     std::min(count, control->BreakCount()), 1);
        for (const char* edge : {"L_SHOULDER", "R_SHOULDER", "L_MEDIAN", "R_MEDIAN"}) {
            STR_HEADER header;
            const std::uint32_t position = dbfGetStringHeader(edge, &header, nullptr);
            const std::uint32_t pivotPosition =
                dbfGetParentHeader(edge, &header, nullptr);
            if (position == 0 || pivotPosition == 0)
                continue;
            UI_LIST pivot(dbfStringCompareFunc);
            dbfGetStringData(pivotPosition, &pivot, 0, 0, nullptr);
            UI_LIST vertices(dbfStringCompareFunc);
            dbfGetStringData(position, &vertices, 0, 0, nullptr);
            if (vertices.Count() > pivot.Count())
                std::abort();
            for (auto* v = static_cast<CVertexEle*>(vertices.First()); v; v = v->Next(false))
                if (!std::isfinite(v->m_offset) || !std::isfinite(v->m_grade) || !std::isfinite(v->m_z))
                    std::abort();
        }
        for (const char* side : {"L_MED", "R_MED"}) {
            char name[32];
            std::snprintf(name, sizeof name, "%s99", side);
            STR_HEADER header;
            if (dbfGetStringHeader(name, &header, nullptr) != 0)
                std::abort();
        }
    }
    dbfSetFeaturesHook(nullptr);
    dbfSetApplyTemHook(nullptr);
    dbfRoadClose();
    dbfKillCurrentClass();
}

}  // namespace

namespace {

// The area engine's further templates at each row's chainage and beside it:
// slot 0 and a slot out of range empty, every name within 20 characters and
// the one of the rows in force.
void ReadChainageTemplates(CAreaVolume& engine) {
    const ChainageTemplateRows rows = roadReadChainageTemplateRows(dbfGetDesFile());
    std::vector<double> chainages = {0.0, -1e9, 1e9};
    for (std::size_t i = 0; i < rows.rows.size() && i < 64; ++i)
        for (const double d : {-0.0005, 0.0, 0.0005})
            chainages.push_back(rows.rows[i].chainage + d);
    for (const double at : chainages) {
        const ChainageTemplateNames want = roadChainageTemplatesAt(rows, at);
        if (!engine.GetChainageTemplateName(at, 0).empty() || !engine.GetChainageTemplateName(at, 10).empty())
            std::abort();
        for (int slot = 1; slot < kTemplateListSize; ++slot) {
            const std::string name = engine.GetChainageTemplateName(at, slot);
            if (name.size() > kChainageTemplateNameChars || name != want[slot])
                std::abort();
        }
    }
}

// A road of three sections worked by an area run without dialog over the
// design file's range: the records it writes are those of the sections the
// range holds, a range that is no number holding none.
void RunAreasOverTheRange() {
    uiClearAnswers();
    dbfRoadInit(1, 1);
    if (!dbfRoadOpen())
        std::abort();
    const double chainages[] = {0.0, 500.0, 1000.0};
    for (const double c : chainages) {
        CHGBASE record{};
        const unsigned number = dbfInsertChainage(c, &record);
        record.x = 1000 + c;
        record.y = 5000;
        dbfStoreChg(number, &record);
        XSECTION section{};
        section.capacity = kSectionCapacity;
        section.chainage = c;
        dbfAddOffsetElevation(-20, 100, 0, 0, &section);
        dbfAddOffsetElevation(20, 100, 0, 0, &section);
        dbfStoreSect(c, 1, &section);
        section.count = 0;
        dbfAddOffsetElevation(-5, 100.5, 0, 0, &section);
        dbfAddOffsetElevation(0, 100.6, 0, 0, &section);
        dbfAddOffsetElevation(5, 100.5, 0, 0, &section);
        dbfStoreSect(c, 2, &section);
        LAYBASE layer{};
        dbfGrabLayer(c, 2, &layer);
        layerState(layer) = kSectionNever;
        dbfStoreLayer(c, 2, &layer);
    }
    dbfRoadClose();
    areaVolumeObject() = new CAreaVolume();
    CAreaVolume& engine = *areaVolumeObject();
    ReadChainageTemplates(engine);
    areaVolEngine().mode = kAreaVolRecalculateAreas;
    roadModules().areaVol.baseLayer = 1;
    roadModules().areaVol.batterLayer = 2;
    if (engine.RunRange(0) != 1)
        std::abort();
    const ChainageRange range = roadModules().areaVol.range;
    const double start = dbfRoundChg(range.start), stop = dbfRoundChg(range.stop);
    dbfRoadOpen();
    for (const double c : chainages) {
        double at = c;
        LAYBASE layer{};
        if (dbfFindChainage(at, 1) == 0 || !dbfGrabLayer(c, 2, &layer))
            std::abort();
        const bool inside = c >= start - 1e-9 && c <= stop + 1e-9;
        if ((layerState(layer) == kSectionAreas) != inside)
            std::abort();
    }
    dbfRoadClose();
    uiClearAnswers();
    dbfKillCurrentClass();
    uiQueueAnswer(IDNO);
    dbfRoadInit(0, 1);
    uiClearAnswers();
}

// The road's main string and pivots from the file's alignments: the main
// string there, each pivot in chainage order and within the vertex bound.
void ReadMainString() {
    if (!dbfRoadOpen())
        std::abort();
    dbfResetStringFile(dbfRoadStringsFile(), dbfRoadStringsPath());
    for (const char* name : {"M_STRING", "M_LPIVOT", "M_RPIVOT", "L_SHOULDER", "R_SHOULDER", "L_TOE", "R_TOE"})
        dbfDeleteString(name, nullptr, "");
    uiClearAnswers();
    CRoadStrings builder;
    builder.RebuildMainString(*dbfGetDesFile());
    STR_HEADER header;
    if (dbfGetStringHeader("M_STRING", &header, nullptr) == 0)
        std::abort();
    for (const char* pivot : {"M_LPIVOT", "M_RPIVOT"}) {
        STR_HEADER pivotHeader;
        const std::uint32_t position = dbfGetStringHeader(pivot, &pivotHeader, nullptr);
        if (position == 0)
            continue;
        UI_LIST vertices(dbfStringCompareFunc);
        dbfGetStringData(position, &vertices, 0, 0, nullptr);
        if (vertices.Count() > 250001)
            std::abort();
        const CVertexEle* before = nullptr;
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v; before = v, v = v->Next(false))
            if (before && before->m_chainage > v->m_chainage)
                std::abort();
    }
    dbfSetFeaturesHook(nullptr);
    dbfSetApplyTemHook(nullptr);
    dbfRoadClose();
    dbfKillCurrentClass();
}

// The roads the file's gaps name rebuilt in turn, each made the current
// road for its rebuild: a road without a design file is passed over, and the
// current road is the same afterwards.
void ReadInterGaps() {
    const int current = coreGetJobDefaultInt("Global", "RoadId", 1);
    CRoadStrings builder;
    builder.RebuildInterGapRoads(*dbfGetDesFile());
    if (coreGetJobDefaultInt("Global", "RoadId", 1) != current)
        std::abort();
    dbfSetFeaturesHook(nullptr);
    dbfSetApplyTemHook(nullptr);
    dbfKillCurrentClass();
    dbfResetDesFile();
}

// Manual optimisation's stored step, as a Shift+arrow takes it: a number
// within the movement dialog's range whatever the file holds.
void ReadManualIncrement() {
    const double step = roadManualOptimiseIncrement();
    if (!std::isfinite(step) || std::fabs(step) > CAVVerticalMove::kStepLimit)
        std::abort();
}

// The speed profile's settings as its first page shows them: every value a
// number within its edit's limits, the sides 0 or 1.
// The grid's texts of the alignment analysis opened on the design file,
// its ranges (no more than its rows) then stored.
std::vector<std::string> SpeedRangeCells() {
    CCalcDesignSpeedDlg dialog(nullptr);
    if (!dialog.Create(nullptr))
        std::abort();
    CSpeedGrid& grid = dialog.Grid();
    std::vector<std::string> cells;
    for (long row = 0; row < grid.GetNumberRows(); ++row)
        for (int col = 0; col < 2; ++col)
            cells.emplace_back(grid.QuickGetText(col, row));
    const std::vector<SpeedRange> ranges = grid.Ranges();
    if (ranges.size() > static_cast<std::size_t>(CSpeedGrid::kRows))
        std::abort();
    dialog.StoreRanges(ranges);
    dialog.DestroyWindow();
    return cells;
}

// What the alignment analysis stores it opens on again. The file's own
// lines may lose what follows a range of 0 to 0 and give the last range
// the coordination range's end, so the lines it wrote are the ones read
// back. It rewrites [SpeedRanges]: after the readers of the file as it came.
void ReadSpeedRangesBack() {
    SpeedRangeCells();
    if (SpeedRangeCells() != SpeedRangeCells())
        std::abort();
}

void ReadSpeedProfileSettings() {
    const SpeedProfileSettings s = LoadSpeedProfileSettings(-5.0, 5.0);
    const auto within = [](double v, double low, double high) { return std::isfinite(v) && v >= low && v <= high; };
    const SpeedProfileVehicle& v = s.vehicle;
    if (!within(s.startChg, -1e7, 1e7) || !within(s.endChg, -1e7, 1e7) || !within(v.initialSpeed, 0, 120) ||
        !within(v.speedReduction, 0, 120) || !within(v.operatingSpeed, 20, 120) || !within(v.power, 50, 500) ||
        !within(v.weight, 1, 100) || !within(v.frontalArea, 0, 100) || (s.carriageway != 0 && s.carriageway != 1) ||
        (s.drive != 0 && s.drive != 1))
        std::abort();
}


// The sight check's settings from the file's [Vazuv] SightDist as the
// project's line: missing fields take their defaults, extra ones are not
// read, a field that is no number reads as the number it starts with, and
// no field is read from its neighbour's place, however long the layer.
// No lists were taken, so the display box is off whatever the line says.
void ReadSightSettings() {
    char value[1024] = "";
    dbfGetRoadDefault("Vazuv", "SightDist", "", value, sizeof value);
    if (value[0] == '\0')
        return;
    coreSetJobDefault("Vazuv", "SightDist", value);
    char stored[1024] = "";
    coreGetJobDefault("Vazuv", "SightDist", "", stored, sizeof stored);
    CSightDistance check;
    check.LoadSettings();
    const SightDistSettings& s = check.Settings();
    coreSetJobDefault("Vazuv", "SightDist", nullptr);
    std::vector<std::string> fields;
    for (std::string rest = stored;;) {
        const std::size_t comma = rest.find(',');
        fields.push_back(rest.substr(0, comma));
        if (comma == std::string::npos)
            break;
        rest.erase(0, comma + 1);
    }
    // An empty last field is no field.
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();
    const auto real = [&](std::size_t n, double fallback) {
        return n <= fields.size() ? std::atof(fields[n - 1].c_str()) : fallback;
    };
    const auto whole = [&](std::size_t n, int fallback) {
        return n <= fields.size() ? std::atoi(fields[n - 1].c_str()) : fallback;
    };
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    if (!same(s.sightDistance, real(1, 300)) || !same(s.eyeHeight, real(2, 1.5)) ||
        !same(s.objectHeight, real(3, 0.25)) || !same(s.eyeOffset, real(4, 0.25)) ||
        !same(s.objectOffset, real(5, 0.25)) || s.ascendingPen != whole(6, 7) || s.descendingPen != whole(7, 8) ||
        s.chainDirection != whole(8, 0) || s.checkOn != whole(9, 0) ||
        s.batterLayer != static_cast<short>(whole(10, 0)) || s.envelopeToCad != whole(11, 0) ||
        s.baseLayer != static_cast<short>(whole(13, 1)) || !same(s.leftReserve, real(14, -20)) ||
        !same(s.rightReserve, real(15, 20)) || s.measurementInterval != whole(16, 50) ||
        s.listsShared != 1 || s.showInVertical != 0)
        std::abort();
    const std::string layer = fields.size() >= 12 ? fields[11] : "SIGHT_CHECK";
    if (s.envelopeLayer.size() > 255 || s.envelopeLayer != layer.substr(0, 255))
        std::abort();
}
// The template paths as the dialog reads them and OK takes them: rows to
// the first without a name or path, refused by number exactly where a name
// or path holds "[", "]" or "="; an accepted list written, saved and read
// back as written (commas left out of the names, a name left empty read as
// its number). Last but the areas, as it rewrites both sections.
void ReadTemplatePathsBack() {
    INI_LIST& design = *dbfGetDesFile();
    const std::vector<TemplatePathRow> read = roadReadTemplatePaths(design);
    if (read.size() > static_cast<std::size_t>(kTemplatePathRows))
        std::abort();
    std::vector<TemplatePathRow> rows;
    for (const TemplatePathRow& row : read) {
        if (row.name.size() > static_cast<std::size_t>(kTemplateNameChars))
            std::abort();
        if (row.name.empty() || row.path.empty())
            break;
        rows.push_back(row);
    }
    const std::vector<int> refused = roadTemplatePathRowsRefused(rows);
    std::size_t next = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool bad = (rows[i].name + rows[i].path).find_first_of("[]=") != std::string::npos;
        const bool told = next < refused.size() && refused[next] == static_cast<int>(i) + 1;
        if (bad != told)
            std::abort();
        next += told ? 1 : 0;
    }
    if (next != refused.size() || !refused.empty() || design.Count() == 0)
        return;
    if (!roadWriteTemplatePaths(design, rows, {}))
        std::abort();
    dbfResetDesFile();
    const std::vector<TemplatePathRow> again = roadReadTemplatePaths(*dbfGetDesFile());
    if (again.size() != rows.size())
        std::abort();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string name = rows[i].name;
        std::erase(name, ',');
        name.erase(name.find_last_not_of(" \t\r\n") + 1);
        if (name.empty())
            name = std::to_string(i + 1);
        if (again[i].name != name || again[i].path != rows[i].path)
            std::abort();
    }
}


// The lane dialog as the lane command opens it, without sheets, on the
// file's [AuxiliaryLane] settings, single and dual: each template list
// "No Change" and the [TemplateIndex] names (none without the section) with
// a selection among them; OK, once the edits have put what they show into
// range, stores numbers within the edits' ranges and a lane that ends
// beyond its start, and the dialog opened on them again stores them the same.
struct LaneSettings {
    std::string values[9];
    bool operator==(const LaneSettings&) const = default;
};

LaneSettings StoredLaneSettings() {
    static const char* const keys[] = {"LaneWidth",      "TaperIn",      "TaperOut",         "LaneStart", "LaneEnd",
                                       "TaperInTemlate", "LaneTemplate", "TaperOutTemplate", "DualSide"};
    LaneSettings s;
    for (int i = 0; i < 9; ++i) {
        char text[256] = "";
        dbfGetRoadDefault("AuxiliaryLane", keys[i], "", text, sizeof text);
        s.values[i] = text;
    }
    return s;
}

// OK pressed as the user presses it, again after a value put back into
// range; whether the dialog took it.
bool LaneDialogAccepted(int dual) {
    uiClearAnswers();
    uiQueueAnswer(0, "press 1");
    uiQueueAnswer(0, "press 1");
    for (int i = 0; i < 12; ++i)
        uiQueueAnswer(IDCANCEL);
    CAuxiliaryLaneDlg dialog(dual, nullptr, nullptr, nullptr, kEdgeBlankCell, kEdgeBlankCell, 0);
    const INT_PTR end = dialog.DoModal();
    uiClearAnswers();
    return end == IDOK;
}

void CheckLaneLists(int dual) {
    std::vector<std::string> names;
    const bool indexed = edgeTemplateIndexNames(*dbfGetDesFile(), names);
    CAuxiliaryLaneDlg dialog(dual, nullptr, nullptr, nullptr, kEdgeBlankCell, kEdgeBlankCell, 0);
    if (!dialog.Create(nullptr))
        std::abort();
    for (const int id : {CAuxiliaryLaneDlg::kTaperInTemplate, CAuxiliaryLaneDlg::kLaneTemplate,
                         CAuxiliaryLaneDlg::kTaperOutTemplate}) {
        auto* list = static_cast<CComboBox*>(dialog.GetDlgItem(id));
        const int count = list->GetCount();
        if (count != (indexed ? static_cast<int>(names.size()) + 1 : 0) || list->GetCurSel() >= count)
            std::abort();
        std::string first;
        if (count > 0 && (list->GetLBText(0, first), first != "No Change"))
            std::abort();
    }
    dialog.DestroyWindow();
}

void ReadAuxiliaryLaneSettings() {
    for (const int dual : {0, 1}) {
        CheckLaneLists(dual);
        if (!LaneDialogAccepted(dual))
            continue;
        const LaneSettings stored = StoredLaneSettings();
        const double width = std::atof(stored.values[0].c_str());
        const double taperIn = std::atof(stored.values[1].c_str());
        const double taperOut = std::atof(stored.values[2].c_str());
        const double start = std::atof(stored.values[3].c_str());
        const double end = std::atof(stored.values[4].c_str());
        if (!(std::fabs(width) > 1e-12 && std::fabs(width) <= 100) || !(taperIn >= 0.001 && taperIn <= 1000) ||
            !(taperOut >= 0.001 && taperOut <= 1000) || !(std::fabs(start) <= 99999999) || !(end > start) ||
            !(std::fabs(end) <= 99999999))
            std::abort();
        if (!LaneDialogAccepted(dual) || StoredLaneSettings() != stored)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    uiClearAnswers();
    OpenProject();
    tvfuzz::WriteInput("Site.1.des", data, size);
    dbfResetDesFile();
    ReadDesignSections();
    ReadModuleValues();
    ReadLongSectionLinesBack();
    ReadLayerNamesBack();
    ReadChainageEquationsBack();
    ReadAlignmentBack();
    ReadVerticalBack();
    ReadEdgeControl();
    ReadShoulderStrings();
    ReadMainString();
    ReadInterGaps();
    ReadManualIncrement();
    ReadSpeedProfileSettings();
    ReadSightSettings();
    ReadTemplatePathsBack();
    RunAreasOverTheRange();
    ReadSpeedRangesBack();
    ReadAuxiliaryLaneSettings();
    // Saves the pipeline, which moves "PipeLong" to the file's end.
    tvfuzz::LoadPipeSheet();
    // Last: the sheets read the target's own kerb libraries into the file.
    tvfuzz::LoadEdgeSheets();
    dbfResetDesFile();
    return 0;
}
