#include "database/strings/open_strings_file.h"

#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"

OpenStringsFile::OpenStringsFile(const char* path) : m_path(path) {
    m_file = viewStringOpenFile(path, m_header);
    if (m_file != nullptr) {
        dbfResetStringFile(m_file, path);
    }
}

OpenStringsFile::~OpenStringsFile() {
    viewRoadClose(m_file);
}
