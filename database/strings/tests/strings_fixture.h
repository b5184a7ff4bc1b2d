/*
 * Gives each test a strings file in a temporary folder of its own and takes both away afterwards.
 * Test vertices are built from an index, written through the header call and then the data call,
 * and read back by name through the lookup. Two other helpers go past those functions: one decodes
 * a block's header from the open stream, the other reads the whole file by its path. They all work
 * on the one open stream and path that the setup fills in.
 */
#pragma once
// A strings file of a fresh temporary folder, opened for one test, with
// helpers that write and read strings through the strings file functions.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <stdlib.h>

#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "new_strings_file.h"

// A vertex on a gentle curve: chainage 10 i, every field its own value.
inline CVertexEle* makeVertex(int i) {
    auto* v = new CVertexEle();
    v->m_chainage = 10.0 * i;
    v->m_x = 1000.25 + 7.5 * i;
    v->m_y = 2000.75 + 3.25 * i;
    v->m_z = 50 + 0.1 * i;
    v->m_offset = 1.5f;
    v->m_heightChange = -0.25f;
    v->m_grade = 2.0f;
    v->m_grade2 = 3.0f + i;
    v->m_carried = 0.5 * i;
    // The code falls on every third index and the gap on 1, 5, 9 and so on, so index 9 is the
    // first to have both.
    v->m_code = i % 3 == 0 ? 'x' : ' ';
    v->m_gap = i % 4 == 1;
    v->m_pointRef = 500 + i;
    v->m_vertexRef = 5.0 * i;
    v->m_angle = 0.125f;
    return v;
}

inline std::vector<unsigned char> vertexImage(const CVertexEle& v) {
    std::vector<unsigned char> image(kVertexRecordSize);
    v.Encode(image.data());
    return image;
}

class StringsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "strings_test_XXXXXX").string();
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable string.
        m_folder = ::mkdtemp(pattern.data());
        m_path = (m_folder / "Job.ROAD.str").string();
        m_file = NewFile(m_path);
        ASSERT_NE(m_file, nullptr);
    }
    void TearDown() override {
        // Comes before the fclose, while the stream handed to the engine is still open.
        dbfStringsClose();
        // TearDown also runs when the assertion in SetUp failed, and the stream is null then.
        if (m_file != nullptr)
            std::fclose(m_file);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    static FILE* NewFile(const std::string& path) { return NewStringsFile(path); }

    static STR_HEADER Header(const char* name, const char* child1 = "", const char* child2 = "") {
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        std::strcpy(header.child1, child1);
        std::strcpy(header.child2, child2);
        return header;
    }

    // Writes the string's header and then its vertices, in two steps as
    // the callers do; the position of its head block.
    std::uint32_t Write(STR_HEADER header, UI_LIST& vertices) {
        // The header is a copy, so whatever the call changes in it stays out of the caller's.
        const std::uint32_t position = dbfAddStringHeader(&header, m_file, m_path.c_str());
        EXPECT_NE(position, 0u) << header.name;
        EXPECT_EQ(dbfAddStringData(position, &vertices, 1, m_file), 1) << header.name;
        return position;
    }
    std::uint32_t Write(const char* name, int count, const char* child1 = "", const char* child2 = "") {
        UI_LIST vertices(dbfStringCompareFunc);
        for (int i = 0; i < count; ++i)
            vertices.Add(makeVertex(i));
        return Write(Header(name, child1, child2), vertices);
    }

    // The chainages of the string's vertices (section 0: all).
    std::vector<double> Chainages(const char* name, int section = 0) {
        STR_HEADER header;
        UI_LIST vertices(dbfStringCompareFunc);
        const std::uint32_t position = dbfGetStringHeader(name, &header, m_file);
        // A name that is not found leaves the list empty, so it gives the same result as a string
        // without vertices.
        if (position != 0)
            dbfGetStringData(position, &vertices, 1, section, m_file);
        std::vector<double> chainages;
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
            chainages.push_back(v->m_chainage);
        return chainages;
    }

    STR_HEADER Block(int k) {
        unsigned char image[kStrHeaderSize];
        // Blocks count from 0 after the file header, so block 2 starts two whole blocks past it.
        // The seek also lets the stream turn from writing to reading.
        std::fseek(m_file, static_cast<long>(kStrFileHeaderSize + k * kStrBlockSize), SEEK_SET);
        EXPECT_EQ(std::fread(image, 1, sizeof image, m_file), sizeof image);
        STR_HEADER header;
        dbfDecodeStrHeader(image, header);
        return header;
    }

    std::vector<unsigned char> Bytes() const {
        // A second stream on the path sees only what has left m_file's buffer.
        std::ifstream in(m_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path m_folder;
    std::string m_path;
    FILE* m_file = nullptr;
};

// The same formula as makeVertex, so exact comparison holds: a count of 3 gives 0, 10, 20.
inline std::vector<double> chainagesOf(int count) {
    std::vector<double> chainages;
    for (int i = 0; i < count; ++i)
        chainages.push_back(10.0 * i);
    return chainages;
}
