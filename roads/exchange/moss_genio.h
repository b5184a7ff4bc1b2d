#pragma once
// One MOSS exchange of the current road: the HALGN, VERAT and GENIO
// strings files chosen ("<None>": no file), the road's name, and the
// strings gathered from a road layer's cross sections while they are
// written. A writer asks before it replaces a file and writes it whole.

#include <optional>
#include <string>
#include <vector>

#include "exchange/genio_strings.h"

class INI_LIST;

class CMossGenio {
public:
    // The file names, and the road's name from the project's road list.
    void SetFiles(const char* horizontal, const char* vertical, const char* strings);

    // Each from the road's design file.
    void WriteHorizontal(INI_LIST& design);
    void WriteVertical(INI_LIST& design);
    // The open road's sections of [MossExport] Surf (default 2), the IDs of
    // [MossExport] IDs.
    void WriteStrings();
    void FreeStrings() { m_gathered.reset(); }

    // The rows the chosen files give [HorizontalAlignment] and
    // [LeftVertAlignment]; none without a file or an alignment in it.
    std::vector<std::string> ReadHorizontal() const;
    std::vector<std::string> ReadVertical() const;

private:
    // Whether the file is chosen and may be written: one that exists is
    // replaced only when the user says so.
    bool MayWrite(const std::string& file) const;
    void Commit(const std::string& file, const std::vector<std::string>& lines) const;
    // The string under the next label; false when the labels have run out.
    bool WriteString(std::vector<std::string>& lines, const GenioString& points);

    std::string m_horizontal;
    std::string m_vertical;
    std::string m_strings;
    std::string m_roadName;
    std::optional<GenioStrings> m_gathered;
    std::optional<std::string> m_label;
};
