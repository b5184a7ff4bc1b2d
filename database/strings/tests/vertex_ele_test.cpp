// The vertex of a terrain string in memory.

#include <gtest/gtest.h>

#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "strings_fixture.h"

TEST(VertexEle, ANewVertexHasNoParentVertexNoSecondGradeAndIsActive) {
    CVertexEle v;
    // The two odd values are markers for "none" and are compared exactly, so a change to either in
    // the constructor shows here.
    EXPECT_EQ(v.m_vertexRef, -999999.999);
    EXPECT_EQ(v.m_grade2, 9999.0f);
    EXPECT_EQ(v.m_active, 1);
    EXPECT_EQ(v.m_sectionBreak, 0);
    EXPECT_EQ(v.m_code, 0);
    v.m_vertexRef = 12;
    v.ResetVertexRef();
    EXPECT_EQ(v.m_vertexRef, -999999.999);
}

TEST(VertexEle, CopiesTakeEveryFieldButStayOffTheOriginalsList) {
    UI_LIST list;
    CVertexEle* original = makeVertex(5);
    // Both fields are set away from the values a new vertex has, so a copy that left them out
    // would fail.
    original->m_sectionBreak = 1;
    original->m_active = 0;
    list.Add(makeVertex(4));
    list.Add(original);
    // The original stands between two neighbours, so a copy that took over its links would return
    // one of them from Next or Previous.
    list.Add(makeVertex(6));

    const CVertexEle byReference(*original);
    const CVertexEle byPointer(original);
    CVertexEle assigned;
    assigned = *original;
    CVertexEle copied;
    copied.CopyVertex(*original);
    for (const CVertexEle* copy :
         std::initializer_list<const CVertexEle*>{&byReference, &byPointer, &assigned, &copied}) {
        EXPECT_EQ(vertexImage(*copy), vertexImage(*original));
        EXPECT_EQ(copy->m_sectionBreak, 1);
        EXPECT_EQ(copy->m_active, 0);
        EXPECT_EQ(copy->Next(true), nullptr);
        EXPECT_EQ(copy->Previous(), nullptr);
    }

    // Assigning to a listed vertex keeps it where it is.
    auto* listed = static_cast<CVertexEle*>(list.First());
    *listed = copied;
    EXPECT_EQ(list.First(), listed);
    // The copy assigned from has no neighbours, so this link survives only if assignment leaves
    // the target's own links alone.
    EXPECT_EQ(listed->Next(true), original);
}

TEST(VertexEle, NextAndPreviousSkipDroppedVertices) {
    UI_LIST list;
    for (int i = 0; i < 5; ++i)
        list.Add(makeVertex(i));
    auto v = [&](int i) { return static_cast<CVertexEle*>(list.Get(i)); };
    v(1)->m_active = 0;
    v(2)->m_active = 0;
    v(4)->m_active = 0;
    // Next(false) passes over the inactive vertices 1 and 2 to reach 3, while Next(true) stops at
    // 1. Previous takes no argument and skips inactive ones.
    EXPECT_EQ(v(0)->Next(false), v(3));
    EXPECT_EQ(v(0)->Next(true), v(1));
    EXPECT_EQ(v(3)->Next(false), nullptr);
    EXPECT_EQ(v(3)->Previous(), v(0));
    EXPECT_EQ(v(0)->Previous(), nullptr);
}

TEST(VertexEle, TheImageOfAVertexReadsBackTheSame) {
    CVertexEle* v = makeVertex(7);
    unsigned char image[kVertexRecordSize];
    v->Encode(image);
    CVertexEle back;
    back.Decode(image);
    EXPECT_EQ(vertexImage(back), vertexImage(*v));
    EXPECT_EQ(back.m_code, v->m_code);
    // Checked against a number as well, since two images that both lacked the reference would
    // still be equal.
    EXPECT_EQ(back.m_pointRef, 507u);
    delete v;
}

TEST(VertexEle, InsertingAVertexIntoThePointDatabaseForgetsItsPoint) {
    CVertexEle* v = makeVertex(1);
    EXPECT_EQ(v->InsertEditDTM(1), 0);
    // A reference of 0 stands for no point.
    EXPECT_EQ(v->m_pointRef, 0u);
    delete v;
}

TEST(StringCompare, OrdersVerticesByChainageWithinTheTolerance) {
    // The tolerance grows with the chainage: at 1000 a difference of 1e-10 still counts as equal,
    // while at 0 a difference of 1e-11 already orders the two.
    const struct {
        double a;
        double b;
        int order;
    } cases[] = {
        {1, 2, -1},    {2, 1, 1},      {5, 5, 0}, {1000, 1000 + 1e-10, 0}, {1000, 1000 + 1e-8, -1},
        {0, 5e-13, 0}, {0, 1e-11, -1},
    };
    for (const auto& c : cases) {
        CVertexEle a;
        CVertexEle b;
        a.m_chainage = c.a;
        b.m_chainage = c.b;
        EXPECT_EQ(dbfStringCompareFunc(&a, &b), c.order) << c.a << " " << c.b;
    }
}

TEST(StringCompare, KeepsAVertexListInChainageOrder) {
    UI_LIST list(dbfStringCompareFunc);
    // The vertices arrive out of order, so the rising chainages below come from the compare
    // function given to the list.
    for (int i : {3, 0, 4, 1, 2})
        list.Add(makeVertex(i));
    double last = -1;
    for (auto* v = static_cast<CVertexEle*>(list.First()); v != nullptr; v = v->Next(true)) {
        EXPECT_GT(v->m_chainage, last);
        last = v->m_chainage;
    }
}
