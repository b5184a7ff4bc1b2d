// The value entry dialogs answered as a user types, and the GLOB patterns
// made of LIKE patterns with ranges: the texts sqlite3's GLOB keeps set
// beside those Python's regular expressions keep for the LIKE pattern's
// meaning (ranges, "^" negating, "%" and "_", ASCII letters in either case).

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "map/database/map_app.h"
#include "map/records/sql_value_dlgs.h"
#include "map_database_fixture.h"
#include "sql_value_text.h"

namespace {

using ValueDialogs = MapDatabaseTest;

// The kind is both the case chosen in ValueDialog and the index into the edit ids and captions of
// the tests below, so all of these must keep the same order.
struct ValueCase {
    int kind;  // 0 numeric, 1 string, 2 LIKE, 3 IN
    const char* typed;
    const char* made;
};

// The default takes in every number but 0 to 2, so a new kind without a case of its own would
// quietly be given the IN dialog.
std::unique_ptr<CSQLValueEntryDlg> ValueDialog(int kind) {
    switch (kind) {
    case 0:
        return std::make_unique<CSQLNumericEntryDlg>(nullptr);
    case 1:
        return std::make_unique<CSQLStringEntryDlg>(nullptr);
    case 2:
        return std::make_unique<CSQLLikeEntryDlg>(nullptr);
    default:
        return std::make_unique<CSQLInEntryDlg>(nullptr);
    }
}

// A quote typed at either end counts as the literal's own and one inside is doubled, so 'O'Brien'
// becomes 'O''Brien'. The LIKE dialog adds "%" where the closing quote is missing: 'ab gives
// 'ab%'. A lone "%" gets no second one, and empty text stays ''.
TEST_F(ValueDialogs, EachDialogMakesItsValueOfWhatIsTyped) {
    const std::vector<ValueCase> cases = {
        {0, "12.5", "12.5"},
        {0, "-3e2", "-3e2"},
        {1, "abc", "'abc'"},
        {1, "'abc", "'abc'"},
        {1, "abc'", "'abc'"},
        {1, "'abc'", "'abc'"},
        {1, "O'Brien", "'O''Brien'"},
        {1, "'O'Brien'", "'O''Brien'"},
        {1, "", "''"},
        {1, "'", "''"},
        {2, "abc", "'abc%'"},
        {2, "'ab%'", "'ab%'"},
        {2, "'ab", "'ab%'"},
        {2, "O'B", "'O''B%'"},
        {2, "%", "'%'"},
        {2, "", "''"},
        {3, "'NY','NJ','LA'", "'NY','NJ','LA'"},
    };
    const int edits[] = {CSQLNumericEntryDlg::kValue, CSQLStringEntryDlg::kValue, CSQLLikeEntryDlg::kValue,
                         CSQLInEntryDlg::kValue};
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in dialog " + std::to_string(c.kind));
        const auto dialog = ValueDialog(c.kind);
        // The answer has to be queued before DoModal, which returns only once the dialog has been
        // answered.
        uiQueueAnswer(IDOK, "type " + std::to_string(edits[c.kind]) + " " + c.typed);
        EXPECT_EQ(dialog->DoModal(), IDOK);
        EXPECT_EQ(dialog->m_text, c.made);
    }
}

TEST_F(ValueDialogs, ACancelledDialogKeepsNoValue) {
    const char* captions[] = {"Numeric Value", "String Value", "LIKE Value", "IN Value"};
    for (int kind = 0; kind < 4; ++kind) {
        uiClearAnswers();
        const auto dialog = ValueDialog(kind);
        // One answer serves all four kinds: it types text before cancelling, so an empty m_text
        // shows that the typing was dropped.
        uiQueueAnswer(IDCANCEL, "type 3051 7; type 3052 x; type 3053 x; type 3054 x");
        EXPECT_EQ(dialog->DoModal(), IDCANCEL);
        EXPECT_EQ(dialog->m_text, "");
        // Shows that the dialog really opened, which the IDCANCEL result alone would not prove.
        EXPECT_EQ(Shown().back(), std::string("Dialog ") + captions[kind]);
    }
}

// A bracket counts only when it is closed, so '[open%' and 'a]b%' stay LIKE. In '[]]%' the first
// "]" is a member and the second closes the range. A caret counts even outside brackets.
TEST(LikeNeedsGlob, OnlyARangeOrACaretAsksForGlob) {
    struct Case {
        const char* literal;
        bool glob;
    };
    for (const Case c : {Case{"'ab%'", false}, Case{"'[a-c]%'", true}, Case{"'[^x]'", true}, Case{"'x^y%'", true},
                         Case{"'[open%'", false}, Case{"'a]b%'", false}, Case{"''", false}, Case{"'[]]%'", true},
                         Case{"'it''s [x]'", true}}) {
        EXPECT_EQ(mapLikeNeedsGlob(c.literal), c.glob) << c.literal;
    }
}

// The pattern inside a literal of the LIKE dialog.
std::string PatternOf(const std::string& literal) {
    // The literal must carry both outer quotes: the loop starts after the first and stops before
    // the last. Comparing i + 1 with the size avoids a subtraction that would wrap round on an
    // empty string. 'O''B%' gives O'B%.
    std::string pattern;
    for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
        pattern += literal[i];
        if (literal[i] == '\'')
            ++i;
    }
    return pattern;
}

// Only quotes and backslashes are escaped, so the text must hold no control characters. The bytes
// of a letter such as "ñ" pass unchanged, and the script reads them as UTF-8.
std::string Json(const std::string& text) {
    std::string json = "\"";
    for (const char c : text)
        json += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return json + "\"";
}

// The LIKE pattern's meaning as a Python regular expression: one value a line
// for each pattern, the patterns parted by "--".
constexpr const char* kPythonMatches = R"(
import json, re, sys
data = json.load(open(sys.argv[1], encoding="utf-8"))
def regex(p):
    out, i = "", 0
    while i < len(p):
        c = p[i]
        if c == "[":
            j = i + 1
            if j < len(p) and p[j] == "^": j += 1
            if j < len(p) and p[j] == "]": j += 1
            k = p.find("]", j)
            if k < 0:
                out += re.escape(c); i += 1; continue
            negated = p[i + 1] == "^"
            body = p[i + 1 + (1 if negated else 0):k]
            items, m = "", 0
            while m < len(body):
                if m + 2 < len(body) and body[m + 1] == "-":
                    items += re.escape(body[m]) + "-" + re.escape(body[m + 2]); m += 3
                else:
                    items += re.escape(body[m]); m += 1
            out += "[" + ("^" if negated else "") + items + "]"; i = k + 1
        elif c == "%": out += ".*"; i += 1
        elif c == "_": out += "."; i += 1
        else: out += re.escape(c); i += 1
    return out
for p in data["patterns"]:
    r = re.compile(regex(p), re.IGNORECASE | re.ASCII | re.DOTALL)
    for v in data["values"]:
        if r.fullmatch(v): print(v)
    print("--")
)";

class LikeAsGlob : public OdbcFixture {};

TEST_F(LikeAsGlob, TheGlobKeepsWhatTheLikeRangeMeans) {
    const std::vector<std::string> values = {
        "abbot", "Bravo", "charlie", "delta", "O'Brien", "a*b", "a?c", "]close", "x-", "^up", "%pct", "_und",
        "[br", "-dash", "Zed", "ABBA", "ñu", "Ñu", "b]", "caret^", "a", "",
    };
    // "!" is an ordinary member here, not a negation. "[ñ]u" must keep "ñu" but not "Ñu", since
    // only ASCII letters ignore case, and "[Z-a]" spans the signs between the two alphabets.
    const std::vector<std::string> typed = {
        "[a-c]%", "[^a-c]", "_[r]%", "%[*?]%", "[]]%", "%-", "[!a]%", "a[b-d]b%", "%[x-z]", "[A-C]",
        "^", "[%]", "[_]", "[a-]", "[-a]", "[[]", "[^^]", "[ñ]u", "%[]-a]", "[Z-a]%", "'[o]%'", "[a-c]b%",
    };
    std::string sql = "CREATE TABLE t (v TEXT);";
    std::string json = "{\"values\": [";
    for (const std::string& v : values) {
        std::string quoted;
        for (const char c : v)
            quoted += c == '\'' ? "''" : std::string(1, c);
        sql += "INSERT INTO t VALUES ('" + quoted + "');";
        // Addresses are compared, not texts, so a repeated value would still get its comma.
        json += (&v == &values.front() ? "" : ", ") + Json(v);
    }
    json += "], \"patterns\": [";
    std::string globbed;
    for (const std::string& t : typed) {
        // Both sides start from this one literal: Python gets the bare pattern inside it, sqlite3
        // the GLOB made of it.
        const std::string like = mapSqlLikeValue(t);
        json += (&t == &typed.front() ? "" : ", ") + Json(PatternOf(like));
        // Rowid order is the order of insertion, the same in which Python walks the values.
        // Without it equal sets of rows could differ as text.
        sql += "SELECT v FROM t WHERE v GLOB " + mapLikeAsGlob(like) + " ORDER BY rowid; SELECT '--';";
    }
    json += "]}";
    // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before Python opens it.
    std::ofstream(File("like.json"), std::ios::binary) << json;
    std::ofstream(File("like.py"), std::ios::binary) << kPythonMatches;
    const std::string python = CommandOutput("/usr/bin/python3 " + File("like.py") + " " + File("like.json"));
    EXPECT_EQ(Sqlite("like.sqlite", sql), python);
}

// Letters are spelled in both cases because GLOB heeds case: "x" becomes "[xX]" and "a-c" becomes
// "a-cA-C", while digits stay single. In '[]-]%' the "]" must stay first and the "-" last to
// remain members, and in '[^^]' only the first caret negates. A doubled quote stays doubled, as
// the result is still an SQL literal.
TEST(GlobPattern, LikePatternsReadAsTheyAreMeant) {
    struct Case {
        const char* like;
        const char* glob;
    };
    for (const Case c : {Case{"'[a-c]%'", "'[a-cA-C]*'"}, Case{"'[^a-c]%'", "'[^a-cA-C]*'"},
                         Case{"'x_[0-9]'", "'[xX]?[0-9]'"}, Case{"'[]-]%'", "'[]-]*'"},
                         Case{"'O''B[r]%'", "'[oO]''[bB][rR]*'"}, Case{"'[^^]'", "'[^^]'"}}) {
        EXPECT_EQ(mapLikeAsGlob(c.like), c.glob) << c.like;
    }
}

}  // namespace
