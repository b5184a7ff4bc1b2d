#pragma once
// Pavement libraries (".pav"): named designs of up to ten layers (material
// code, descriptor, thickness in metres) with remarks, one settings section
// "Pavement<n>" per design. The designer reads a library section by section
// as the settings functions give it and writes it back whole.

#include <array>
#include <string>

#include "core/ui_list.h"

inline constexpr int kPaveLayers = 10;
// Names, codes and descriptors hold at most 255 characters, remarks 511.
inline constexpr int kPaveTextSize = 256;
inline constexpr int kPaveRemarksSize = 512;

struct PaveMaterial {
    const char* code;
    const char* text;  // as the layer dialog lists it
};
inline constexpr int kPaveMaterials = 14;
// In the layer dialog's order: a material's index is its place in the list.
extern const std::array<PaveMaterial, kPaveMaterials> kPaveMaterialTable;
// The index of a material code (exact), -1 for one not in the list.
int roadPaveMaterialIndex(const char* code);

struct PaveLayer {
    char material[kPaveTextSize] = {};
    char descriptor[kPaveTextSize] = {};
    // The band's top and bottom in the drawing, set when drawn.
    double top = 0;
    double bottom = 0;
    double thickness = 0;  // metres
};

class PaveEle : public UI_ELEMENT {
public:
    PaveEle() = default;
    PaveEle(const PaveEle&) = default;
    PaveEle& operator=(const PaveEle&) = default;

    // The layers down to the first without a material code.
    int LayerCount() const;
    // Material and descriptor lose their commas and are cut to their fields.
    void SetLayer(int slot, const std::string& material, const std::string& descriptor, double thickness);
    // Moves every later layer up by one slot and empties the last.
    void DeleteLayer(int slot);
    void SetName(const std::string& name);
    // Remarks as the file holds them (line breaks as "\n").
    void SetRemarks(const std::string& remarks);

    int number = 0;
    std::array<PaveLayer, kPaveLayers> layers{};
    char name[kPaveTextSize] = {};
    char remarks[kPaveRemarksSize] = {};
};

// A text without its commas, so that it stays one field of a layer's value.
std::string roadPaveField(const std::string& text);
// Remarks as shown (CR LF, or a lone CR or LF, between lines) into the file's
// form with "\" "n" between lines, and back (CR LF between lines).
std::string roadRemarksToFile(const std::string& shown);
std::string roadRemarksFromFile(const std::string& stored);
// A layer's value: "code,descriptor,thickness,0,0,0,0".
std::string roadPaveLayerValue(const PaveLayer& layer);

// What reading a library found wrong: empty when nothing, else the file, the
// section and what in it is damaged.
struct PavementReadFault {
    std::string section;
    std::string text;  // the whole message
    bool Damaged() const { return !text.empty(); }
};

// Reads the library's designs into the list (emptied first), numbered from 1
// in file order up to the first section without a name (commas and blanks
// are no name: they are not written); each design's layers
// Lay1 to Lay10 up to the first empty value. A layer whose thickness is no
// number ends its design's layers there and is the fault reported (the first
// only); the designs are read on.
PavementReadFault roadReadPavementFile(const char* fileName, UI_LIST& designs);

// Writes the list's designs in list order (up to the first without a name)
// into the library, as sections Pavement1, Pavement2 ... by their numbers,
// every design with all ten layer keys, after the designs the file held are
// erased; the file's other sections are kept. The file is replaced whole at
// once; false when it could not be written (the file is then as it was).
bool roadWritePavementFile(const char* fileName, const UI_LIST& designs);
