#pragma once
// Kerb libraries: one CKerbGroup per kerb file (".krb") a road lists in its
// design file's [KerbFiles], kerb numbers across them (100 times the
// library's number plus the kerb's position in its [Lookup] section), the
// kerbs' names, shape points and quantity lines, and a kerb shape inserted
// into a cross section at a shoulder or median break point.

#include <memory>
#include <string>

#include "core/geometry_records.h"
#include "core/ini_list.h"
#include "core/ui_list.h"
#include "database/strings/xsection.h"

constexpr int kKerbsPerGroup = 100;

class CKerbGroup : public UI_ELEMENT {
public:
    CKerbGroup(const char* filePath, int groupBase);
    // Saves the kerb file when it was changed.
    ~CKerbGroup() override;
    CKerbGroup(const CKerbGroup&) = delete;
    CKerbGroup& operator=(const CKerbGroup&) = delete;

    // Reads the file again, dropping unsaved changes (the kerb editor copied
    // a new version over it).
    void UpdateFile();
    // Opens another file, dropping unsaved changes; nothing when it is missing.
    void ChangeFile(const char* filePath);
    // Writes pending changes now; false when the file could not be written
    // (the changes stay pending).
    bool Save();

    int GetCount();
    std::string GetGroupFileName() const;
    int GetGroupBase() const { return m_groupBase; }

    std::string GetKerbName(int kerbNumber);
    // position counts from 0; the name is cut to 19 characters. 1 when renamed.
    int RenameKerb(int position, std::string newName);
    // n is the [Lookup] key's own number, not a kerb number.
    int AddKerbToLookup(int n, const char* name);
    // Deletes the kerb's section and moves the later kerbs up one place.
    void DeleteKerb(int kerbNumber);
    void ClearFileSection(const char* section);

    // Point 0 is the start step from the placement point, the others the
    // shape's steps; flag is non-zero at the back of the kerb. Reading applies
    // the group's transform, writing stores the values as given.
    int GetKerbGeom(int kerbNumber, int pointNumber, PNT_2D_record& point, int& flag);
    int WriteKerbGeom(int kerbNumber, int pointNumber, PNT_2D_record point, int flag);
    // Line 0 is always the total length and is not stored.
    int GetKerbQuantity(int kerbNumber, int lineNumber, std::string& text);
    int WriteKerbQuantity(int kerbNumber, int lineNumber, const char* text);

    // Stretches and shears the group's shapes so that the kerb's back lands
    // on target when read.
    void SetTransform(PNT_2D_record target, int kerbNumber);

private:
    // Drops the list unsaved and loads the file afresh.
    void Reopen(const std::string& filePath);
    // The group's stretch and shear on a step read from the file.
    void ApplyTransform(PNT_2D_record& step) const;
    // The name of the kerb at a position from 0; "" when none.
    std::string NameAt(long long position);
    // The kerb's name when its section can be read and written; else "".
    std::string SectionOf(int kerbNumber);

    std::unique_ptr<INI_LIST> m_list;
    int m_groupBase;
    double m_shearAngle = 0;    // radians
    double m_stretchAngle = 0;  // radians
};

// Empties groups and adds one group per [KerbFiles] path of the road's design
// file; 0 without a list.
int dbfReadKerbs(UI_LIST* groups);
// The group the kerb number falls in; null when none.
CKerbGroup* dbfGetKerbGroup(UI_LIST* groups, int kerbNumber);
// The kerb's name; "" when no group holds it.
std::string dbfGetKerbString(UI_LIST* groups, int kerbNumber);
// Inserts the kerb's shape at the placement point (code +-100 shoulder,
// +-101 median break point, else a relative point number). frontPart
// non-zero: from the placement point to the back of kerb, giving the back's
// point number; zero: the back and what lies behind it, giving the count
// before. 0 without a section or placement point.
int dbfAddKerb(UI_LIST* groups, int kerbNumber, int placementCode, double crossfall, XSECTION* section,
               int frontPart);
