#pragma once
// Coordinate labels made of several text fields: the label format kept in
// CAD.INI [COORDTABLE] FORMAT, split at runs of blanks into fields whose
// columns line up from label to label, one text element per field, and the
// next label's default with one field advanced (label numbering). Also the
// small formatter that applies a user's label format to coordinate values:
// it takes only the placeholders the label commands give values for, so a
// typed format can never read what is not there.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

class tCadEngine;

// The label format when CAD.INI has none: what the format question proposes,
// and what a label template starts from.
inline constexpr const char* kDefaultCoordLabelFormat = "%5.1f    %5.1f";
// The longest label format read from the settings file.
inline constexpr int kMaxCoordLabelFormat = 119;

// One value a label format is applied to: a text for %s and a number for the
// numeric placeholders; a whole number also fills %d.
struct tLabelValue {
    std::string text;
    double number = 0;
    bool hasText = false;
    bool whole = false;

    static tLabelValue Number(double value) { return {{}, value, false, false}; }
    static tLabelValue Count(std::int64_t value) { return {{}, static_cast<double>(value), false, true}; }
    static tLabelValue Text(std::string text, double value) { return {std::move(text), value, true, false}; }
};

// Applies a label format to the values in order: %% is a percent sign, %s
// takes a value's text, %[-+ 0#][width][.precision][l]f and the same with d
// take its number (d only a whole one). False, out unspecified, for any other
// placeholder, a placeholder whose value is missing or of the wrong kind, or a
// width or precision above 99. Values the format does not use are ignored.
CAD_EXPORT bool cadFormatLabel(const std::string& format, std::span<const tLabelValue> values,
                               std::string& out);
// True when the format holds a %d placeholder (with any flags and width).
CAD_EXPORT bool cadLabelFormatCounts(const std::string& format);

// The next label after a text: a trailing number plus one keeping its width
// of leading zeros (P009 P010, P99 P100, A12 A13, P000 P001), else the last
// character replaced by the next character code (A B, Z [).
CAD_EXPORT std::string cadIncrementLabel(const std::string& text);

class CAD_EXPORT tCoordLabelTemplate {
public:
    // Reads FORMAT (the default when empty) and INCREMENT_FIELD, asks for the
    // field to increment and stores the answer, and splits the format.
    explicit tCoordLabelTemplate(tCadEngine& engine);
    // Stores the format, advanced or not, as the next run's default.
    ~tCoordLabelTemplate();
    tCoordLabelTemplate(const tCoordLabelTemplate&) = delete;
    tCoordLabelTemplate& operator=(const tCoordLabelTemplate&) = delete;

    // The label format shared by every template of the process.
    static const std::string& GetFormat();

    // The format's fields and the blanks between them.
    void SplitFormat();
    // The label fields become the words of the text.
    void SetLabelText(const std::string& text);
    // The character offset of field i along the label; right-aligned points
    // at the field's right end (except the first field, which ends at 0).
    int FieldOffset(int field, bool rightAligned) const;
    // One text element per label field that has a format field, as one undo
    // step; the number of format fields.
    int DrawLabel(double x, double y);
    // The next label's default: the fixed texts of the last label with the
    // increment field advanced; nothing without an increment field.
    void AdvanceFormat();

    const std::vector<int>& Gaps() const { return m_gaps; }
    const std::vector<std::string>& FormatFields() const { return m_formatFields; }
    const std::vector<std::string>& LabelFields() const { return m_labelFields; }

private:
    std::int32_t m_incrementField = 0;
    std::vector<int> m_gaps;
    std::vector<std::string> m_formatFields;
    std::vector<std::string> m_labelFields;
    tCadEngine& m_engine;
};
