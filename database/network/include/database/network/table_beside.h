#pragma once
// The files of a table made beside the table it is to replace, "<stem><tag>.dbf"
// and its index, put over the old ones only once whole: a failure at any step
// leaves the old table as it was. What is left beside is removed with the
// object.

#include <string>

class CTableBeside {
public:
    // target: the table to replace, as this machine names it; tag tells the
    // file made beside it from others ("~new", "~save"). Files of that name
    // left by an earlier failure are removed.
    CTableBeside(const std::string& target, const char* tag);
    ~CTableBeside();
    CTableBeside(const CTableBeside&) = delete;
    CTableBeside& operator=(const CTableBeside&) = delete;

    const std::string& Table() const { return m_table; }
    // The new index, then the new table, over the old ones: the index holds
    // the tag list only, so a table left old by a failure between the two
    // renames still opens with it.
    bool PutInPlace() const;

private:
    std::string m_target;
    std::string m_table;
    std::string m_index;
};
