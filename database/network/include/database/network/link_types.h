#pragma once
// The link types of a network, kept in its settings file as the sections
// "Link Type 1" to "Link Type 15" (Name, Type, Manning, size sets Set1 ...),
// and the lookups every network dialog makes in them. Every call reads the
// settings afresh; names and values compare exactly.

class CComboBox;
class TINIFile;

// The kind of a link type name.
enum LinkKind : int {
    kLinkPipe = 100,
    kLinkBox = 101,
    kLinkPortal = 102,
    kLinkCustom = 103,
    kLinkReservoir = 104,
    kLinkOpenDrain = 105,
    kLinkPump = 106,
    kLinkRisingMain = 107,
    kLinkNone = 999,
};

// "Reservoir", "Pump" and "Rising Main" by name; otherwise the Type of the
// first section of the name (none: kLinkNone).
LinkKind netGetLinkKind(TINIFile* settings, const char* name);
// The Type of the section of the name ("Pipe" when it has none) and true;
// false with "Pipe" when no section has the name. type holds 256 bytes.
bool netLookupLinkType(TINIFile* settings, const char* name, char* type);
// The first sizes of the type's sets, after "0" (the analysis chooses) or
// "None"; a reservoir or pump lists its stations' names.
void netFillLinkSizeCombo(CComboBox* combo, const char* name, TINIFile* settings);
// "0" and the second sizes of the sets whose first size is firstSize.
void netFillLinkSize2Combo(CComboBox* combo, const char* name, const char* firstSize, TINIFile* settings);

// These three walk Link Type 1, 2 ... up to the first section without a
// Name: a gap in the numbering hides the sections after it.
//
// The set of the sizes: a pipe gives its internal (secondField) and overall
// diameter (thirdField, the result); a box, portal or custom section its
// overall height (thirdField, the result). 0 when no set matches.
int netGetLinkSetData(TINIFile* settings, const char* name, int firstSize, int secondSize, int& secondField,
                      int& thirdField);
// The internal diameter of a pipe size (also in value); 0, value untouched,
// when the type has no such size.
int netGetPipeSetValue(TINIFile* settings, const char* name, int size, int& value);
// The minimum slope (percent) of a size: a pipe set's field 4, a box's or
// custom section's field 5, a portal's field 7, from the set of the sizes;
// 0.5 for another kind, no such set or a set without the field.
double netGetLinkMinimumSlope(TINIFile* settings, const char* name, int size1, int size2);
// The type's Manning factor; an open drain's is its set's, sizeText naming
// the drain. 0.011 when the type is not there.
double netGetLinkManning(TINIFile* settings, const char* name, const char* sizeText);
