#include "core/sectioned_text_list.h"

#include <strings.h>

#include <cfloat>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/atomic_file.h"
#include "core/file_functions.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "platform/win/paths.h"

namespace {

std::string HeaderOf(const char* section) {
    return std::string("[") + (section ? section : "") + "]";
}

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && ::strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printed(const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace

SectionedTextList::SectionedTextList(const char* fileName, const char* separator, bool keepBlankLines,
                                     int maxLineLength)
    : m_fileName(fileName ? fileName : ""),
      m_separator(separator && *separator ? separator : "="),
      m_keepBlankLines(keepBlankLines),
      m_maxLineLength(static_cast<std::size_t>(maxLineLength)) {
    if (m_separator.size() > 7)
        m_separator.resize(7);
}

SectionedTextList::~SectionedTextList() {
    if (HasFile())
        Save();
}

void SectionedTextList::SetFile(const char* fileName) {
    const std::string name = fileName ? fileName : "";
    if (SameText(name, m_fileName))
        return;
    Save();
    Destroy();
    m_fileName = name;
    m_modified = false;
    m_changeCount = 0;
    m_trailingBlankLine = false;
    m_damaged = false;
    if (HasFile())
        Load();
}

void SectionedTextList::GetFileName(char* buffer) const {
    coreStrncpy(buffer, m_fileName.c_str(), MAX_PATH);
}

BOOL SectionedTextList::Load() {
    if (!HasFile())
        return TRUE;
    if (!Save())
        return FALSE;
    const std::string path = winLocalPath(m_fileName);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        // A missing file is a new one; one that is there but cannot be read is
        // reported.
        m_damaged = coreFileExist(m_fileName.c_str()) != 0;
        return m_damaged ? FALSE : TRUE;
    }
    Destroy();
    m_modified = false;
    m_damaged = false;
    m_trailingBlankLine = false;
    m_lineEnd = "\n";

    std::string text;
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, got);
    if (std::ferror(file))
        m_damaged = true;
    std::fclose(file);

    // A line ends at LF, CR LF or a lone CR, as the files' first editors wrote them:
    // a lone CR kept inside a line would hide a header or key from every lookup.
    bool firstLine = true;
    bool blankPending = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::size_t n = (end == std::string::npos ? text.size() : end) - start;
        std::size_t next = end == std::string::npos ? text.size() : end + 1;
        const bool crlf =
            end != std::string::npos && text[end] == '\r' && next < text.size() && text[next] == '\n';
        if (crlf)
            ++next;
        if (firstLine && crlf)
            m_lineEnd = "\r\n";
        firstLine = false;
        const char* line = text.data() + start;
        start = next;
        if (n == 0) {
            blankPending = m_keepBlankLines;
            continue;
        }
        if (n > m_maxLineLength || std::memchr(line, '\0', n))
            m_damaged = true;
        TextLine* made = MakeLine(std::string(line, n));
        if (blankPending && !IsHeader(*made))
            Add(MakeLine(std::string()));
        blankPending = false;
        Add(made);
    }
    // Empty lines at the end of the file are written back as one.
    m_trailingBlankLine = blankPending;
    return m_damaged ? FALSE : TRUE;
}

BOOL SectionedTextList::Save() {
    if (!HasFile() || !m_modified)
        return TRUE;
    const std::string path = winLocalPath(m_fileName);
    if (coreFileExist(m_fileName.c_str())) {
        // The backup name is at most the file name and ".bak" long, however
        // long the path.
        std::string backup(m_fileName.size() + 8, '\0');
        std::memcpy(backup.data(), m_fileName.c_str(), m_fileName.size() + 1);
        coreChangeFileExt(backup.data(), "bak");
        backup.resize(std::strlen(backup.c_str()));
        coreBackFile(m_fileName.c_str(), backup.c_str());
    }

    AtomicFile target(path);
    bool written = false;
    if (FILE* out = target.Open()) {
        for (UI_ELEMENT* e = First(); e; e = e->Next()) {
            auto* line = static_cast<TextLine*>(e);
            if (IsHeader(*line) && e != First())
                std::fputs(m_lineEnd.c_str(), out);
            const std::string text = line->Text();
            std::fwrite(text.data(), 1, text.size(), out);
            std::fputs(m_lineEnd.c_str(), out);
        }
        if (m_trailingBlankLine && First())
            std::fputs(m_lineEnd.c_str(), out);
        written = target.Commit();
    }
    // Failed or not, the automatic saves start counting afresh, so a file that
    // cannot be written is not retried at every change.
    m_changeCount = 0;
    if (!written) {
        ErrorMessage(("Unable to open " + m_fileName + ".").c_str());
        return FALSE;
    }
    m_modified = false;
    return TRUE;
}

void SectionedTextList::Changed() {
    m_modified = true;
    if (++m_changeCount >= 100)
        Save();
}

// "[section]" ignoring case, compared in place: a look-up asks this of every
// line before its section, and a design file holds thousands of rows.
bool SectionedTextList::IsHeaderOf(const TextLine& line, const char* section) const {
    const std::string& key = line.m_key;
    const char* name = section ? section : "";
    const std::size_t length = std::strlen(name);
    return key.size() == length + 2 && key.front() == '[' && key.back() == ']' &&
           ::strncasecmp(key.c_str() + 1, name, length) == 0;
}

const char* SectionedTextList::ValueOf(const TextLine& line, std::string&) const {
    return line.GetData();
}

std::string SectionedTextList::SetText(const TextLine&, const char* key, const char* value) const {
    return std::string(key) + m_separator + (value ? value : "");
}

TextLine* SectionedTextList::FindHeader(const char* section) const {
    for (UI_ELEMENT* e = First(); e; e = e->Next())
        if (IsHeaderOf(*static_cast<TextLine*>(e), section))
            return static_cast<TextLine*>(e);
    return nullptr;
}

TextLine* SectionedTextList::FindLine(const char* section, const char* key) {
    if (!HasFile() || !key)
        return nullptr;
    TextLine* header = FindHeader(section);
    return header ? FindLineAfter(header, key) : nullptr;
}

TextLine* SectionedTextList::FindLineAfter(TextLine* header, const char* key) {
    for (UI_ELEMENT* e = header->Next(); e; e = e->Next()) {
        auto* line = static_cast<TextLine*>(e);
        if (IsHeader(*line))
            return nullptr;
        if (KeyMatches(*line, key))
            return line;
    }
    return nullptr;
}

int SectionedTextList::GetSectionLimits(const char* section, int* first, int* last) {
    *first = *last = 0;
    if (!HasFile())
        return 0;
    TextLine* header = FindHeader(section);
    if (!header)
        return 0;
    int index = Index(header);
    *first = index;
    for (UI_ELEMENT* e = header; e; e = e->Next(), ++index) {
        UI_ELEMENT* next = e->Next();
        if (!next || IsHeader(*static_cast<TextLine*>(next)))
            break;
    }
    *last = index;
    return 1;
}

void SectionedTextList::InsertInSection(const char* section, TextLine* line) {
    TextLine* header = FindHeader(section);
    if (!header) {
        Add(MakeLine(HeaderOf(section)));
        Add(line);
        return;
    }
    InsertAtSectionEnd(header, line);
}

void SectionedTextList::InsertAtSectionEnd(TextLine* header, TextLine* line) {
    UI_ELEMENT* stop = header->Next();
    while (stop && !IsHeader(*static_cast<TextLine*>(stop)))
        stop = stop->Next();
    Add(stop, line);
}

int SectionedTextList::Set(const char* section, const char* key, const char* value) {
    if (!HasFile())
        return 0;
    TextLine* header = FindHeader(section);
    if (!header)
        return Append(section, key, value);
    return SetInSection(header, key, value);
}

int SectionedTextList::SetInSection(TextLine* header, const char* key, const char* value) {
    if (!HasFile())
        return 0;
    TextLine* line = key ? FindLineAfter(header, key) : nullptr;
    if (line)
        line->Assign(SetText(*line, key, value));
    else
        InsertAtSectionEnd(header,
                           MakeLine(std::string(key ? key : "") + m_separator + (value ? value : "")));
    Changed();
    return 1;
}

void SectionedTextList::SetString(const char* section, const char* key, const char* value) {
    Set(section, key, value);
}

void SectionedTextList::SetInt(const char* section, const char* key, int value) {
    Set(section, key, Printed("%d", value).c_str());
}

void SectionedTextList::SetLong(const char* section, const char* key, long value) {
    Set(section, key, Printed("%ld", value).c_str());
}

void SectionedTextList::SetReal(const char* section, const char* key, double value, int decimals) {
    Set(section, key, Printed("%.*lf", decimals, value).c_str());
}

int SectionedTextList::Append(const char* section, const char* key, const char* value) {
    InsertInSection(section, MakeLine(std::string(key ? key : "") + m_separator + (value ? value : "")));
    Changed();
    return 1;
}

int SectionedTextList::AppendNoKey(const char* section, const char* text) {
    if (!HasFile())
        return 0;
    InsertInSection(section, MakeLine(text ? text : ""));
    Changed();
    return 1;
}

void SectionedTextList::AppendString(const char* text) {
    Add(MakeLine(text ? text : ""));
    Changed();
}

TextLine* SectionedTextList::InsertAfter(TextLine* after, const char* text) {
    TextLine* line = MakeLine(text ? text : "");
    Add(after ? after->Next() : First(), line);
    m_modified = true;
    return line;
}

int SectionedTextList::DeleteLinesAfter(TextLine* from) {
    int deleted = 0;
    UI_ELEMENT* e = from->Next();
    while (e && !IsHeader(*static_cast<TextLine*>(e))) {
        UI_ELEMENT* next = Subtract(e);
        delete e;
        e = next;
        ++deleted;
    }
    return deleted;
}

int SectionedTextList::DeleteItem(const char* section, const char* key) {
    TextLine* line = FindLine(section, key);
    if (!line)
        return 0;
    Subtract(line);
    delete line;
    Changed();
    return 1;
}

int SectionedTextList::GetString(const char* section, const char* key, char* buffer, int size) {
    if (size < 1)
        return 0;
    buffer[0] = '\0';
    TextLine* line = FindLine(section, key);
    std::string scratch;
    const char* value = line ? ValueOf(*line, scratch) : nullptr;
    if (!value)
        return 0;
    coreStrncpy(buffer, value, static_cast<std::size_t>(size));
    return static_cast<int>(std::strlen(coreTrimStr(buffer)));
}

int SectionedTextList::GetString(const char* section, const char* key, const char* defaultValue, char* buffer,
                                 int size) {
    int length = GetString(section, key, buffer, size);
    if (length > 0 || size < 1)
        return length;
    coreStrncpy(buffer, defaultValue, static_cast<std::size_t>(size));
    return static_cast<int>(std::strlen(buffer));
}

int SectionedTextList::GetInt(const char* section, const char* key) {
    TextLine* line = FindLine(section, key);
    std::string scratch;
    const char* value = line ? ValueOf(*line, scratch) : nullptr;
    return value ? std::atoi(value) : kMissingInt;
}

int SectionedTextList::GetInt(const char* section, const char* key, int defaultValue) {
    int value = GetInt(section, key);
    return value == kMissingInt ? defaultValue : value;
}

long SectionedTextList::GetLong(const char* section, const char* key) {
    TextLine* line = FindLine(section, key);
    std::string scratch;
    const char* value = line ? ValueOf(*line, scratch) : nullptr;
    return value ? std::atol(value) : kMissingInt;
}

long SectionedTextList::GetLong(const char* section, const char* key, long defaultValue) {
    long value = GetLong(section, key);
    return value == kMissingInt ? defaultValue : value;
}

double SectionedTextList::GetReal(const char* section, const char* key) {
    TextLine* line = FindLine(section, key);
    std::string scratch;
    const char* value = line ? ValueOf(*line, scratch) : nullptr;
    return value ? std::atof(value) : DBL_MAX;
}

double SectionedTextList::GetReal(const char* section, const char* key, double defaultValue) {
    double value = GetReal(section, key);
    return value == DBL_MAX ? defaultValue : value;
}

int SectionedTextList::CountEnumeratedItems(const char* section, const char* prefix) {
    char value[1024];
    int count = 0;
    while (GetString(section, Printed("%s%d", prefix ? prefix : "", count + 1).c_str(), value, sizeof value) >
           0)
        ++count;
    return count;
}
