/*
 * Checks the text rules for multimedia fields, with no window or database involved. A field's
 * value is first completed to whole "file;description;" entries so that several fields can be
 * joined, and the joined list is then cut into pairs. A file text is split into a program or file
 * name and its arguments, and placeholders in a text are replaced through a lookup the caller
 * supplies.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "multimedia_entries.h"

namespace {

TEST(MultimediaEntriesTest, EachFieldGivesWholeEntries) {
    // An odd number of parts gets an empty description: "a.jpg" gains two semicolons,
    // "b.pdf;Report" just one. An empty value stays empty, so an unused field adds no blank entry
    // to a joined list.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a.jpg", "a.jpg;;"},
        {"b.pdf;Report", "b.pdf;Report;"},
        {"b.pdf;Report;", "b.pdf;Report;"},
        {"a;A;b", "a;A;b;;"},  // the last file text keeps to itself
        {"a;", "a;;"},
    };
    for (const auto& [value, whole] : cases)
        EXPECT_EQ(mapWholeMultimediaEntries(value), whole) << value;
    // Two fields as the chooser then lists them.
    EXPECT_EQ(mapWholeMultimediaEntries("a.jpg") + mapWholeMultimediaEntries("b.pdf;Report"), "a.jpg;;b.pdf;Report;");
}

TEST(MultimediaEntriesTest, AListIsCutIntoPairsAndALastUnpairedPartDropped) {
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // Nothing is completed here: "a;A;b" loses "b", which is why field values are made whole
    // first. A lone ";" is still one pair, of two empty texts.
    const std::pair<const char*, Entries> cases[] = {
        {"a.jpg;;b.pdf;Report;", {{"a.jpg", ""}, {"b.pdf", "Report"}}},
        {"photo.jpg;North view;plan.drg;Site plan", {{"photo.jpg", "North view"}, {"plan.drg", "Site plan"}}},
        {"a;A;b", {{"a", "A"}}},
        {";", {{"", ""}}},
        {"x", {}},
    };
    for (const auto& [list, entries] : cases)
        EXPECT_EQ(mapMultimediaEntries(list), entries) << list;
}

TEST(MultimediaEntriesTest, AFileTextIsCutIntoItsNameAndArgumentWords) {
    // Quotes keep blanks inside a word and are then removed, and a run of blanks yields no empty
    // argument. Placeholders pass through unfilled.
    const struct {
        const char* text;
        std::string name;
        std::vector<std::string> arguments;
    } cases[] = {
        {"site.jpg", "site.jpg", {}},
        {"viewer -a  b", "viewer", {"-a", "b"}},
        {"\"My Photos/north view.jpg\"", "My Photos/north view.jpg", {}},
        {"\"C:\\Program Files\\viewer.exe\" -title \"North view\" -x", "C:\\Program Files\\viewer.exe",
         {"-title", "North view", "-x"}},
        {"\"a b\"c d", "a b\"c d", {}},  // the name ends only at a quote before a blank
        {"viewer %NAME%", "viewer", {"%NAME%"}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        const tFileText cut = mapSplitFileText(c.text);
        EXPECT_EQ(cut.name, c.name) << c.text;
        EXPECT_EQ(cut.arguments, c.arguments) << c.text;
    }
}

TEST(MultimediaEntriesTest, PlaceholdersAreFilledFromTheStartAndFilledValuesNeverSearched) {
    // NAME's value itself contains "%GG_ID%"; searching it again would turn "50% %GG_ID%-17" into
    // "50% 17-17".
    const std::map<std::string, std::string> fields = {{"GG_ID", "17"}, {"NAME", "50% %GG_ID%"}, {"EMPTY", ""}};
    // Three answers are possible: a value, which may be empty and then removes the placeholder; a
    // stop; and the default, for an unknown name, which leaves the placeholder as written.
    const auto valueOf = [&](const std::string& name) {
        if (name == "STOP")
            return tPlaceholderValue{tPlaceholderValue::Kind::Stop, {}};
        const auto found = fields.find(name);
        return found != fields.end() ? tPlaceholderValue{tPlaceholderValue::Kind::Value, found->second}
                                     : tPlaceholderValue{};
    };
    const struct {
        const char* text;
        const char* filled;
        bool going;
    } cases[] = {
        {"%GG_ID%.jpg", "17.jpg", true},
        {"%NOFIELD%.jpg", "%NOFIELD%.jpg", true},
        {"%NOFIELD%GG_ID%", "%NOFIELD%GG_ID%", true},  // the kept placeholder's second "%" is passed
        {"%NAME%-%GG_ID%", "50% %GG_ID%-17", true},
        {"a%EMPTY%b", "ab", true},
        {"100%", "100%", true},
        {"%GG_ID%/%STOP%/%GG_ID%", "17/%STOP%/%GG_ID%", false},
    };
    for (const auto& c : cases) {
        // The text is filled in place, so after a stop it keeps what was already replaced: "17/"
        // stands, the rest is untouched.
        std::string text = c.text;
        EXPECT_EQ(mapFillPlaceholders(text, valueOf), c.going) << c.text;
        EXPECT_EQ(text, c.filled) << c.text;
    }
}

}  // namespace
