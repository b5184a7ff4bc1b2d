#pragma once
// A road strings file in the project folder of a started Database library,
// with helpers that write a family of strings from short vertex tables and
// read them back through the strings file functions.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "database_fixture.h"
#include "vertex_lists.h"

// A vertex of a child string: where it is and how it derives from its parent
// vertex at the same chainage.
struct ChildVertex {
    double chainage;
    float offset;
    float heightChange = 0;
    float grade = 0;
    char code = ' ';
};

class StringFamilyTest : public DatabaseTest {
public:
    void SetUp() override {
        DatabaseTest::SetUp();
        m_path = (m_jobs / "Site.1.str").string();
        m_file = std::fopen(m_path.c_str(), "w+b");
        ASSERT_NE(m_file, nullptr);
        STR_FILEHEADER header{};
        header.version = 64;
        unsigned char image[kStrFileHeaderSize];
        dbfEncodeFileHeader(header, image);
        ASSERT_EQ(std::fwrite(image, 1, sizeof image, m_file), sizeof image);
        std::fflush(m_file);
        dbfStringsNew(m_file, m_path.c_str());
    }
    void TearDown() override {
        dbfStringsClose();
        std::fclose(m_file);
        DatabaseTest::TearDown();
    }

    std::uint32_t Write(const char* name, UI_LIST& vertices, const char* child1 = "",
                        const char* child2 = "") {
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        std::strcpy(header.child1, child1);
        std::strcpy(header.child2, child2);
        const std::uint32_t position = dbfAddStringHeader(&header, m_file, m_path.c_str());
        EXPECT_NE(position, 0u) << name;
        EXPECT_EQ(dbfAddStringData(position, &vertices, 1, m_file), 1) << name;
        return position;
    }
    std::uint32_t Write(const char* name, std::initializer_list<VertexAt> at, const char* child1 = "",
                        const char* child2 = "") {
        UI_LIST vertices(dbfStringCompareFunc);
        addVertices(vertices, at);
        return Write(name, vertices, child1, child2);
    }
    // A child whose vertices stand where the parent's do until derived.
    std::uint32_t WriteChild(const char* name, std::initializer_list<ChildVertex> at, const char* child1 = "",
                             const char* child2 = "") {
        UI_LIST vertices(dbfStringCompareFunc);
        for (const ChildVertex& c : at) {
            CVertexEle* vertex = addVertex(vertices, {c.chainage, c.chainage, 0, 0});
            vertex->m_offset = c.offset;
            vertex->m_heightChange = c.heightChange;
            vertex->m_grade = c.grade;
            vertex->m_code = c.code;
            vertex->m_vertexRef = c.chainage;
        }
        return Write(name, vertices, child1, child2);
    }

    // Every vertex of the string (an empty list when it is missing).
    void Read(const char* name, UI_LIST& vertices, STR_HEADER* header = nullptr) {
        STR_HEADER found;
        const std::uint32_t position = dbfGetStringHeader(name, &found, m_file);
        if (position != 0) {
            dbfGetStringData(position, &vertices, 1, 0, m_file);
        }
        if (header) {
            *header = found;
        }
    }
    std::vector<double> Chainages(const char* name) {
        UI_LIST vertices(dbfStringCompareFunc);
        Read(name, vertices);
        return activeChainages(vertices);
    }

    std::string m_path;
    FILE* m_file = nullptr;
};
