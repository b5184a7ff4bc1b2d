/*
 * Reads a Regis file line by line and gathers one feature at a time, handing control back when a
 * feature is complete or something must be reported. ReadHeader has to come first, because it sets
 * the mode that decides how points are read. The caller must use the feature before calling Next
 * again, since the following lines overwrite it.
 */
#include "map/exchange/regis_reader.h"

#include <utility>

#include "map/exchange/regis_lines.h"

RegisReader::RegisReader(std::istream& in, std::string path, ToLonLat toLonLat, FitPoints fit)
    : m_in(in), m_path(std::move(path)), m_toLonLat(std::move(toLonLat)), m_fit(std::move(fit)) {}

bool RegisReader::ReadHeader() {
    std::string line;
    if (!std::getline(m_in, line) || line.empty() || line[0] != 'G')
        return false;
    m_line = 1;
    if (line.back() == '\r')
        line.pop_back();
    m_mode = regisHeaderMode(line);
    return true;
}

RegisReader::Step RegisReader::Next() {
    for (std::string line; std::getline(m_in, line);) {
        ++m_line;
        // Files written on Windows end their lines with a carriage return.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const char kind = line.empty() ? '\0' : line[0];
        // Inside the loop End means nothing to report yet; the caller sees it only when the lines
        // run out.
        Step step = Step::End;
        if (kind == 'F')
            step = Header(line);
        else if (kind == 'p')
            step = Point(line);
        else if (kind == 'E')
            step = EndLine();
        else if (kind == 't') {
            // Header does not reset text or angle, so they carry over to later features until
            // replaced or cleared.
            const RegisText text = regisParseText(line);
            m_feature.angle = text.angle;
            if (text.text) {
                m_feature.hasText = true;
                m_feature.text = *text.text;
            }
        }
        if (step != Step::End)
            return step;
    }
    return Step::End;
}

RegisReader::Step RegisReader::Header(const std::string& line) {
    // Set before parsing, so the caller can still tell which theme a damaged header belongs to.
    m_openName = regisFeatureName(line);
    const auto header = regisParseFeatureHeader(line);
    if (!header)
        return Stop("Error in Regis file at line " + std::to_string(m_line) + ", fourth space not found");
    m_feature.name = header->name;
    m_feature.description = header->description;
    m_feature.keyText = header->keyText;
    // Emptied here and not at the end line, where the caller still needs the points.
    m_feature.points.clear();
    m_feature.headerLine = m_line;
    m_open = true;
    return Step::End;
}

RegisReader::Step RegisReader::Point(const std::string& line) {
    if (!ModeKnown())
        return Step::End;  // the feature is refused at its end line
    const auto values = regisParsePoint(line, m_mode);
    if (!values)
        return Stop("Error in p coordinates line " + std::to_string(m_line));
    m_pointRead = true;
    // Room is asked for with the new point counted in, before it is stored.
    if (!m_fit(m_feature.points.size() + 1))
        return Stop("Unable to allocate memory for coordinates");
    _CadPt point;
    if (m_mode == 1) {
        m_toLonLat(values->first, values->second, point.x, point.y);
    } else {
        // Latitude comes first and south-positive: "p2 -45.5 9.2" becomes x 9.2, y 45.5.
        point.x = values->second;
        point.y = -values->first;
    }
    m_feature.points.push_back(point);
    return Step::End;
}

RegisReader::Step RegisReader::EndLine() {
    const bool open = m_open;
    // Closed before any check, so a second end line in a row yields a notice and not the same
    // feature again.
    m_open = false;
    m_openName.clear();
    const std::string where = "Regis file " + m_path + ", line " + std::to_string(m_line);
    if (!open || m_feature.name.empty()) {
        m_message = where + ": an end line with no open theme was passed over";
        return Step::Notice;
    }
    const std::string feature = "Regis file " + m_path + ", line " + std::to_string(m_feature.headerLine) +
                                ": feature " + m_feature.name;
    // Checked ahead of the empty list: Point stores nothing in an unknown mode, and the message
    // would otherwise blame missing points.
    if (!ModeKnown()) {
        m_message =
            feature + " not imported: the file's mode " + std::to_string(m_mode) + " has no point form";
        return Step::Refused;
    }
    if (m_feature.points.empty()) {
        m_message = feature + " not imported: it has no points";
        return Step::Refused;
    }
    return Step::Feature;
}

RegisReader::Step RegisReader::Stop(std::string message) {
    m_message = std::move(message);
    return Step::Stop;
}
