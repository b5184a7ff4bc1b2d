/*
 * Writes the current road's alignments and cross-section strings as MOSS text files, and reads
 * alignments back as design rows. SetFiles comes first, since the readers and writers work on the
 * names it keeps and the road name it takes goes into the files written. A writer asks through
 * MayWrite, builds its lines in memory and hands them to Commit; a reader gives no rows when its
 * file is not chosen, missing or unreadable. For the strings, the sections along the road are
 * gathered first, and m_label then moves on from string to string until the labels run out.
 */
#include "exchange/moss_genio.h"

#include "core/file_functions.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "core/text_fields.h"
#include "database/points/database_utilities.h"
#include "database/road/section_file.h"
#include "database/site/road_tin_export.h"
#include "exchange/halgn_file.h"
#include "exchange/moss_ids.h"
#include "exchange/text_file_writer.h"
#include "exchange/verat_file.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "shell/design_section.h"
#include "shell/road_state.h"
#include "shell/setting_list.h"

namespace {

constexpr const char* kNone = "<None>";

// The section's rows; none when the design file has no such section.
std::optional<std::vector<std::string>> SectionRows(INI_LIST& design, const char* section) {
    int first = 0, last = 0;
    if (design.GetSectionLimits(section, &first, &last) == 0)
        return std::nullopt;
    return roadDesignSectionRowsFrom(&design, section, 0);
}

// Null keeps a missing section distinct from one without rows. The pointer leads into the
// argument, so it holds only as long as that optional lives.
const std::vector<std::string>* Rows(const std::optional<std::vector<std::string>>& rows) {
    return rows ? &*rows : nullptr;
}

// The layer's section at the chainage placed in plan, left to right.
std::vector<GenioSectionPoint> SectionPoints(unsigned record, short layer) {
    CHGBASE chainage{};
    if (dbfGrabChg(record, &chainage) == 0)
        return {};
    UI_LIST list;
    dbfGetCoordList(&chainage, &list, layer, -99, 99, 0, 0);
    std::vector<GenioSectionPoint> points;
    for (UI_ELEMENT* e = list.Get(0); e != nullptr; e = e->Next()) {
        const CTinPnt& p = *static_cast<CTinPnt*>(e);
        points.push_back({p.y, p.x, p.z, p.offset, p.code, p.value});
    }
    return points;
}

}  // namespace

void CMossGenio::SetFiles(const char* horizontal, const char* vertical, const char* strings) {
    // A null name is kept as "<None>", which MayWrite and both readers take as no file.
    m_horizontal = horizontal != nullptr ? horizontal : kNone;
    m_vertical = vertical != nullptr ? vertical : kNone;
    m_strings = strings != nullptr ? strings : kNone;
    m_roadName = dbfCurrentRoadName();
}

bool CMossGenio::MayWrite(const std::string& file) const {
    if (file.empty() || file == kNone)
        return false;
    if (coreFileExist(file.c_str()) == 0)
        return true;
    const std::string question = file + " already exists, do you want to overwrite?";
    return MessageBox(roadFrameWindow(), question.c_str(), "Overwrite", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CMossGenio::Commit(const std::string& file, const std::vector<std::string>& lines) const {
    // An empty fault means the file was written. A failure is shown to the user here and not
    // passed back, so callers go on either way.
    if (const std::string fault = roadWriteTextFile(file, lines); !fault.empty())
        ErrorMessage(fault.c_str(), roadFrameWindow());
}

void CMossGenio::WriteHorizontal(INI_LIST& design) {
    if (!MayWrite(m_horizontal))
        return;
    const int coordCode = SettingList::Job("HorizCurve", "Coord").Int(2, 10);
    const auto pis = SectionRows(design, "HorizontalAlignment");
    const auto elements = SectionRows(design, "HorizontalElements");
    Commit(m_horizontal, roadHalgnLines(m_roadName, coordCode, Rows(pis), Rows(elements)));
}

void CMossGenio::WriteVertical(INI_LIST& design) {
    if (!MayWrite(m_vertical))
        return;
    const auto vpis = SectionRows(design, "LeftVertAlignment");
    Commit(m_vertical, roadVeratLines(m_roadName, Rows(vpis)));
}

void CMossGenio::WriteStrings() {
    const short layer = roadJobLayer("MossExport", "Surf", 2);
    if (!MayWrite(m_strings))
        return;
    std::vector<double> ids;
    for (const std::string& id : roadMossIds())
        ids.push_back(coreTextNumber(id));
    // This replaces the strings of an earlier run. The new ones stay held after the file is
    // written, until FreeStrings or the next run.
    m_gathered.emplace(std::move(ids));
    double chainage = kFirstChainage;
    for (unsigned record = dbfFindChainage(chainage, 0); record != 0 && chainage != kNoChainage;) {
        m_gathered->AddSection(SectionPoints(record, layer));
        // Placing the section reads its neighbours: the walk goes on from
        // its own chainage.
        dbfFindChainage(chainage, 0);
        record = dbfNextChainage(chainage, 0);
    }
    std::vector<std::string> lines = roadGenioStringsHeader(m_roadName);
    m_label = kFirstGenioLabel;
    std::size_t unlabelled = 0;
    // An empty string uses up no label and does not count as left out. Once the labels are gone,
    // each further non-empty string adds one to the count told at the end.
    const auto write = [&](const GenioString& points) {
        if (!points.empty() && !WriteString(lines, points))
            ++unlabelled;
    };
    // The strings of the chosen IDs go first, so when labels run short it is the further strings
    // that lose out before them.
    for (const GenioString& points : m_gathered->IdStrings())
        write(points);
    dbfDispStatus("Exporting road strings", 1);
    for (const GenioString& points : m_gathered->FurtherStrings())
        write(points);
    dbfDispStatus(nullptr, 2);
    Commit(m_strings, lines);
    if (unlabelled > 0) {
        const std::string text =
            std::to_string(unlabelled) + " strings were left out of the file: the string labels ran out";
        ErrorMessage(text.c_str(), roadFrameWindow());
    }
}

bool CMossGenio::WriteString(std::vector<std::string>& lines, const GenioString& points) {
    if (!m_label)
        return false;
    const std::string progress = "Writing string " + *m_label + " ... Please wait";
    // The lines are taken as a head, one line for each point and a tail, so point i is at i + 1:
    // three points use indexes 1 to 3, between front and back.
    const std::vector<std::string> string = roadGenioStringLines(*m_label, points);
    lines.push_back(string.front());
    const int total = static_cast<int>(points.size());
    for (int i = 0; i < total; ++i) {
        lines.push_back(string[static_cast<std::size_t>(i) + 1]);
        dbfDispGraph(i + 1, total, progress.c_str());
    }
    lines.push_back(string.back());
    dbfDispGraph(0, 0, "");
    // The label moves on only after a string has used it. When there is no next one, m_label is
    // left empty and the following call returns false.
    m_label = roadNextGenioLabel(*m_label);
    return true;
}

std::vector<std::string> CMossGenio::ReadHorizontal() const {
    if (m_horizontal == kNone || coreFileExist(m_horizontal.c_str()) == 0)
        return {};
    const auto lines = roadReadGenioFile(m_horizontal);
    return lines ? roadReadHalgn(*lines) : std::vector<std::string>{};
}

std::vector<std::string> CMossGenio::ReadVertical() const {
    if (m_vertical == kNone || coreFileExist(m_vertical.c_str()) == 0)
        return {};
    const auto lines = roadReadGenioFile(m_vertical);
    return lines ? roadReadVerat(*lines) : std::vector<std::string>{};
}
