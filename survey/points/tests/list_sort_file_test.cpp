// The sorted listing's work file: the records on disk as the listing writes
// them, an order of a few records and of more than one run of the merge
// checked against GNU sort of the same keys and against sorted values, an
// Escape during the sort, and the file gone with the object.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/data_folders.h"
#include "core/defaults.h"
#include "database_fixture.h"
#include "survey/points/list_name_key.h"
#include "survey/points/list_sort_file.h"

namespace {

// Each test fills a ListSortFile through AddName or AddNumber, calls Sort, then reads the result
// through Order and Reference. Order counts from one: its element 0 is a filler 0, and element i
// is the number of the record in sorted place i, which Reference turns back into the caller's own
// number. The fixture points the process-wide virtual path at a swap folder of its own, where the
// work file then appears, and puts the former path back at the end. The two large tests draw from
// fixed seeds, so a failure can be repeated.
class ListSortWork : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        m_swap = m_folder / "swap";
        std::filesystem::create_directories(m_swap);
        // The former path has to be read before it is replaced below; TearDown hands it back, so
        // later tests in the same process do not inherit this folder.
        char before[4096] = "";
        coreGetVirtualPath(before);
        m_swapBefore = before;
        coreSetVirtualPath(m_swap.c_str());
        // The last part of this value gives the work file its stem: the first test expects
        // Site.lst, in the swap folder and not beside this path.
        coreSetJobDefault("Global", "Quorvale", (m_folder / "Site").c_str());
    }
    void TearDown() override {
        coreSetVirtualPath(m_swapBefore.c_str());
        DatabaseTest::TearDown();
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names are indexed by reference, so slot 0 stays unused, and at() throws if a reference
    // comes back out of range. The callback answers false each time, which lets the sort run to
    // its end.
    static std::vector<std::string> SortedNames(ListSortFile& file, const std::vector<std::string>& names) {
        EXPECT_TRUE(file.Sort([] { return false; }));
        std::vector<std::string> sorted;
        for (std::size_t i = 1; i < file.Order().size(); ++i) {
            unsigned ref = 0;
            EXPECT_TRUE(file.Reference(file.Order()[i], ref));
            sorted.push_back(names.at(ref));
        }
        return sorted;
    }

    std::filesystem::path m_swap;
    std::string m_swapBefore;
};

TEST_F(ListSortWork, RecordsAreKeysAndReferencesInTheOrderWritten) {
    ListSortFile names(ListSortFile::Keys::kName);
    ASSERT_TRUE(names.IsOpen());
    EXPECT_EQ(names.Path(), (m_swap / "Site.lst").string());
    // The four bytes of this reference all differ, so the check of bytes 48 to 51 also fixes their
    // order on disk: lowest byte first.
    ASSERT_TRUE(names.AddName("P10", 0x04030201));
    ASSERT_TRUE(names.AddName("A1", 7));
    ASSERT_TRUE(names.Sort([] { return false; }));
    const std::string bytes = Bytes(names.Path());
    // Two records of a 48-byte key and a 4-byte reference make 104 bytes.
    ASSERT_GE(bytes.size(), 104u);
    EXPECT_EQ(bytes.substr(0, 48), "Pzzzzzzzzzzzzzzz0000000000000010::::::::::::::::");
    EXPECT_EQ(bytes.substr(48, 4), std::string("\x01\x02\x03\x04", 4));
    EXPECT_EQ(bytes.substr(52, 48), "Azzzzzzzzzzzzzzz0000000000000001::::::::::::::::");
    // A1 was added second and sorts first, hence 2 before 1. The bytes above, read after Sort,
    // still stand in the order of adding: only Order carries the sorting.
    EXPECT_EQ(names.Order(), (std::vector<std::uint32_t>{0, 2, 1}));
}

TEST_F(ListSortWork, NumberRecordsHoldTheValueAndTheReference) {
    ListSortFile numbers(ListSortFile::Keys::kNumber);
    ASSERT_TRUE(numbers.AddNumber(-2.5, 9));
    // This value is far below what a float can hold, yet it must sort after 0.0; a comparison in
    // lower precision or with a tolerance would take the two as equal.
    ASSERT_TRUE(numbers.AddNumber(1e-300, 8));
    ASSERT_TRUE(numbers.AddNumber(-1e6, 7));
    ASSERT_TRUE(numbers.AddNumber(0.0, 6));
    ASSERT_TRUE(numbers.Sort([] { return false; }));
    const std::string bytes = Bytes(numbers.Path());
    // Four records of 16 bytes: an 8-byte double, then the reference filling 8 bytes.
    ASSERT_EQ(bytes.size(), 64u);
    double first = 0;
    std::memcpy(&first, bytes.data(), sizeof first);
    EXPECT_EQ(first, -2.5);
    // The length is given because the literal holds zero bytes; without it the string would end
    // after the first byte.
    EXPECT_EQ(bytes.substr(8, 8), std::string("\x09\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(numbers.Order(), (std::vector<std::uint32_t>{0, 3, 1, 4, 2}));
    unsigned ref = 0;
    // Record 3 holds -1e6 with reference 7. Records count from 1, so 0 and 5, one past the last of
    // the four, are refused.
    EXPECT_TRUE(numbers.Reference(3, ref));
    EXPECT_EQ(ref, 7u);
    EXPECT_FALSE(numbers.Reference(5, ref));
    EXPECT_FALSE(numbers.Reference(0, ref));
}

TEST_F(ListSortWork, TheFileGoesWithTheObject) {
    std::string path;
    {
        // The inner block ends the object's life before the checks below; the path is copied out
        // because they still need it.
        ListSortFile names(ListSortFile::Keys::kName);
        ASSERT_TRUE(names.AddName("A", 1));
        path = names.Path();
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::is_empty(m_swap));
}

// More names than one run of the merge holds: the keys' order is the order
// GNU sort gives the same keys as lines, compared byte by byte.
TEST_F(ListSortWork, ManyRunsMergeIntoTheOrderGnuSortGivesTheKeys) {
    std::mt19937 random(135);
    const char letters[] = "ABCPZab-.";
    // sizeof counts the closing zero, so the last index drawn is 10 - 2 = 8, the full stop.
    std::uniform_int_distribution<int> letter(0, sizeof letters - 2), length(0, 4), digits(0, 11);
    std::uniform_int_distribution<long> number(0, 999999999999L);
    std::vector<std::string> names(300001);
    ListSortFile file(ListSortFile::Keys::kName);
    const std::filesystem::path keys = m_folder / "keys.txt";
    {
        // The stream closes at the end of this block, so the whole file is written before sort
        // reads it.
        std::ofstream lines(keys, std::ios::binary);
        for (std::size_t ref = 1; ref < names.size(); ++ref) {
            std::string name;
            for (int i = length(random); i > 0; --i)
                name += letters[letter(random)];
            // At the longest, 4 letters, 11 digits and the closing letter make 16 characters.
            name += std::to_string(number(random)).substr(0, static_cast<std::size_t>(digits(random)));
            name += letters[letter(random)];
            name = name.substr(0, 16);
            names[ref] = name;
            ASSERT_TRUE(file.AddName(name.c_str(), static_cast<unsigned>(ref)));
            const ListNameKey key = surveyListNameKey(name.c_str());
            lines.write(reinterpret_cast<const char*>(key.data()), key.size()) << '\n';
        }
    }
    const std::filesystem::path sorted = m_folder / "sorted.txt";
    // In another locale sort may collate letters and punctuation by language rules, which would
    // not match a comparison of bytes.
    ASSERT_EQ(std::system(("LC_ALL=C sort -o '" + sorted.string() + "' '" + keys.string() + "'").c_str()), 0);
    std::ifstream theirs(sorted, std::ios::binary);
    std::size_t compared = 0;
    for (const std::string& name : SortedNames(file, names)) {
        std::string line;
        ASSERT_TRUE(std::getline(theirs, line));
        // Keys are compared instead of names because records with equal keys may come out in
        // either order.
        const ListNameKey key = surveyListNameKey(name.c_str());
        ASSERT_EQ(std::string(key.begin(), key.end()), line) << "at " << compared;
        ++compared;
    }
    // The loop runs only over the names returned, so a result that lost records at the end would
    // pass it; the count catches that.
    EXPECT_EQ(compared, names.size() - 1);
}

TEST_F(ListSortWork, ManyRunsOfNumbersMergeInIncreasingOrder) {
    std::mt19937 random(2664);
    std::uniform_real_distribution<double> height(-5000, 5000);
    std::vector<double> values(400001);
    ListSortFile file(ListSortFile::Keys::kNumber);
    for (std::size_t ref = 1; ref < values.size(); ++ref) {
        // Every tenth value repeats one before it.
        values[ref] = ref % 10 == 0 ? values[ref / 2] : height(random);
        ASSERT_TRUE(file.AddNumber(values[ref], static_cast<unsigned>(ref)));
    }
    ASSERT_TRUE(file.Sort([] { return false; }));
    std::vector<double> expected(values.begin() + 1, values.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(file.Order().size(), values.size());
    // Equal values could hide one record returned twice in place of its twin, as with references 5
    // and 10, which share a value. Marking each reference shows it.
    std::vector<bool> seen(values.size());
    for (std::size_t i = 1; i < file.Order().size(); ++i) {
        unsigned ref = 0;
        ASSERT_TRUE(file.Reference(file.Order()[i], ref));
        ASSERT_EQ(values[ref], expected[i - 1]) << "at " << i;
        EXPECT_FALSE(seen[ref]);
        seen[ref] = true;
    }
}

TEST_F(ListSortWork, EscapeDuringTheSortEndsIt) {
    ListSortFile file(ListSortFile::Keys::kNumber);
    for (unsigned ref = 1; ref <= 200000; ++ref)
        ASSERT_TRUE(file.AddNumber(-static_cast<double>(ref), ref));
    int asked = 0;
    // Only the second question is answered with true. A third would get false and raise the count
    // to 3, so the two checks together show that the sort stops at once and reports failure.
    EXPECT_FALSE(file.Sort([&] { return ++asked == 2; }));
    EXPECT_EQ(asked, 2);
}

}  // namespace
