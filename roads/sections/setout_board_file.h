#pragma once
// The profile boards' comma-separated file: chosen by the user, a header
// line, then a line per board labelled by its chainage and side, put in
// place whole when the listing ends (also when Escape ended it), the old
// file left whole where the writing fails.

#include <initializer_list>
#include <memory>
#include <string>

class AtomicFile;

// The chainage as a board line names it: "%.0lf" on a whole metre, else
// "%.3lf".
std::string BoardChainageLabel(double chainage);

class BoardFile {
public:
    BoardFile();
    ~BoardFile();
    BoardFile(const BoardFile&) = delete;
    BoardFile& operator=(const BoardFile&) = delete;

    // false when the user cancels the choice. A file that cannot be made is
    // told with its name, and the listing goes on without it.
    bool Choose();
    // side 'l' or 'r'; the values Y, X, nail level, pole offset, angle and
    // bank length. Nothing without a file.
    void Line(const std::string& label, char side, std::initializer_list<double> values);
    // What was written replaces the chosen file; told when it could not.
    void Commit();

private:
    std::string m_path;
    std::unique_ptr<AtomicFile> m_file;
    FILE* m_stream = nullptr;
};
