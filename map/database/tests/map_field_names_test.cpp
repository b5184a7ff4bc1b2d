// Field names as SQL text and as users see them.

#include <gtest/gtest.h>

#include "map/database/map_field_names.h"

namespace {

struct NameCase {
    const char* name;
    const char* sql;
};

TEST(MapFieldNames, AreQuotedWhereSQLWouldReadThemOtherwise) {
    const NameCase cases[] = {
        {"[Already]", "[Already]"},       // bracketed names stay
        {"`Quoted`", "`Quoted`"},         // and so do back-quoted ones
        {"`It``s`", "`It``s`"},           // with their back quotes doubled
        {"ID", "[ID]"},                   // reserved, as part of IDENTITY
        {"LO", "[LO]"},                   // part of LOCAL
        {"ROWS", "[ROWS]"},
        {"SCHEMA", "[SCHEMA]"},
        {"WSSC", "WSSC"},                 // the words apart, not run together
        {"SELECT", "[SELECT]"},
        {"Select", "Select"},             // the list is matched in exact case
        {"Parcel", "Parcel"},
        {"SEQUENCE", "SEQUENCE"},
        {"Roads.Name", "[Roads].[Name]"},  // a qualified name, each part bracketed
        {"[Roads].[Name]", "[Roads].[Name]"},  // and so it stays when checked again
        {"[a].[b]; DROP TABLE x; [c]", "`[a].[b]; DROP TABLE x; [c]`"},
        {"Road Name", "[Road Name]"},
        {"Road.Main St", "[Road].[Main St]"},
        {"Cost$", "[Cost$]"},
        {"a-b", "[a-b]"},
        {"x/y", "[x/y]"},
        {"x\\y", "[x\\y]"},
        {"50%", "[50%]"},
        {"A&B", "[A&B]"},
        {"f(x)", "[f(x)]"},
        {"Tilde~", "[Tilde~]"},
        {"Bang!", "[Bang!]"},
        {"At@", "[At@]"},
        {"No#", "[No#]"},
        {"Up^", "[Up^]"},
        {"Star*", "[Star*]"},
        {"Plus+", "[Plus+]"},
        {"Back`tick", "[Back`tick]"},
        {"Under_score", "Under_score"},
        {"Größe", "Größe"},               // letters of any script read as a name
        // Any other character would end the name or begin a token of its own.
        {"a,b", "[a,b]"},
        {"a;b", "[a;b]"},
        {"a'b", "\"a'b\""},  // a quote between brackets would hide the driver's markers
        {"\"Owner's\"", "\"Owner's\""},  // so quoted already
        {"a\"b", "\"a\"\"b\""},  // nor may a double quote: it is doubled between two
        {"a=b", "[a=b]"},
        {"a<b", "[a<b]"},
        {"a?b", "\"a?b\""},  // and a question mark would be a marker
        {"a:b", "[a:b]"},
        {"a|b", "[a|b]"},
        {"a{b", "[a{b]"},
        {"a[b", "[a[b]"},
        {"1st", "[1st]"},                 // a number before it
        {"", "[]"},                       // found in the reserved words as any text is
        // A "]" cannot stand inside brackets: the name goes whole between back quotes.
        {"a]; DROP TABLE x; --", "`a]; DROP TABLE x; --`"},
        {"[a]; DROP TABLE x; [b]", "`[a]; DROP TABLE x; [b]`"},
        {"x]`y", "`x]``y`"},
        {"`open", "[`open]"},
        {"`a`b`", "[`a`b`]"},
    };
    for (const NameCase& c : cases) {
        std::string name = c.name;
        mapCheckFieldName(name);
        EXPECT_EQ(name, c.sql) << c.name;
    }
}

TEST(MapFieldNames, AreShownWithoutTheirQuotingCharacters) {
    EXPECT_EQ(mapDisplayFieldName("[Road Name]"), "Road Name");
    EXPECT_EQ(mapDisplayFieldName("`ID`"), "ID");
    EXPECT_EQ(mapDisplayFieldName("[Roads].[Name]"), "Roads.Name");
    EXPECT_EQ(mapDisplayFieldName("Plain"), "Plain");
    // Whatever the check made of a name, users see the name itself.
    for (const char* name : {"Owner's", "Rent?", "odd]name", "x]`y", "x]\"y'", "Dia\"", "Area [m2]", "Road Name",
                             "Roads.Name", "ID", "Plain"}) {
        std::string checked = name;
        mapCheckFieldName(checked);
        EXPECT_EQ(mapDisplayFieldName(checked), name) << checked;
    }
}

TEST(MapFieldNames, QuotedAsOneIdentifierInBracketsOrBackQuotes) {
    EXPECT_EQ(mapQuotedName("Roads_Crd"), "[Roads_Crd]");
    EXPECT_EQ(mapQuotedName("odd]name"), "`odd]name`");
    EXPECT_EQ(mapQuotedName("Bob's"), "\"Bob's\"");
    EXPECT_EQ(mapQuotedName("Tr\"ees"), "\"Tr\"\"ees\"");  // the driver reads its quotes as two literals
    EXPECT_EQ(mapQuotedName("O'Tr\"ees?"), "\"O'Tr\"\"ees?\"");
    EXPECT_EQ(mapBackQuotedName("it`s"), "`it``s`");
}

}  // namespace
