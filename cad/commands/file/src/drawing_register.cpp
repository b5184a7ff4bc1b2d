#include "cad/file/drawing_register.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/input/cad_view.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drg_file.h"
#include "cad/store/drg_store.h"
#include "platform/win/paths.h"
#include "platform/win/system_info.h"

namespace fs = std::filesystem;

namespace {

// Columns, counted from 1 as the drawing office counts them.
enum Column {
    kFileName = 1,
    kFolder = 2,
    kDrive = 3,
    kVolume = 4,
    kDescription = 5,
    kPaper = 7,
    kScale = 8,
    kMillimetres = 9,
    kCoordinates = 10,
    kOriginX = 11,
    kOriginY = 12,
    kDepartment = 13,
    kFormat = 14,
    kStarted = 15,
    kStored = 16,
    kPlotted = 17,
    kDraughtsperson = 25,
    kTotalHours = 27,  // January is 28, December 39
};
constexpr std::size_t kDescriptionShown = 39, kVolumeShown = 12, kNumberShown = 39;

// Character fields are quoted; numbers and dates are not.
bool IsCharacterColumn(int column) {
    switch (column) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 10:
        case 13:
        case 14:
        case 19:
        case 20:
        case 21:
        case 22:
        case 23:
        case 24:
        case 25:
            return true;
        default:
            return false;
    }
}

std::string& At(tRegisterRecord& record, int column) {
    return record[static_cast<std::size_t>(column - 1)];
}
const std::string& At(const tRegisterRecord& record, int column) {
    return record[static_cast<std::size_t>(column - 1)];
}

// A text field of the header: its bytes up to the zero or the field's end.
std::string HeaderText(const std::uint8_t* header, std::int32_t offset, std::int32_t size) {
    const char* text = cadTextField(header, offset);
    return std::string(text, strnlen(text, static_cast<std::size_t>(size)));
}

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return std::string(text).substr(0, kNumberShown);
}

std::string Date(const std::tm& day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", (day.tm_year + 1900) % 10000, (day.tm_mon + 1) % 100,
                  day.tm_mday % 100);
    return text;
}

std::string TrimmedLine(std::string line) {
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

bool HasDriveLetter(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

// Columns 1 to 15 and 25 from the path and the header.
void FillFromHeader(const std::uint8_t* h, tRegisterRecord& record) {
    At(record, kDescription) =
        HeaderText(h, DrgLayout::kDescription, DrgLayout::kDescriptionSize).substr(0, kDescriptionShown);
    const int paper = h[DrgLayout::kPaperSize];
    At(record, kPaper) = paper < 18 ? kCadPaperSizes[paper] : "";
    At(record, kScale) = Format("%g", cadGet<float>(h, DrgLayout::kScale));
    At(record, kMillimetres) = Format("%lg", cadGet<double>(h, DrgLayout::kUnitsFactor) / 100000.0);
    const int system = h[DrgLayout::kCoordSystem];
    At(record, kCoordinates) = system == 1 ? "CARTESIAN" : system == 0 ? "SOUTH" : "NORTH";
    if (system != 1) {
        At(record, kOriginX) = Format("%1.3lf", cadGet<double>(h, DrgLayout::kOriginX));
        At(record, kOriginY) = Format("%1.3lf", cadGet<double>(h, DrgLayout::kOriginY));
    }
    At(record, kDepartment) = HeaderText(h, DrgLayout::kDepartment, DrgLayout::kPersonSize);
    std::string format = HeaderText(h, DrgLayout::kFormat, 4);
    format.erase(0, format.find_first_not_of(' '));
    At(record, kFormat) = format;
    At(record, kStarted) = HeaderText(h, DrgLayout::kDateStarted, DrgLayout::kDateSize);
    At(record, kDraughtsperson) = HeaderText(h, DrgLayout::kDraftsperson, DrgLayout::kPersonSize);
}

// The hours of a store: total editing hours and this month's added.
void AddHours(const std::uint8_t* h, int minutes, int month, tRegisterRecord& record) {
    int total = cadGet<std::int16_t>(h, DrgLayout::kEditMinutes);
    if (total > 10000 || total < 0)
        total = minutes;
    At(record, kTotalHours) = cadRegisterHours(total / 60.0);
    if (month < 1 || month > 12)
        return;
    std::string& held = At(record, kTotalHours + month);
    char* end = nullptr;
    const double before = std::strtod(held.c_str(), &end);
    const bool number = end != held.c_str();
    held = cadRegisterHours((number ? before : 0) + minutes / 60.0);
}

struct tFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using tFile = std::unique_ptr<std::FILE, tFileCloser>;

}  // namespace

tRegisterRecord cadSplitRegisterLine(const std::string& line, int count) {
    tRegisterRecord record;
    std::size_t at = 0;
    const std::size_t n = line.size();
    for (int field = 0; field < count && field < kRegisterFields && at < n; ++field) {
        std::string& text = record[static_cast<std::size_t>(field)];
        if (line[at] == '"') {
            ++at;
            while (at < n) {
                if (line[at] == '"') {
                    if (at + 1 < n && line[at + 1] == '"') {  // a quote written doubled
                        text += '"';
                        at += 2;
                        continue;
                    }
                    if (at + 1 >= n || line[at + 1] == ',') {
                        ++at;
                        break;
                    }
                }
                text += line[at++];
            }
            if (at < n && line[at] == ',')
                ++at;
        } else {
            const std::size_t comma = line.find(',', at);
            const std::size_t end = comma == std::string::npos ? n : comma;
            text = line.substr(at, end - at);
            at = comma == std::string::npos ? n : comma + 1;
        }
    }
    return record;
}

std::string cadRegisterLine(const tRegisterRecord& record) {
    std::string line;
    for (int column = 1; column <= kRegisterFields; ++column) {
        const std::string& text = At(record, column);
        // A number kept from another program's line that holds a comma or a
        // quote is quoted too, so that it stays one field.
        const bool quoted = IsCharacterColumn(column) || text.find_first_of(",\"") != std::string::npos;
        if (quoted)
            line += '"';
        for (char c : text) {
            if (c == '"' && quoted)
                line += '"';
            line += c == '\n' ? ' ' : c;  // one line per drawing
        }
        if (quoted)
            line += '"';
        line += ',';
    }
    return line;
}

std::string cadRegisterHours(double hours) {
    std::string text = Format("%.2f", hours);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

bool cadRegisterLineMatches(const std::string& line, const tRegisterRecord& record) {
    const tRegisterRecord held = cadSplitRegisterLine(TrimmedLine(line), 3);
    for (int column = kFileName; column <= kDrive; ++column)
        if (strcasecmp(At(held, column).c_str(), At(record, column).c_str()) != 0)
            return false;
    return true;
}

void cadRegisterPlace(const std::string& path, tRegisterRecord& record) {
    std::string drive, rest;
    if (HasDriveLetter(path)) {
        drive = {static_cast<char>(std::toupper(static_cast<unsigned char>(path[0]))), ':'};
        rest = path.substr(2);
    } else {
        drive = winDriveOfLocalPath(path, rest);
        if (drive.empty()) {
            std::string userRest;
            drive = winDriveOfLocalPath(GetAllPaths()->userFolder, userRest);
        }
    }
    const std::size_t slash = rest.find_last_of("/\\");
    At(record, kFileName) = slash == std::string::npos ? rest : rest.substr(slash + 1);
    At(record, kFolder) = slash == std::string::npos ? std::string() : rest.substr(0, slash + 1);
    At(record, kDrive) = drive;
    char volume[16];
    std::snprintf(volume, sizeof volume, "%X", static_cast<unsigned>(winMachineSerialNumber()));
    At(record, kVolume) = std::string(volume).substr(0, kVolumeShown);
}

void cadUpdateDrawingRegister(tDrawingDocument& engine, const std::string& path, int minutes, int month,
                              tRegisterMode mode) {
    if (cadAutoSaveSettings().useDom == 0)
        return;
    const fs::path folder = GetAllPaths()->userFolder;
    const fs::path registerPath = folder / kRegisterFileName;
    const fs::path tempPath = folder / kRegisterTempName;
    // Opened for appending: made when missing, refused when it may not be written.
    tFile opened(std::fopen(registerPath.c_str(), "a+"));
    std::ifstream in(registerPath, std::ios::binary);
    if (!opened || !in) {
        cadErrorBox("Unable to open drgoffmg file");
        return;
    }
    opened.reset();

    tRegisterRecord record;
    cadRegisterPlace(path, record);
    std::vector<std::string> lines;
    std::size_t matched = std::string::npos;
    for (std::string line; std::getline(in, line);) {
        // The fields the library does not write keep what the drawing's line held.
        if (matched == std::string::npos && cadRegisterLineMatches(line, record)) {
            matched = lines.size();
            record = cadSplitRegisterLine(TrimmedLine(line));
        }
        lines.push_back(std::move(line));
    }
    in.close();
    tCadPrompts& prompts = engine.Prompts();
    if (matched == std::string::npos) {
        const std::string prompt = "Adding a record to Drawing Office Manager for drawing  " + path + " ";
        prompts.SetPrompt(prompt.c_str());
    }
    // The place as the path spells it now: the line matched it without regard to case.
    cadRegisterPlace(path, record);

    const std::uint8_t* header = engine.GetDrawingState().GetHeader();
    FillFromHeader(header, record);
    const std::tm today = cadStoreClock();
    if (mode == tRegisterMode::Plotted) {
        At(record, kPlotted) = Date(today);
    } else {
        At(record, kStored) = Date(today);
        AddHours(header, minutes, month, record);
    }

    // The new register is written whole beside the old one and replaces it only when complete.
    tFile temp(std::fopen(tempPath.c_str(), "wb"));
    bool written = temp != nullptr;
    const auto put = [&temp, &written](const std::string& line) {
        written = written && std::fwrite(line.data(), 1, line.size(), temp.get()) == line.size() &&
                  std::fputc('\n', temp.get()) != EOF;
    };
    if (written) {
        put(cadRegisterLine(record));
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (i != matched)
                put(lines[i]);
        written = std::fclose(temp.release()) == 0 && written;
    }
    std::error_code ec;
    if (written)
        fs::rename(tempPath, registerPath, ec);
    if (!written || ec) {
        fs::remove(tempPath, ec);
        cadErrorBox("Unable to open temporary drg off manager file");
    }
    tCadView* view = cadViewOf(engine);
    prompts.SetPrompt(view != nullptr ? view->GetStandardPrompt().c_str() : "");
}
