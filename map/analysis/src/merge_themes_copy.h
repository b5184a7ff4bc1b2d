#pragma once
// One row's values copied field by field into another table's buffers, as
// a merge of themes appends them.

#include <string>
#include <vector>

class CVLTable;

class MergeRowCopy {
public:
    MergeRowCopy(CVLTable& from, CVLTable& to);
    // The target's long texts point into this object: they are let go.
    ~MergeRowCopy();
    MergeRowCopy(const MergeRowCopy&) = delete;
    MergeRowCopy& operator=(const MergeRowCopy&) = delete;

    // Fields 1 onward of the row last read from `from` into the same
    // positions of `to`'s cleared buffers (field 0, the ID, is the caller's).
    // Fixed-size values go over byte for byte, a timestamp of year, month
    // and day 0 as 1900-01-01; texts lose their trailing blanks.
    void Copy();

private:
    CVLTable& m_from;
    CVLTable& m_to;
    std::vector<std::string> m_longTexts;
};
