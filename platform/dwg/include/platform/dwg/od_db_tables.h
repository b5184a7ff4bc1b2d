#pragma once
// The symbol-table records of the DWG kit (line types, layers, text styles,
// viewports, views, dimension styles), block table records with their
// entities, and the layouts of paper space.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dwg/od_db_dim_style.h"
#include "platform/dwg/od_db_entity.h"

class OdDbSymbolTableRecord {
public:
    const std::string& getName() const { return m_name; }
    const std::string& handle() const { return m_handle; }
    int flags() const { return m_flags; }
    // A group of the record; the kinds take their own first.
    virtual void ReadGroup(const tDxfGroup& g);
    virtual ~OdDbSymbolTableRecord() = default;
    template <class R>
    static R Named(const char* name) {
        R r;
        r.m_name = name;
        return r;
    }

protected:
    std::string m_name, m_handle;
    int m_flags = 0;
    std::string m_xdataApp;
};

class OdDbLinetypeTableRecord : public OdDbSymbolTableRecord {
public:
    static OdDbLinetypeTableRecord Named(const char* name) {
        return OdDbSymbolTableRecord::Named<OdDbLinetypeTableRecord>(name);
    }
    const std::string& comments() const { return m_description; }
    void ReadGroup(const tDxfGroup& g) override;

private:
    std::string m_description;
};

class OdDbLayerTableRecord : public OdDbSymbolTableRecord {
public:
    static OdDbLayerTableRecord Named(const char* name) {
        return OdDbSymbolTableRecord::Named<OdDbLayerTableRecord>(name);
    }
    int colorIndex() const { return m_color < 0 ? -m_color : m_color; }
    const std::string& linetypeName() const { return m_linetype; }
    bool isOff() const { return m_color < 0; }
    bool isFrozen() const { return (m_flags & 1) != 0; }
    bool isLocked() const { return (m_flags & 4) != 0; }
    std::int16_t lineWeight() const { return m_lineWeight; }
    void ReadGroup(const tDxfGroup& g) override;

private:
    int m_color = 7;
    std::string m_linetype = "CONTINUOUS";
    std::int16_t m_lineWeight = -3;
};

class OdDbTextStyleTableRecord : public OdDbSymbolTableRecord {
public:
    const std::string& fileName() const { return m_file; }
    // The TrueType face the style names, with its bold and italic flags.
    void font(std::string& typeface, bool& bold, bool& italic) const {
        typeface = m_typeface;
        bold = (m_fontFlags & 0x2000000) != 0;
        italic = (m_fontFlags & 0x1000000) != 0;
    }
    void ReadGroup(const tDxfGroup& g) override;

private:
    std::string m_file, m_typeface;
    std::int64_t m_fontFlags = 0;
};

class OdDbViewportTableRecord : public OdDbSymbolTableRecord {
public:
    double viewTwist() const { return m_twist; }  // radians
    void ReadGroup(const tDxfGroup& g) override;

private:
    double m_twist = 0;
};

class OdDbDimStyleTableRecord : public OdDbSymbolTableRecord {
public:
    const OdDbDimStyleData& data() const { return m_data; }
    void ReadGroup(const tDxfGroup& g) override;

private:
    OdDbDimStyleData m_data;
};

class OdDbBlockTableRecord {
public:
    explicit OdDbBlockTableRecord(std::string name) : m_name(std::move(name)) {}
    const std::string& getName() const { return m_name; }
    const OdGePoint3d& origin() const { return m_origin; }
    const std::string& pathName() const { return m_path; }
    bool isFromExternalReference() const { return (m_flags & 4) != 0; }
    // Model space and the paper-space blocks of layouts.
    bool isLayout() const;
    const std::vector<std::unique_ptr<OdDbEntity>>& newIterator() const { return m_entities; }
    const std::string& recordHandle() const { return m_recordHandle; }

    void appendOdDbEntity(std::unique_ptr<OdDbEntity> entity) { m_entities.push_back(std::move(entity)); }
    void SetOrigin(const OdGePoint3d& p) { m_origin = p; }
    void SetPath(std::string path) { m_path = std::move(path); }
    void SetFlags(int flags) { m_flags = flags; }
    void SetRecordHandle(std::string handle) { m_recordHandle = std::move(handle); }

private:
    std::string m_name;
    OdGePoint3d m_origin;
    std::string m_path;
    int m_flags = 0;
    std::string m_recordHandle;
    std::vector<std::unique_ptr<OdDbEntity>> m_entities;
};

class OdDbLayout {
public:
    const std::string& getLayoutName() const { return m_name; }
    OdGePoint2d getLIMMIN() const { return m_limMin; }
    OdGePoint2d getLIMMAX() const { return m_limMax; }
    OdGePoint3d getEXTMIN() const { return m_extMin; }
    OdGePoint3d getEXTMAX() const { return m_extMax; }
    void getPlotPaperSize(double& width, double& height) const {
        width = m_paperWidth;
        height = m_paperHeight;
    }
    // Handle of the paper-space block record the layout draws.
    const std::string& getBlockTableRecordId() const { return m_block; }
    void ReadGroup(const tDxfGroup& g);

private:
    std::string m_name, m_block, m_subclass;
    OdGePoint2d m_limMin, m_limMax{12, 9};
    OdGePoint3d m_extMin{1e20, 1e20, 1e20}, m_extMax{-1e20, -1e20, -1e20};
    double m_paperWidth = 0, m_paperHeight = 0;
};

// MLINESTYLE: the elements a multiline of the style draws (offset, colour,
// line type) and whether its ends are closed by lines.
struct OdDbMlineStyle {
    struct Element {
        double offset = 0;
        OdCmColor color;
        std::string linetype = "BYLAYER";
    };
    std::string handle, name;
    int flags = 0;
    std::vector<Element> elements;
    bool startLineCap() const { return (flags & 16) != 0; }
    bool endLineCap() const { return (flags & 256) != 0; }
    // Takes one group of the object.
    void ReadGroup(const tDxfGroup& g);
};

struct OdDbRasterImageDef {
    std::string handle;
    std::string sourceFileName;
    OdGePoint2d size;  // pixels
};
