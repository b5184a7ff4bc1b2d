#pragma once
// The services the clash check's lists offer, in list order: "Road" (no
// links), "Sewer", "Storm", "Water", then the project's pipe databases by
// their names. A service's links are read once, whole, before the check.

#include <memory>
#include <string>
#include <vector>

#include "pipes/clash_check.h"
#include "platform/win/windefs.h"

class CPipeDbTable;
class UI_LIST;
struct LinkRecord;

inline constexpr int kClashFirstDatabase = 4;  // list index of [PipeDatabase] Line1

std::vector<std::string> clashServiceTexts();

class CClashSource {
public:
    CClashSource();
    ~CClashSource();
    CClashSource(const CClashSource&) = delete;
    CClashSource& operator=(const CClashSource&) = delete;

    // The service of a list index. False, with the message said over owner,
    // for a pipe database that does not open; an index without links (the
    // road, none chosen) is opened and has no reader.
    bool Open(int listIndex, HWND owner);
    bool HasReader() const { return m_index >= 1; }
    int ListIndex() const { return m_index; }
    // The table file of a pipe database; empty for a network.
    const std::string& DatabasePath() const { return m_path; }
    // The next link (the first when first is set); false after the last.
    bool Next(LinkRecord& record, bool first);
    // Closes a pipe database's table.
    void Close();

private:
    int m_index = -1;
    std::string m_path;
    std::unique_ptr<CPipeDbTable> m_database;
    std::unique_ptr<UI_LIST> m_cache;  // the link types the network's reader looked up
};
