/*
 * Checks the doubly linked list by drawing it as text, with the current node in brackets, so one
 * string shows order and position together. The tests rely on an add making the new node current,
 * hence a filled list stands on its last item. The list holds pointers to the caller's data, and
 * ll_purge_list refuses a header while nodes remain, so the fixture pops the nodes first.
 */
#include "core/linked_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

char A[] = "A", B[] = "B", C[] = "C", D[] = "D", E[] = "E";

// The data texts from first to last, with the current one in brackets; checks
// the back links and the count on the way.
std::string Order(const link_list_hdr* hdr) {
    std::string text;
    int n = 0;
    const link_list_node* previous = nullptr;
    for (const link_list_node* node = hdr->first; node; node = node->next, ++n) {
        EXPECT_EQ(node->prev, previous);
        previous = node;
        const char* name = static_cast<const char*>(node->data);
        text += node == hdr->current ? "(" + std::string(name) + ")" : std::string(name);
    }
    EXPECT_EQ(hdr->last, previous);
    EXPECT_EQ(hdr->count, n);
    return text;
}

struct LinkedList : ::testing::Test {
    void SetUp() override { hdr = ll_create_list(); }
    void TearDown() override {
        while (ll_get_list_count(hdr) > 0)
            ll_pop_list(hdr);
        EXPECT_EQ(ll_purge_list(hdr), LL_DONE);
    }
    void Fill(std::initializer_list<char*> items) {
        for (char* item : items)
            ll_add_list_item(hdr, LL_LAST, item, 1);
    }
    link_list_hdr* hdr = nullptr;
};

TEST_F(LinkedList, AddAtPositions) {
    Fill({A, B, C});
    EXPECT_EQ(Order(hdr), "AB(C)");
    ll_add_list_item(hdr, LL_PREVIOUS, D, 1);
    EXPECT_EQ(Order(hdr), "AB(D)C");
    ll_add_list_item(hdr, LL_FIRST, E, 1);
    EXPECT_EQ(Order(hdr), "(E)ABDC");
    ll_set_list_currpntr(hdr, LL_LAST);
    ll_add_list_item(hdr, LL_NEXT, A, 1);
    EXPECT_EQ(Order(hdr), "EABDC(A)");
}

TEST_F(LinkedList, MovingWrapsAtTheEnds) {
    EXPECT_EQ(ll_set_list_currpntr(hdr, LL_NEXT), LL_LAST) << "empty list";
    Fill({A, B, C});
    // From the last node the step wraps to the first and returns LL_FIRST, the place reached, not
    // the direction asked; a step within the list returns the direction. An unknown code such as
    // 17 comes back unchanged and moves nothing.
    EXPECT_EQ(ll_set_list_currpntr(hdr, LL_NEXT), LL_FIRST);
    EXPECT_EQ(Order(hdr), "(A)BC");
    EXPECT_EQ(ll_set_list_currpntr(hdr, LL_PREVIOUS), LL_LAST);
    EXPECT_EQ(Order(hdr), "AB(C)");
    EXPECT_EQ(ll_set_list_currpntr(hdr, LL_PREVIOUS), LL_PREVIOUS);
    EXPECT_EQ(ll_set_list_currpntr(hdr, 17), 17);
    EXPECT_EQ(Order(hdr), "A(B)C");
}

TEST_F(LinkedList, DeleteAndNewCurrent) {
    struct Case {
        // newCurrent is taken from the node that was current, not from the one removed: with A
        // gone, LL_NEXT goes from B to C, and LL_PREVIOUS from B wraps to D. When the current node
        // itself goes, LL_CURRENT falls to the next, C.
        int which, newCurrent;
        void* removed;
        const char* after;
    };
    // Start: A (B) C D.
    const Case cases[] = {
        {LL_CURRENT, LL_NEXT, B, "A(C)D"},    {LL_CURRENT, LL_PREVIOUS, B, "(A)CD"},
        {LL_NEXT, LL_NEXT, C, "AB(D)"},       {LL_PREVIOUS, LL_PREVIOUS, A, "BC(D)"},
        {LL_FIRST, LL_LAST, A, "BC(D)"},      {LL_LAST, LL_CURRENT, D, "A(B)C"},
        {LL_CURRENT, LL_CURRENT, B, "A(C)D"}, {LL_PREVIOUS, LL_NEXT, A, "B(C)D"},
    };
    for (const Case& c : cases) {
        Fill({A, B, C, D});
        ll_set_list_currpntr(hdr, LL_FIRST);
        ll_set_list_currpntr(hdr, LL_NEXT);
        EXPECT_EQ(ll_delete_list_item(hdr, c.which, c.newCurrent), c.removed);
        EXPECT_EQ(Order(hdr), c.after) << c.which << "," << c.newCurrent;
        // Each case gets a fresh list; the one made after the last case is left to the framework's
        // own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(LinkedList, DeleteWithoutSuchNodeChangesNothing) {
    EXPECT_EQ(ll_delete_list_item(hdr, LL_CURRENT, LL_FIRST), nullptr);
    Fill({A, B});
    // Deleting does not wrap as moving does: nothing follows B, so nothing is removed.
    EXPECT_EQ(ll_delete_list_item(hdr, LL_NEXT, LL_FIRST), nullptr);
    EXPECT_EQ(Order(hdr), "A(B)");
    ll_set_list_currpntr(hdr, LL_FIRST);
    EXPECT_EQ(ll_delete_list_item(hdr, LL_NEXT, LL_CURRENT), B);
    EXPECT_EQ(hdr->last, hdr->current);
    EXPECT_EQ(ll_delete_list_item(hdr, LL_LAST, LL_FIRST), A);
    EXPECT_EQ(hdr->first, nullptr);
    EXPECT_EQ(hdr->last, nullptr);
    EXPECT_EQ(hdr->current, nullptr);
}

int MatchText(void* data, void* user) {
    return *static_cast<char*>(data) == *static_cast<char*>(user) ? 1 : 0;
}

TEST_F(LinkedList, Search) {
    // Faulty direction, start and end codes are reported even for an empty list, so these checks
    // can come before the fill; LL_EMPTY needs arguments that are valid.
    EXPECT_EQ(ll_search_list(hdr, LL_FIRST, LL_LAST, LL_FIRST, MatchText, C), LL_BAD_DIRECTION);
    EXPECT_EQ(ll_search_list(hdr, LL_NEXT, LL_LAST, LL_NEXT, MatchText, C), LL_BAD_START);
    EXPECT_EQ(ll_search_list(hdr, LL_FIRST, LL_NEXT, LL_NEXT, MatchText, C), LL_BAD_END);
    EXPECT_EQ(ll_search_list(hdr, LL_FIRST, LL_LAST, LL_NEXT, MatchText, C), LL_EMPTY);
    Fill({A, B, C});
    EXPECT_EQ(ll_search_list(hdr, LL_FIRST, LL_LAST, LL_NEXT, nullptr, C), LL_NO_COMPARE);
    ll_set_list_currpntr(hdr, LL_FIRST);
    EXPECT_EQ(ll_search_list(hdr, LL_FIRST, LL_LAST, LL_NEXT, MatchText, C), LL_FOUND);
    // A find leaves the current node on the match, which the later search up to LL_CURRENT relies
    // on.
    EXPECT_EQ(Order(hdr), "AB(C)");
    EXPECT_EQ(ll_search_list(hdr, LL_FIRST, LL_LAST, LL_NEXT, MatchText, E), LL_NOT_FOUND);
    EXPECT_EQ(ll_search_list(hdr, LL_FIRST, LL_CURRENT, LL_NEXT, MatchText, C), LL_FOUND);
    ll_set_list_currpntr(hdr, LL_PREVIOUS);
    EXPECT_EQ(ll_search_list(hdr, LL_CURRENT, LL_LAST, LL_PREVIOUS, MatchText, C), LL_NOT_FOUND)
        << "backward from B never reaches C";
    EXPECT_EQ(ll_search_list(hdr, LL_FIRST, LL_FIRST, LL_NEXT, MatchText, B), LL_NOT_FOUND)
        << "the walk stops at the end node";
}

TEST_F(LinkedList, Rearrange) {
    Fill({A, B, C, D});
    ll_set_list_currpntr(hdr, LL_PREVIOUS);
    ll_rearrange_list(hdr, 0);
    // A rotation: the current C comes first and the rest follow in their old cyclic order.
    EXPECT_EQ(Order(hdr), "(C)DAB");
    TearDown();
    SetUp();
    Fill({A, B, C, D});
    ll_set_list_currpntr(hdr, LL_PREVIOUS);
    ll_rearrange_list(hdr, 1);
    // The ring is read backward from the node before the old current one: B, A, then over the end
    // to D, with C last and B now current.
    EXPECT_EQ(Order(hdr), "(B)ADC");
}

TEST_F(LinkedList, PushPopArrayAndPurgeRefusal) {
    ll_push_list(hdr, B, 1);
    ll_push_list(hdr, A, 7);
    EXPECT_EQ(Order(hdr), "(A)B");
    EXPECT_EQ(ll_get_datatype(hdr), 7);
    EXPECT_EQ(ll_get_list_data(hdr), A);
    ll_add_list_item(hdr, LL_LAST, C, 1);
    void* array[3] = {};
    EXPECT_EQ(ll_get_list_array(hdr, array), 3);
    EXPECT_EQ(array[0], A);
    EXPECT_EQ(array[2], C);
    // Filling the array has moved the current node from the just added C to the first.
    EXPECT_EQ(Order(hdr), "(A)BC");
    EXPECT_EQ(ll_pop_list(hdr), A);
    EXPECT_EQ(Order(hdr), "(B)C");
    EXPECT_EQ(ll_purge_list(hdr), LL_NOT_EMPTY);
    EXPECT_EQ(Order(hdr), "(B)C") << "refused purge leaves the list usable";
}

TEST(LinkedListPurge, PolygonPurgesFreePointRecordsOnly) {
    link_list_hdr* points = ll_create_list();
    for (int i = 0; i < 3; ++i)
        ll_add_list_item(points, LL_LAST, std::malloc(24), LL_TYPE_POLY_2D);
    EXPECT_EQ(tg_clear_polygon(points), 0);
    EXPECT_EQ(points->count, 0);
    EXPECT_EQ(points->first, nullptr);
    ll_add_list_item(points, LL_LAST, std::malloc(24), 50);
    EXPECT_EQ(tg_purge_polygon(points), LL_DONE);  // header freed too

    link_list_hdr* triangles = ll_create_list();
    // Static storage, which must never be passed to free. The purge refuses a list with this type
    // and leaves node and header in place, so the test can pop the node and purge the header
    // itself.
    static double triangle[9];
    ll_add_list_item(triangles, LL_LAST, triangle, LL_TYPE_TRIAG_3D);
    EXPECT_EQ(tg_purge_polygon(triangles), LL_PURGE_FAILED);
    EXPECT_EQ(tg_clear_polygon(triangles), 1);
    EXPECT_EQ(triangles->count, 1);
    ll_pop_list(triangles);
    EXPECT_EQ(ll_purge_list(triangles), LL_DONE);
    EXPECT_EQ(tg_clear_polygon(nullptr), 0);
}

TEST(LinkedListArrays, CreateAndFree) {
    link_list_hdr** pointers = ll_create_list_pntrarray(3);
    ASSERT_NE(pointers, nullptr);
    // Three pointers were asked for and four slots are readable, the last being a null end.
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(pointers[i], nullptr);
    ll_purge_list_pntrarray(pointers);
    link_list_hdr* headers = ll_create_list_array(2);
    ASSERT_NE(headers, nullptr);
    ll_add_list_item(&headers[1], LL_LAST, A, 1);
    EXPECT_EQ(headers[1].count, 1);
    EXPECT_EQ(headers[0].count, 0);
    ll_pop_list(&headers[1]);
    ll_purge_list_array(headers);
    ll_purge_list_array(nullptr);
}

}  // namespace
