/*
 * Reads the entities of a DXF file and writes their points as "x,y,z,link" lines to a points file
 * and the listing. surveyReadDxfFile finds the ENTITIES section, surveyReadDxfEntities takes one
 * entity name at a time, and ReadEntity gathers that entity's groups and passes its points to the
 * one EntityWriter of the section. Each entity ends at the next group 0, which the group readers
 * push back so that it can be read as the following name. A result of 0 or false stops the reading
 * at every level, while the lines already written stay in the output.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "database/points/site_display.h"
#include "platform/dwg/dxf_tokenizer.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "core/messages.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/dxf_points.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_state.h"

void DxfEntityGroups::Want(std::initializer_list<int> codes) {
    for (const int code : codes)
        wanted.set(static_cast<std::size_t>(code));
}

// True only when every listed group was read with a usable value, which tells a missing coordinate
// from one that is really zero.
bool DxfEntityGroups::Has(std::initializer_list<int> codes) const {
    return std::all_of(codes.begin(), codes.end(), [&](int code) { return read.test(static_cast<std::size_t>(code)); });
}

namespace {

// Once the shared flag is nonzero it is enough by itself; dbfCheckEscape is asked only while the
// flag is still zero.
bool Escaped() {
    int& escape = conversionState().escape;
    return escape != 0 || dbfCheckEscape(escape, 1) != 0;
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return std::string(text);
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsNumberKind(tDxfValueKind kind) {
    return kind == tDxfValueKind::kInt16 || kind == tDxfValueKind::kInt32 || kind == tDxfValueKind::kInt64 ||
           kind == tDxfValueKind::kBool;
}

// Stores a value in the slot of its group code, so a code repeated within an entity keeps its last
// value. The code must already be in range, which surveyReadDxfGroups checks.
void Keep(const tDxfGroup& group, DxfEntityGroups& entity) {
    const auto code = static_cast<std::size_t>(group.code);
    if (group.kind == tDxfValueKind::kReal) {
        // Returning before the read bit is set makes a number that is not finite count as missing
        // in Has, so it cannot reach the points file.
        if (!std::isfinite(group.real))
            return;
        entity.real[code] = group.real;
    } else if (IsNumberKind(group.kind)) {
        entity.integer[code] = group.integer;
    } else if (group.code == 1) {
        // There is a single text slot, kept for group 1; other wanted text groups, such as 8 and
        // 6, are only marked as read.
        entity.text.assign(group.text);
    }
    entity.read.set(code);
}

// The entity name of a group 0, and whether the next group is one (left to read).
bool NextName(tDxfTokenizer& dxf, std::string& name) {
    tDxfGroup group;
    if (!dxf.Next(group) || group.code != 0)
        return false;
    name.assign(group.text);
    return true;
}

struct Point {
    double x = 0, y = 0, z = 0;
};

// Numbers the points and links them. One writer must serve the whole section: POLYLINE, VERTEX and
// SEQEND arrive as separate entities, and the polyline's state lives here between them.
class EntityWriter {
public:
    explicit EntityWriter(DxfPointsOutput& output) : m_output(output) {}

    // The point with link 0 (joined = false) or joined to the point before.
    bool Write(const Point& p, bool joined) {
        // The count of lines written so far is also the number, from 1, of the point before. A
        // joined third point therefore gets link 2 as a break line and -2 as a feature line.
        const int previous = m_output.written;
        const int link = !joined ? 0 : m_output.featureLines ? -previous : previous;
        // Formatted once for the file and the listing: the numbers' formatting is most of the work.
        // Room for three numbers of the largest finite size.
        char line[1024];
        // The largest finite number takes 314 characters in this format, so three of them with the
        // commas and the link stay below 1024.
        std::snprintf(line, sizeof line, "%.3lf,%.3lf,%.3lf,%d", p.x, p.y, p.z, link);
        if (std::fputs(line, m_output.file) < 0 || std::fputc('\n', m_output.file) == EOF) {
            m_output.failed = true;
            return false;
        }
        ++m_output.written;
        surveyOutputLine("  %s", line);
        return true;
    }
    // Starts a new line at the first point and joins each later one to its predecessor. A closed
    // figure has to repeat its first point at the end.
    bool Chain(std::initializer_list<Point> points) {
        bool first = true;
        for (const Point& p : points) {
            if (!Write(p, !first))
                return false;
            first = false;
        }
        return true;
    }

    // The polyline in hand, kept from its POLYLINE to its SEQEND.
    int vertices = 0;
    bool closed = false;
    Point firstVertex;

private:
    DxfPointsOutput& m_output;
};

// Corner k, from 0 to 3, has its x, y and z in groups 10 + k, 20 + k and 30 + k: corner 2 is
// groups 12, 22 and 32.
Point Corner(const DxfEntityGroups& e, int k) {
    return {e.real[10 + k], e.real[20 + k], e.real[30 + k]};
}

// One entity, its name read; false when the reading must stop.
bool ReadEntity(tDxfTokenizer& dxf, const std::string& name, EntityWriter& writer, DxfPointsOutput& output) {
    // Made afresh for each entity, so no value or read bit carries over from the one before.
    DxfEntityGroups e;
    e.Want({8, 62});
    if (name == "LWPOLYLINE") {
        std::vector<DxfLwVertex> vertices;
        double elevation = 0;
        if (surveyReadDxfLwPolyline(dxf, vertices, elevation) == 0)
            return false;
        // One vertex without an x drops the whole polyline, since leaving out only that vertex
        // would join its neighbours by a line that is not in the drawing.
        const bool whole = !vertices.empty() && std::all_of(vertices.begin(), vertices.end(),
                                                            [](const DxfLwVertex& v) { return v.hasX; });
        for (std::size_t i = 0; whole && i < vertices.size(); ++i)
            if (!writer.Write({vertices[i].x, vertices[i].y, elevation}, i != 0))
                return false;
        return true;
    }
    if (name == "POINT")
        e.Want({10, 20, 30});
    else if (name == "LINE")
        e.Want({10, 20, 11, 21, 30, 31, 6});
    else if (name == "POLYLINE")
        e.Want({70, 6});
    else if (name == "VERTEX")
        e.Want({10, 20, 30, 70});
    else if (name == "TEXT")
        e.Want({10, 20, 1, 40, 50});
    else if (name == "3DFACE")
        e.Want({10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33, 70, 6});
    const bool known = name == "POINT" || name == "LINE" || name == "POLYLINE" || name == "VERTEX" ||
                       name == "TEXT" || name == "3DFACE";
    // An entity of another kind still has its groups read, with nowhere to keep them, to bring the
    // tokenizer to the next name.
    if (surveyReadDxfGroups(dxf, known ? &e : nullptr) == 0)
        return false;
    if (name == "POINT") {
        if (e.Has({10, 20}))
            return writer.Write(Corner(e, 0), false);
    } else if (name == "LINE") {
        if (e.Has({10, 20, 11, 21}))
            return writer.Chain({Corner(e, 0), Corner(e, 1)});
    } else if (name == "POLYLINE") {
        // Makes the next VERTEX start a new line with link 0, even if the polyline before had no
        // SEQEND.
        writer.vertices = 0;
        writer.closed = e.Has({70}) && (e.integer[70] & 1) != 0;
    } else if (name == "VERTEX") {
        // A spline's frame control point is not on the line.
        if (!e.Has({10, 20}) || (e.Has({70}) && (e.integer[70] & 16) != 0))
            return true;
        // Kept because a closed polyline needs this point again at its SEQEND, long after the
        // entity's groups are gone.
        if (writer.vertices == 0)
            writer.firstVertex = Corner(e, 0);
        if (!writer.Write(Corner(e, 0), writer.vertices != 0))
            return false;
        ++writer.vertices;
    } else if (name == "SEQEND") {
        // A SEQEND can also end the attributes of an INSERT; with no vertices in hand it writes
        // nothing.
        const bool closing = writer.vertices != 0 && writer.closed;
        writer.vertices = 0;
        if (closing) {
            writer.closed = false;
            // The closing side is the first vertex written once more: a closed triangle gives four
            // lines, which have links 0, 1, 2 and 3 when it opens the file as break lines.
            return writer.Write(writer.firstVertex, true);
        }
    } else if (name == "TEXT") {
        double number = 0;
        // The height comes from the number in the text, not from the z of its insertion point.
        if (e.Has({10, 20}) && surveyDxfTextNumber(e.text, number))
            return writer.Write({e.real[10], e.real[20], number}, false);
    } else if (name == "3DFACE") {
        if (!e.Has({10, 20, 30, 11, 21, 31, 12, 22, 32}))
            return true;
        output.facesWritten = true;
        const Point c1 = Corner(e, 0), c2 = Corner(e, 1), c3 = Corner(e, 2), c4 = Corner(e, 3);
        const auto differs = [](double a, double b) { return std::fabs(a - b) > std::fabs(a) * 1e-12 + 1e-12; };
        // A triangular face may leave out its fourth corner or repeat the third. It is written as
        // four lines, a face with a distinct fourth corner as five.
        if (e.Has({13, 23, 33}) && (differs(c4.x, c3.x) || differs(c4.y, c3.y)))
            return writer.Chain({c1, c2, c3, c4, c1});
        return writer.Chain({c1, c2, c3, c1});
    }
    return true;
}

}  // namespace

// Reads up to the next group 0 and leaves that group to be read again, returning 1; returns 0 when
// the groups run out first. A null entity skips the groups.
int surveyReadDxfGroups(tDxfTokenizer& dxf, DxfEntityGroups* entity) {
    tDxfGroup group;
    while (dxf.Next(group)) {
        if (group.code == 0) {
            dxf.PushBack();
            return 1;
        }
        // The range test comes before wanted.test and Keep, which use the code directly as an
        // index.
        if (entity != nullptr && group.code >= 1 && group.code <= 255 &&
            entity->wanted.test(static_cast<std::size_t>(group.code)))
            Keep(group, *entity);
    }
    return 0;
}

// Needs its own reader because groups 10 and 20 repeat for each vertex, while DxfEntityGroups has
// one slot per code. An x fills the open vertex and a y completes it, so next counts the completed
// ones.
int surveyReadDxfLwPolyline(tDxfTokenizer& dxf, std::vector<DxfLwVertex>& vertices, double& elevation) {
    vertices.clear();
    elevation = 0;
    std::size_t next = 0;
    tDxfGroup group;
    while (dxf.Next(group)) {
        if (group.code == 0) {
            dxf.PushBack();
            // An x whose y never came is no vertex.
            vertices.resize(next);
            return 1;
        }
        if ((group.code != 10 && group.code != 20 && group.code != 38) || !std::isfinite(group.real))
            continue;
        if (group.code == 38) {
            elevation = group.real;
            continue;
        }
        // Opens a vertex only when none is open: after an x without a y, a second x overwrites the
        // first rather than adding a vertex.
        if (next == vertices.size())
            vertices.emplace_back();
        if (group.code == 10) {
            vertices[next].x = group.real;
            vertices[next].hasX = true;
        } else {
            vertices[next].y = group.real;
            ++next;
        }
    }
    return 0;
}

int surveyReadDxfEntities(tDxfTokenizer& dxf, DxfPointsOutput& output) {
    EntityWriter writer(output);
    std::string name;
    while (NextName(dxf, name)) {
        const std::string entity = Upper(Trimmed(name));
        if (name.find("ENDSEC") != std::string::npos) {
            if (output.facesWritten)
                InfoMessage("Be warned that the DXF file contains neighbouring 3DFace entities which will cause "
                            "duplicate lines and points.\nAfter importing, be sure to run Remove duplicates or "
                            "Automatic Screen with Retain line info switched off.",
                            surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr);
            return 1;
        }
        // Escape is looked at after an entity is finished, so it never cuts one short.
        if (!ReadEntity(dxf, entity, writer, output) || Escaped())
            return 0;
    }
    return 0;
}

void surveyReadDxfFile(tDxfTokenizer& dxf, DxfPointsOutput& output) {
    tDxfGroup group;
    bool afterSection = false;
    while (dxf.Next(group)) {
        const std::string_view value = group.text;
        if (group.code == 0 && value.find("EOF") != std::string_view::npos)
            return;
        if (afterSection && group.code == 2 && value.find("ENTITIES") != std::string_view::npos) {
            if (surveyReadDxfEntities(dxf, output) == 0)
                return;
        }
        // True only for the group straight after a SECTION, so the word ENTITIES in a group 2
        // elsewhere does not start the reading.
        afterSection = group.code == 0 && value.find("SECTION") != std::string_view::npos;
        if (Escaped())
            return;
    }
}

// Accepts a text only if all of it, apart from surrounding spaces, is one finite decimal number: "
// +12.5 " gives 12.5. On false, value is left as it was.
bool surveyDxfTextNumber(const std::string& text, double& value) {
    const std::string trimmed = Trimmed(text);
    std::string_view t = trimmed;
    // Only the characters of a decimal number: "inf", "nan" and hexadecimal are text.
    if (t.empty() || t.find_first_not_of("0123456789+-.eE") != std::string_view::npos)
        return false;
    // One sign only: "+-1" is text.
    const bool plus = t.front() == '+';
    // Removed by hand because std::from_chars does not take a leading plus.
    if (plus)
        t.remove_prefix(1);
    if (plus && (t.empty() || t.front() == '-'))
        return false;
    double v = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The end test refuses trailing characters: "5-3" passes the character check, but the number
    // stops at the minus.
    if (error != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
        return false;
    // "-0" is the height 0, listed without a sign.
    value = v + 0.0;
    return true;
}
