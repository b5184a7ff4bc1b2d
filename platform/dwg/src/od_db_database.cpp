/*
 * Looks up the records of a drawing and converts its texts to code page 1252. The find methods
 * scan in stored order, ignore ASCII case and return the first match or null. What they return
 * still belongs to the database, so it must not be deleted or kept beyond it. Text conversion goes
 * through UTF-8, into which texts of other code pages are brought first.
 */
#include "platform/dwg/od_db_database.h"

#include "platform/dwg/od_code_page.h"

#include <strings.h>

OdDbDatabase::OdDbDatabase() {
    // Both layout blocks exist from the start, model space first, so a lookup by these names
    // succeeds even before anything is read.
    m_blocks.push_back(std::make_unique<OdDbBlockTableRecord>("*Model_Space"));
    m_blocks.push_back(std::make_unique<OdDbBlockTableRecord>("*Paper_Space"));
}

const OdDbTextStyleTableRecord* OdDbDatabase::findTextStyle(const std::string& name) const {
    for (const auto& s : m_textStyles)
        if (strcasecmp(s.getName().c_str(), name.c_str()) == 0)
            return &s;
    return nullptr;
}

const OdDbDimStyleTableRecord* OdDbDatabase::findDimStyle(const std::string& name) const {
    for (const auto& s : m_dimStyles)
        if (strcasecmp(s.getName().c_str(), name.c_str()) == 0)
            return &s;
    return nullptr;
}

const OdDbBlockTableRecord* OdDbDatabase::findBlock(const std::string& name) const {
    for (const auto& b : m_blocks)
        if (strcasecmp(b->getName().c_str(), name.c_str()) == 0)
            return b.get();
    return nullptr;
}

const OdDbBlockTableRecord* OdDbDatabase::findBlockByRecordHandle(const std::string& handle) const {
    // An empty handle would otherwise match the first block whose own record handle is empty.
    if (handle.empty())
        return nullptr;
    for (const auto& b : m_blocks)
        if (strcasecmp(b->recordHandle().c_str(), handle.c_str()) == 0)
            return b.get();
    return nullptr;
}

const OdDbRasterImageDef* OdDbDatabase::findImageDef(const std::string& handle) const {
    for (const auto& d : m_imageDefs)
        if (strcasecmp(d.handle.c_str(), handle.c_str()) == 0)
            return &d;
    return nullptr;
}

const OdDbMlineStyle* OdDbDatabase::findMlineStyle(const std::string& handle, const std::string& name) const {
    // All handles are tried before any name, so a name match early in the list cannot hide the
    // right handle further on.
    for (const auto& style : m_mlineStyles)
        if (!handle.empty() && strcasecmp(style.handle.c_str(), handle.c_str()) == 0)
            return &style;
    for (const auto& style : m_mlineStyles)
        if (strcasecmp(style.name.c_str(), name.c_str()) == 0)
            return &style;
    return nullptr;
}

const OdDbEntity* OdDbDatabase::findEntity(const std::string& handle) const {
    if (handle.empty())
        return nullptr;
    // This walks the entities of all blocks, so its cost grows with the whole drawing.
    for (const auto& b : m_blocks)
        for (const auto& e : b->newIterator())
            if (strcasecmp(e->handle().c_str(), handle.c_str()) == 0)
                return e.get();
    return nullptr;
}

OdDbDimStyleData OdDbDatabase::dimStyleData(const std::string& name) const {
    const OdDbDimStyleTableRecord* style = findDimStyle(name);
    // An unknown style yields default data, so the caller needs no null check.
    return style != nullptr ? style->data() : OdDbDimStyleData{};
}

std::string odNarrow(const std::string& text, const OdDbDatabase& db) {
    if (db.isUnicode())
        return odNarrow(text, true);
    // Texts of code page 1252, or of one not known here, stay as they are.
    const std::string utf8 = odCodePageToUtf8(text, db.codePage());
    return utf8 == text ? text : odNarrow(utf8, true);
}

std::string odNarrow(const std::string& text, bool unicode) {
    if (!unicode)
        return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = c;
        std::size_t n = 1;
        if (c >= 0xF0 && i + 3 < text.size() + 0) {
            n = 4;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            n = 3;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            n = 2;
            cp = c & 0x1F;
        } else if (c >= 0x80) {
            // A continuation byte without a lead byte becomes one question mark, and decoding
            // resumes at the next byte.
            out += '?';
            ++i;
            continue;
        }
        // A sequence cut short by the end of the text also becomes one question mark.
        if (i + n > text.size()) {
            out += '?';
            break;
        }
        // Each further byte adds six bits: C3 A9 starts with 3 and becomes 3 * 64 + 41 = 233, the
        // code point of é.
        for (std::size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += odCodePage1252(cp);
        i += n;
    }
    return out;
}
