/*
 * Turns a settings file into a list of pavement designs and back, and holds the text rules both
 * directions rely on. Reading walks Pavement1, Pavement2 and so on until a section has no name,
 * and splits each layer value at its commas. Writing erases that run of sections and lays the list
 * down again under fresh numbers. The setters of PaveEle strip and cut text before it enters the
 * fixed fields, so a stray comma or an end blank cannot shift or change what a later read gives
 * back.
 */
#include "templates/pavement_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/ini_file.h"
#include "platform/win/profile.h"
#include "shell/design_section.h"

const std::array<PaveMaterial, kPaveMaterials> kPaveMaterialTable{{
    {"GRADED", "Graded crushed stone"},
    {"GRAVEL", "Natural soil"},
    {"BITUMEN", "Bitumen"},
    {"TAR", "Tar"},
    {"CONCRETE", "Portland Cement Concrete"},
    {"C1", "C1 Cemented crushed stone/gravel"},
    {"C2", "C2 Cemented crushed stone/gravel"},
    {"C3", "C3 Cemented natural gravel"},
    {"C4", "C4 Cemented natural gravel"},
    {"ASPHALT", "Asphalt Surfacing"},
    {"ST", "Surface treatment"},
    {"WB", "Waterbound macadam"},
    {"BLOCK", "Concrete paving blocks"},
    {"SAND", "Sand"},
}};

// The comparison is case-sensitive: "C1" gives 5, "c1" gives -1, as does a null code.
int roadPaveMaterialIndex(const char* code) {
    if (code == nullptr)
        return -1;
    for (int i = 0; i < kPaveMaterials; ++i)
        if (std::strcmp(kPaveMaterialTable[static_cast<std::size_t>(i)].code, code) == 0)
            return i;
    return -1;
}

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

// Cut to fit a field of that size, never inside a character of several bytes.
std::string Fitted(std::string text, std::size_t size) {
    if (text.size() < size)
        return text;
    // One byte is left for the closing zero, so a field of 256 takes 255. If the byte at the cut
    // continues a UTF-8 character, the cut moves back to that character's first byte: with a
    // two-byte character at 254 and 255, end goes from 255 to 254 and the character is dropped
    // whole.
    std::size_t end = size - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

std::string Trimmed(const std::string& text) {
    std::size_t from = 0, to = text.size();
    while (from < to && Blank(text[from]))
        ++from;
    while (to > from && Blank(text[to - 1]))
        --to;
    return text.substr(from, to - from);
}

// A whole value as the settings file gives it back: it loses the blanks at
// its ends when read, and one pair of matching quotes around it.
std::string Kept(const std::string& value) {
    // Reading strips one pair of quotes, so a value already in quotes gets a second pair to lose:
    // 'top' is stored as ''top''. The size test keeps a lone quote from counting as both ends.
    // Layer values need no such care, because they end in 0.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.front() + value + value.back();
    return value;
}

void Copy(char* field, std::size_t size, const std::string& text) {
    const std::string fitted = Fitted(text, size);
    // Fitted leaves at most size - 1 bytes, so the closing zero copied with them stays inside the
    // field.
    std::memcpy(field, fitted.c_str(), fitted.size() + 1);
}

// Empty fields are kept, so positions hold: "C3,,0.15" gives "C3", "" and "0.15". A text without a
// comma gives one field.
std::vector<std::string> Fields(const std::string& value) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = value.find(',', from);
        fields.push_back(value.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            return fields;
        from = comma + 1;
    }
}

bool Number(const std::string& text, double& value) {
    const std::string t = Trimmed(text);
    if (t.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(t.c_str(), &end);
    // The whole text has to be the number, and a finite one: "0.15" passes, "0.15m" and "inf" do
    // not. A false result may still have changed value.
    return end == t.c_str() + t.size() && std::isfinite(value);
}

std::string Printed(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

}  // namespace

std::string roadPaveField(const std::string& text) {
    std::string field;
    for (char c : roadOneLine(text))
        if (c != ',')
            field += c;
    return field;
}

std::string roadRemarksToFile(const std::string& shown) {
    std::string stored;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '\r' || shown[i] == '\n') {
            // A CR with its LF is one break, so the LF is skipped here; otherwise each Windows
            // line end would be stored as two.
            if (shown[i] == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n')
                ++i;
            stored += "\\n";
        } else {
            stored += shown[i];
        }
    }
    return stored;
}

std::string roadRemarksFromFile(const std::string& stored) {
    std::string shown;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // A backslash with anything but n after it, or at the very end, passes through unchanged.
        if (stored[i] == '\\' && i + 1 < stored.size() && stored[i + 1] == 'n') {
            shown += "\r\n";
            ++i;
        } else {
            shown += stored[i];
        }
    }
    return shown;
}

std::string roadPaveLayerValue(const PaveLayer& layer) {
    // The first call only measures, so a thickness of any length fits. With code C3, descriptor
    // Base and 0.15 the value is "C3,Base,0.150,0,0,0,0"; an empty slot gives ",,0.000,0,0,0,0".
    const int size = std::snprintf(nullptr, 0, "%.3f", layer.thickness);
    std::string thickness(static_cast<std::size_t>(size), '\0');
    std::snprintf(thickness.data(), thickness.size() + 1, "%.3f", layer.thickness);
    return roadPaveField(layer.material) + "," + roadPaveField(layer.descriptor) + "," + thickness +
           ",0,0,0,0";
}

int PaveEle::LayerCount() const {
    int count = 0;
    while (count < kPaveLayers && layers[static_cast<std::size_t>(count)].material[0] != '\0')
        ++count;
    return count;
}

void PaveEle::SetLayer(int slot, const std::string& material, const std::string& descriptor,
                       double thickness) {
    if (slot < 0 || slot >= kPaveLayers)
        return;
    PaveLayer& layer = layers[static_cast<std::size_t>(slot)];
    // The code opens the layer's value, whose leading blanks the file does not keep.
    std::string code = roadPaveField(material);
    // A code of blanks alone is erased whole, which makes this slot the end of the layers for
    // LayerCount.
    code.erase(0, code.find_first_not_of(" \t") == std::string::npos ? code.size() : code.find_first_not_of(" \t"));
    Copy(layer.material, sizeof layer.material, code);
    Copy(layer.descriptor, sizeof layer.descriptor, roadPaveField(descriptor));
    layer.thickness = thickness;
}

void PaveEle::DeleteLayer(int slot) {
    if (slot < 0 || slot >= kPaveLayers)
        return;
    for (int i = slot; i + 1 < kPaveLayers; ++i)
        layers[static_cast<std::size_t>(i)] = layers[static_cast<std::size_t>(i + 1)];
    // Without this, deleting from a full design would leave the old last layer standing twice, in
    // the last two slots. For the last slot itself the loop does nothing and this line is the
    // whole deletion.
    layers[kPaveLayers - 1] = PaveLayer{};
}

// The first trim gives the field to real text, the second drops a blank that the cut may leave at
// the end. Text of commas and blanks alone gives an empty name, which ends the library for both
// reader and writer.
void PaveEle::SetName(const std::string& text) {
    // Blanks at the ends would not come back from the file.
    Copy(name, sizeof name, Trimmed(Fitted(Trimmed(roadPaveField(text)), sizeof name)));
}

// Remarks keep their commas, since they are a value of their own and not one field of a layer.
void PaveEle::SetRemarks(const std::string& text) {
    Copy(remarks, sizeof remarks, Trimmed(Fitted(Trimmed(roadOneLine(text)), sizeof remarks)));
}

PavementReadFault roadReadPavementFile(const char* fileName, UI_LIST& designs) {
    designs.Destroy();
    PavementReadFault fault;
    TINIFile file(fileName);
    for (int n = 1;; ++n) {
        const std::string section = Printed("Pavement%d", n);
        const std::string name = file.ReadString(section.c_str(), "Name", "");
        if (name.empty())
            break;
        // The unique_ptr frees the design if the loop breaks on an empty name below; otherwise
        // release() passes the pointer to the list.
        auto design = std::make_unique<PaveEle>();
        design->number = n;
        design->SetName(name);
        // A name of commas alone is none once written: the library ends there as it will when read again.
        if (design->name[0] == '\0')
            break;
        design->SetRemarks(file.ReadString(section.c_str(), "Remarks", ""));
        for (int slot = 0; slot < kPaveLayers; ++slot) {
            const std::string key = Printed("Lay%d", slot + 1);
            const std::string value = file.ReadString(section.c_str(), key.c_str(), "");
            if (value.empty())
                break;
            const std::vector<std::string> fields = Fields(value);
            double thickness = 0;
            // Fields after the third are not looked at. If Lay3 fails here, the design is still
            // added with Lay1 and Lay2.
            if (fields.size() < 3 || !Number(fields[2], thickness)) {
                if (!fault.Damaged()) {
                    fault.section = section;
                    fault.text = "The pavement file " + std::string(fileName) + " is damaged: section [" +
                                 section + "] " + key + " has no thickness";
                }
                break;
            }
            // A slot written empty has a value all the same, so it is read too; its empty code is
            // what ends the design's layers.
            design->SetLayer(slot, fields[0], fields[1], thickness);
        }
        designs.Add(design.release());
    }
    return fault;
}

bool roadWritePavementFile(const char* fileName, const UI_LIST& designs) {
    tProfileWriteBatch batch(fileName);
    TINIFile file(fileName);
    // A write the file refuses (one that cannot be read, a folder in its place) fails the whole.
    bool accepted = true;
    auto write = [&](const std::string& section, const char* key, const char* value) {
        // The call stands before "&& accepted", so a later success cannot hide an earlier refusal.
        accepted = WritePrivateProfileString(section.c_str(), key, value, fileName) != FALSE && accepted;
    };
    // Every copy of a design's section goes: one left behind would be read in place of what is written.
    for (int n = 1; accepted; ++n) {
        const std::string section = Printed("Pavement%d", n);
        if (*file.ReadString(section.c_str(), "Name", "") == '\0')
            break;
        while (accepted && *file.ReadString(section.c_str(), "Name", "") != '\0')
            write(section, nullptr, nullptr);
    }
    int n = 0;
    for (UI_ELEMENT* e = designs.First(); e != nullptr; e = e->Next()) {
        const auto* design = static_cast<const PaveEle*>(e);
        if (design->name[0] == '\0')
            break;
        // Sections follow the list's order, so the file has no gap that would end its reading.
        const std::string section = Printed("Pavement%d", ++n);
        // The erasing loop stops at the first number without a name. If the file held only
        // Pavement1 and Pavement3, the third design would otherwise be written over old keys. A
        // null key removes the whole section.
        write(section, nullptr, nullptr);
        write(section, "Name", Kept(roadPaveField(design->name)).c_str());
        write(section, "Remarks", Kept(design->remarks).c_str());
        for (int slot = 0; slot < kPaveLayers; ++slot) {
            const std::string key = Printed("Lay%d", slot + 1);
            write(section, key.c_str(),
                  roadPaveLayerValue(design->layers[static_cast<std::size_t>(slot)]).c_str());
        }
    }
    return batch.Flush() != FALSE && accepted;
}
