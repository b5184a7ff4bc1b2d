// A table changed, packed, zapped, written by a second handle and by another
// program between its closes and opens, each open walked through its tags
// and compared with the order python3-dbfread's reading of the file gives.
#include <random>
#include <string>
#include <vector>

#include "xbase_fixture.h"

namespace {

const FIELD4INFO kFields[] = {
    {"NODE", 'C', 6, 0}, {"SIZE1", 'N', 5, 0}, {"SELECTED", 'L', 1, 0}, {nullptr, 0, 0, 0}};
const TAG4INFO kTags[] = {{"NODE", "NODE"},
                          {"SIZE", "STR(SIZE1,4,0)", "SELECTED", r4uniqueContinue, r4descending},
                          {nullptr, nullptr}};

// The records of each tag in order as dbfread reads the file, a line each:
// the node tag (keys, then record order), the size tag (selected records,
// the first of each size, largest first).
std::string DbfreadOrders(const std::string& path) {
    const std::string script =
        "import sys, dbfread\n"
        "t = dbfread.DBF(sys.argv[1], raw=True)\n"
        "rows = [(i + 1, r['NODE'], int(r['SIZE1'].strip() or 0), r['SELECTED'].strip())"
        " for i, r in enumerate(t.records)]\n"
        "print('deleted', len(t.deleted))\n"
        "print(' '.join(str(r[0]) for r in sorted(rows, key=lambda r: (r[1], r[0]))))\n"
        "first = {}\n"
        "for n, _, size, selected in rows:\n"
        "    if selected == b'T': first.setdefault(size, n)\n"
        "print(' '.join(str(first[s]) for s in sorted(first, reverse=True)))\n";
    return CommandOutput("/usr/bin/python3 -c \"" + script + "\" '" + path + "' 2>&1");
}

std::string TagOrder(DATA4St* data, const char* tag) {
    d4tagSelect(data, d4tag(data, tag));
    std::string order;
    long steps = 0;
    for (int at = d4top(data); at == r4success && steps <= dfile4recCount(data); at = d4skip(data, 1), ++steps)
        order += (order.empty() ? "" : " ") + std::to_string(d4recNo(data));
    return order;
}

std::string Orders(DATA4St* data) {
    return "deleted 0\n" + TagOrder(data, "NODE") + "\n" + TagOrder(data, "SIZE") + "\n";
}

class ReopenedTagsDifferential : public XbaseTest {
protected:
    std::string Path() const { return File("links.dbf"); }

    void SetRecord(DATA4St* data, long n) {
        d4go(data, n);
        f4assign(d4field(data, "NODE"), ("N" + std::to_string(m_random() % 12)).c_str());
        f4assignInt(d4field(data, "SIZE1"), static_cast<int>(m_random() % 8) * 150);
        f4assignInt(d4field(data, "SELECTED"), m_random() % 3 != 0);
    }
    long AnyRecord(DATA4St* data) { return 1 + static_cast<long>(m_random() % dfile4recCount(data)); }

    // One of the changes a table meets while open.
    void Change(DATA4St* data) {
        switch (m_random() % 6) {
            case 0:
                for (int i = 0, n = 1 + static_cast<int>(m_random() % 3); i < n; ++i) {
                    d4appendBlank(data);
                    SetRecord(data, dfile4recCount(data));
                }
                break;
            case 1:
                SetRecord(data, AnyRecord(data));
                break;
            case 2:
                d4go(data, AnyRecord(data));
                d4delete(data);
                ASSERT_EQ(d4pack(data), r4success);
                break;
            case 3: {
                const long first = AnyRecord(data);
                ASSERT_EQ(d4zap(data, first, first + static_cast<long>(m_random() % 2)), r4success);
                break;
            }
            case 4: {  // a second handle at once
                DATA4St* other = d4open(&code, Path().c_str());
                ASSERT_NE(other, nullptr);
                SetRecord(other, AnyRecord(other));
                ASSERT_EQ(d4close(other), r4success);
                break;
            }
            default:
                break;  // only read
        }
    }

    std::mt19937 m_random{20261220};
};

TEST_F(ReopenedTagsDifferential, EveryOpenWalksTheTagsInTheOrderTheFileGives) {
    DATA4St* data = d4create(&code, Path().c_str(), kFields, kTags);
    ASSERT_NE(data, nullptr);
    for (long n = 1; n <= 12; ++n) {
        d4appendBlank(data);
        SetRecord(data, n);
    }
    ASSERT_EQ(d4close(data), r4success);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        data = d4open(&code, Path().c_str());
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(Orders(data), DbfreadOrders(Path()));
        if (dfile4recCount(data) < 6) {
            d4appendBlank(data);
            SetRecord(data, dfile4recCount(data));
        }
        Change(data);
        ASSERT_EQ(d4close(data), r4success);
        if (round % 5 == 4) {  // another program's write in place
            DBFHandle other = DBFOpen(Path().c_str(), "rb+");
            ASSERT_NE(other, nullptr);
            DBFWriteStringAttribute(other, static_cast<int>(m_random() % DBFGetRecordCount(other)), 0, "OTHER");
            DBFClose(other);
        }
    }
}

}  // namespace
