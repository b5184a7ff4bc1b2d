#pragma once
// What the consistency checks share while one check command runs: the
// theme, its key and report fields, the report window, and the scan over
// the attribute rows in key order with the progress bar and Escape.

#include <functional>
#include <memory>
#include <string>

class CCadWindow;
class COutputWnd;
class CTheme;
class CVLDatabase;
class CVLTableGeneric;

// Next: the following check runs; End: the command ends here.
enum class tCheckEnd { Next, End };

struct tAttributeRow {
    int id;              // the key's text as a number
    std::string key;     // the key's text as stored, to find the row by
    std::string report;  // the report field's text without its trailing blanks
};

class tThemeCheck {
public:
    tThemeCheck(CTheme& theme, CVLDatabase& database, COutputWnd& output, CCadWindow* cad,
                const std::string& reportField, bool deleteOrphans);
    // The wait cursor and the progress bar go however the run ends.
    ~tThemeCheck();
    tThemeCheck(const tThemeCheck&) = delete;
    tThemeCheck& operator=(const tThemeCheck&) = delete;

    CTheme& Theme() const { return m_theme; }
    CVLDatabase& Database() const { return m_database; }
    bool DeleteOrphans() const { return m_deleteOrphans; }
    // The key field as listed in the finding lines, and as a quoted identifier.
    const std::string& KeyName() const;
    std::string QuotedKey() const;

    void Add(const std::string& line);
    void NewLine();
    // "  Attribute record <report> (<key> = <id>): <finding>".
    void AddFinding(const tAttributeRow& row, const std::string& finding);

    // The wait cursor hidden and the error box shown over the main window.
    void Fail(const std::string& text);
    // "Unable to open table <table> for theme <theme>".
    void FailTable(const std::string& table);

    // A record set over the table or view, null when it cannot be opened.
    // A set that only deletes opens on a filter that keeps no row, so that
    // a large table is not read for nothing.
    std::unique_ptr<CVLTableGeneric> OpenRecords(const std::string& table,
                                                 const std::string& filter = {}) const;
    // The current row of a record set over the attribute table or a view of it.
    tAttributeRow Row(const CVLTableGeneric& records) const;

    // Every attribute row in key order, the bar titled by the format with
    // the theme's row count in it and cleared at the end; false when Escape
    // stopped the scan (the row met then is not visited).
    bool ScanAttributes(CVLTableGeneric& records, const char* progressFormat,
                        const std::function<void(const tAttributeRow&)>& visit);

private:
    CTheme& m_theme;
    CVLDatabase& m_database;
    COutputWnd& m_output;
    CCadWindow* m_cad;
    std::string m_reportField;
    bool m_deleteOrphans;
};

// The four checks, run in this order; each lists its heading, its findings
// or the line that there were none, and a blank line.
tCheckEnd mapCheckReferencePoints(tThemeCheck& check);
tCheckEnd mapCheckOrphanedAttributes(tThemeCheck& check);
tCheckEnd mapCheckOrphanedCoordinates(tThemeCheck& check);
tCheckEnd mapCheckClosure(tThemeCheck& check);
