// A bill-of-materials template read (tBomJob::ReadTemplate); an accepted
// one must hold a data attribute and only sound attributes (an upper-case
// name of 1 to 31 characters, a positive width, a default of at most 31), and
// the bill written from an object whose data items carry every data
// attribute's name must read back as CSV with one field per attribute, each
// value as the template cuts it; in fixed columns every line is as long as
// the widths add up to.
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cad/draw/bom.h"
#include "cad_fuzz_support.h"
#include "core/csv_records.h"

namespace {

// Fixed lines longer than this are not written here (each would take that much memory).
constexpr std::int64_t kLongestFixedLine = 1 << 20;
// More data items than this would not fit one object.
constexpr std::size_t kMostItems = 100;
// The value every data item carries: a separator, quotes and a tab.
const std::string kValue = "a,\"b\"\tc";

void AddItem(tCadEngine& engine, const std::string& text) {
    const auto length = static_cast<std::int32_t>((DataItemLayout::kText + text.size() + 2) / 2 * 2);
    std::vector<std::uint8_t> r = tvfuzz::FromPrototype(engine, kRecDataItem, length);
    std::fill(r.begin() + DataItemLayout::kText, r.end(), 0);
    std::copy(text.begin(), text.end(), r.begin() + DataItemLayout::kText);
    engine.AddRecord(r.data());
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void CheckAttributes(const tBomJob& state) {
    bool data = false;
    for (const tBomAttribute& a : state.attributes) {
        if (a.name.empty() || a.name.size() > kBomNameLength || a.width < 1 ||
            a.defaultValue.size() > kBomDefaultLength)
            std::abort();
        for (char c : a.name)
            if (std::islower(static_cast<unsigned char>(c)))
                std::abort();
        data |= a.kind == kRecDataItem;
    }
    if (!data)
        std::abort();
}

// An item named after the attribute: one whose name holds '=' is never matched.
bool Matchable(const tBomAttribute& a) {
    return a.kind == kRecDataItem && a.name.find('=') == std::string::npos;
}

void CheckCsv(const tBomJob& state, const std::string& text, int records) {
    CsvRecordReader reader{std::string_view(text)};
    std::vector<std::string> fields;
    for (int record = 0; record < records; ++record) {
        if (!reader.Next(fields) || fields.size() != state.attributes.size())
            std::abort();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const tBomAttribute& a = state.attributes[i];
            if (record == 0 && fields[i] != a.name)
                std::abort();
            const std::size_t keep = static_cast<std::size_t>(std::min(a.width - 1, kBomValueLength));
            const std::string& value = Matchable(a) ? kValue : a.defaultValue;
            if (record == 1 && a.kind == kRecDataItem && fields[i] != value.substr(0, keep))
                std::abort();
        }
    }
    if (reader.Next(fields))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string templatePath = tvfuzz::WriteInput("parts.btm", data, size);
    const std::string outputPath = tvfuzz::PathOf("parts.bom");
    {
        tCadEngine engine;
        tBomJob state(engine);
        state.templatePath = templatePath;
        state.outputPath = outputPath;
        if (state.ReadTemplate() == 0) {
            CheckAttributes(state);
            engine.GetVirtualDrawing().addpat("PART");
            std::size_t items = 0;
            for (const tBomAttribute& a : state.attributes)
                if (Matchable(a) && ++items <= kMostItems)
                    AddItem(engine, a.name + "=" + kValue);
            if (items <= kMostItems) {
                const int lines = items > 0 ? 1 : 0;
                state.separator = kBomComma;
                state.fieldNames = 1;
                if (state.WriteBom() != lines)
                    std::abort();
                CheckCsv(state, ReadAll(outputPath), 1 + lines);
                if (state.lineLength <= kLongestFixedLine) {
                    state.separator = kBomFixed;
                    if (state.WriteBom() != lines)
                        std::abort();
                    const std::string text = ReadAll(outputPath);
                    const std::size_t line = static_cast<std::size_t>(state.lineLength) + 2;
                    if (text.size() != (1 + lines) * line)
                        std::abort();
                    for (std::size_t end = line; end <= text.size(); end += line)
                        if (text.compare(end - 2, 2, "\r\n") != 0)
                            std::abort();
                }
            }
        }
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
