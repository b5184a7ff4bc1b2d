#pragma once
// The report of an index walk: the status text shown while it runs, a new
// report started, and at its end an empty line and the status cleared.
// Nothing is written without a report window.

#include <cstdio>

class COutputWnd;

class IndexReport {
public:
    explicit IndexReport(const char* status);
    ~IndexReport();
    IndexReport(const IndexReport&) = delete;
    IndexReport& operator=(const IndexReport&) = delete;

    void Add(const char* line);
    void Blank() { Add(""); }
    template <class... Values>
    void Printf(const char* format, Values... values) {
        char line[256];
        std::snprintf(line, sizeof line, format, values...);
        Add(line);
    }

private:
    COutputWnd* m_report;
};
