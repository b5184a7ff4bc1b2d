#pragma once
// What the kit's tests share: the exchange samples, the independent reader's
// summary of a file (ezdxf of Debian's python3-ezdxf) and the same summary
// made from a kit database.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/dwg/dwg_reader.h"
#include "platform/dwg/od_db_database.h"

namespace dwgtest {

inline std::filesystem::path Samples() {
    return std::filesystem::path(TV_SOURCE_DIR) / "../shared/samples/cad-exchange";
}

// The sample files with the extension, sorted; none where the samples are
// not beside the project.
inline std::vector<std::filesystem::path> SampleFiles(const std::string& extension) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(Samples()))
        return files;
    for (const auto& entry : std::filesystem::directory_iterator(Samples()))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The sample DWG files that have a DXF twin, each with its twin.
inline std::vector<std::pair<std::filesystem::path, std::filesystem::path>> SampleTwins() {
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> twins;
    for (const auto& dwg : SampleFiles(".dwg")) {
        std::filesystem::path dxf = dwg;
        dxf.replace_extension(".dxf");
        if (std::filesystem::exists(dxf))
            twins.emplace_back(dwg, dxf);
    }
    return twins;
}

inline std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Lines printed by a command, or a single "failed" line.
inline std::vector<std::string> CommandLines(const std::string& command) {
    std::vector<std::string> lines;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {"failed"};
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        lines.push_back(line);
    }
    if (::pclose(pipe) != 0)
        lines.push_back("failed");
    return lines;
}

inline bool HaveEzdxf() {
    return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
}

// ezdxf's summary of the file; with binaryCopy it also writes the file as binary DXF there.
inline std::vector<std::string> EzdxfSummary(const std::filesystem::path& file,
                                             const std::string& binaryCopy = "") {
    const std::string script = std::string(TV_SOURCE_DIR) + "/platform/dwg/tests/data/dxf_summary.py";
    return CommandLines("/usr/bin/python3 '" + script + "' '" + file.string() + "'" +
                        (binaryCopy.empty() ? "" : " '" + binaryCopy + "'") + " 2>/dev/null");
}

inline std::vector<std::string> KitSummary(const OdDbDatabase& db) {
    std::vector<std::string> lines;
    for (const auto& l : db.getLayerTable())
        lines.push_back("layer " + Upper(l.getName()));
    for (const auto& l : db.getLinetypeTable())
        lines.push_back("linetype " + Upper(l.getName()));
    for (const auto& b : db.getBlockTable())
        lines.push_back("block " + Upper(b->getName()));
    std::map<std::string, int> counts;
    for (const auto& e : db.getModelSpace().newIterator())
        ++counts[e->dxfName()];
    for (const auto& [name, n] : counts)
        lines.push_back("entities " + name + " " + std::to_string(n));
    std::sort(lines.begin(), lines.end());
    return lines;
}

// What LibreDWG's build hands over of a drawing: the entity kinds it delivers.
inline bool HelperReads(const std::string& line) {
    static const std::set<std::string> kinds = {
        "LINE",      "POINT", "CIRCLE", "ARC",    "ELLIPSE", "XLINE",   "RAY",    "LWPOLYLINE",
        "SPLINE",    "TEXT",  "MTEXT",  "ATTDEF", "INSERT",  "SOLID",   "3DFACE", "DIMENSION",
        "TOLERANCE", "HATCH", "MLINE",  "LEADER", "IMAGE",   "VIEWPORT", "TRACE",  "REGION",
        "BODY",      "ARC_DIMENSION",   "ACAD_TABLE"};
    std::istringstream in(line);
    std::string what, name;
    in >> what >> name;
    if (what == "entities")
        return kinds.count(name) != 0;
    // Anonymous blocks are numbered as each writer likes.
    return what != "block" || name.empty() || name[0] != '*';
}

// Where a sample and its twin differ: the R14 twin holds the drawing's table
// and arc dimension as two more inserts (twelve to its ten), its multileader
// as a proxy, and no light.
inline bool KnownLoss(const std::filesystem::path& dwg, const std::string& line) {
    if (dwg.filename() != "example_r14.dwg")
        return false;
    for (const char* kind : {"entities INSERT ", "entities ACAD_TABLE ", "entities ARC_DIMENSION ",
                             "entities MULTILEADER ", "entities LIGHT "})
        if (line.rfind(kind, 0) == 0)
            return true;
    return false;
}

inline std::vector<std::string> Comparable(const std::filesystem::path& dwg,
                                           const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (HelperReads(line) && !KnownLoss(dwg, line))
            kept.push_back(line);
    return kept;
}

// The helper's node package is installed (scripts/setup.sh).
inline bool HaveHelper() {
    return std::filesystem::exists(std::filesystem::path(odDwgHelperScript()).parent_path() / "node_modules");
}

// Proxy graphics of one circle command (radius 5) of the size given, cut after its first bytes.
inline std::vector<std::uint8_t> CircleGraphics(std::uint32_t size, std::size_t bytes, double normalZ = 1,
                                                double x = 10, double y = 20) {
    std::vector<std::uint8_t> data(8, 0);
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto real = [&](double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i)
            data.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    };
    u32(size);
    u32(2);
    for (double v : {x, y, 0.0, 5.0, 0.0, 0.0, normalZ})
        real(v);
    data.resize(std::min(data.size(), 8 + bytes));
    return data;
}

// Bytes as the hex digits of a 310 group.
inline std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string hex;
    for (std::uint8_t b : bytes) {
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return hex;
}

}  // namespace dwgtest
