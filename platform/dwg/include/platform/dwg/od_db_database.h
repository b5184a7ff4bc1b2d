#pragma once
// A drawing held by the DWG kit: header values, the symbol tables, the block
// table with model space, paper space and the blocks, the layouts and the
// image definitions. Filled by the DXF reader (and, through it, by the DWG
// helper); the import reads it.

#include <memory>
#include <string>
#include <vector>

#include "platform/dwg/od_db_tables.h"

class OdDbDatabase {
public:
    OdDbDatabase();

    const std::vector<OdDbLinetypeTableRecord>& getLinetypeTable() const { return m_linetypes; }
    const std::vector<OdDbLayerTableRecord>& getLayerTable() const { return m_layers; }
    const std::vector<OdDbTextStyleTableRecord>& getTextStyleTable() const { return m_textStyles; }
    const std::vector<OdDbViewportTableRecord>& getViewportTable() const { return m_viewports; }
    const std::vector<OdDbSymbolTableRecord>& getViewTable() const { return m_views; }
    const std::vector<OdDbDimStyleTableRecord>& getDimStyleTable() const { return m_dimStyles; }
    const std::vector<std::unique_ptr<OdDbBlockTableRecord>>& getBlockTable() const { return m_blocks; }
    const std::vector<OdDbLayout>& getLayoutDictionary() const { return m_layouts; }

    OdDbBlockTableRecord& getModelSpace() { return *m_blocks[0]; }
    OdDbBlockTableRecord& getPaperSpace() { return *m_blocks[1]; }
    const OdDbBlockTableRecord& getModelSpace() const { return *m_blocks[0]; }

    // Lookups by name (case-insensitive) or handle; null when absent.
    const OdDbTextStyleTableRecord* findTextStyle(const std::string& name) const;
    const OdDbDimStyleTableRecord* findDimStyle(const std::string& name) const;
    const OdDbBlockTableRecord* findBlock(const std::string& name) const;
    const OdDbBlockTableRecord* findBlockByRecordHandle(const std::string& handle) const;
    const OdDbRasterImageDef* findImageDef(const std::string& handle) const;
    // The multiline style of the handle, else of the name; null when neither is there.
    const OdDbMlineStyle* findMlineStyle(const std::string& handle, const std::string& name) const;
    const OdDbEntity* findEntity(const std::string& handle) const;
    // The dimension settings of a named style (the defaults when absent).
    OdDbDimStyleData dimStyleData(const std::string& name) const;

    OdGePoint3d getEXTMIN() const { return m_extMin; }
    OdGePoint3d getEXTMAX() const { return m_extMax; }
    const std::string& getCLAYER() const { return m_clayer; }
    int getMEASUREMENT() const { return m_measurement; }  // 0 imperial, 1 metric
    int getPDMODE() const { return m_pdmode; }
    double getPDSIZE() const { return m_pdsize; }
    const std::string& version() const { return m_version; }
    // Texts of AutoCAD 2007 and later files are UTF-8; older ones 8-bit.
    bool isUnicode() const { return m_version >= "AC1021"; }
    // The code page of the texts of older files ($DWGCODEPAGE).
    const std::string& codePage() const { return m_codePage; }

    // What the reader fills.
    std::vector<OdDbLinetypeTableRecord> m_linetypes;
    std::vector<OdDbLayerTableRecord> m_layers;
    std::vector<OdDbTextStyleTableRecord> m_textStyles;
    std::vector<OdDbViewportTableRecord> m_viewports;
    std::vector<OdDbSymbolTableRecord> m_views, m_blockRecords;
    std::vector<OdDbDimStyleTableRecord> m_dimStyles;
    std::vector<std::unique_ptr<OdDbBlockTableRecord>> m_blocks;  // [0] model space, [1] paper space
    std::vector<OdDbLayout> m_layouts;
    std::vector<OdDbRasterImageDef> m_imageDefs;
    std::vector<OdDbMlineStyle> m_mlineStyles;
    OdGePoint3d m_extMin{1e20, 1e20, 1e20}, m_extMax{-1e20, -1e20, -1e20};
    std::string m_clayer = "0", m_version = "AC1009", m_codePage = "ANSI_1252";
    int m_measurement = 0, m_pdmode = 0;
    double m_pdsize = 0;
};

// A kit text as 8-bit text (code page 1252): UTF-8 of later files decoded,
// characters the code page does not hold made "?".
std::string odNarrow(const std::string& text, bool unicode);
// A text of the database as 8-bit text (code page 1252), from UTF-8 or from
// the code page of the file.
std::string odNarrow(const std::string& text, const OdDbDatabase& db);
