#pragma once
// The generic linked list of the ll_ functions: a C-style doubly linked list of
// untyped data pointers, each node tagged with a caller-chosen data type, with a
// current position that most operations read or move. The list never frees the
// data, except the polygon purges, which free records of the point types (those
// records must come from the C heap: malloc, calloc).

struct link_list_node {
    void* data;
    int datatype;
    link_list_node* prev;
    link_list_node* next;
};

struct link_list_hdr {
    link_list_node* first;
    link_list_node* last;
    link_list_node* current;
    int count;
};

enum link_loc {
    LL_FIRST = 0,
    LL_LAST = 1,
    LL_NEXT = 2,
    LL_PREVIOUS = 3,
    LL_CURRENT = 4,
};

enum list_status_code {
    LL_DONE = 0,
    LL_FOUND = 1,
    LL_NOT_FOUND = 2,
    LL_BAD_DIRECTION = 3,
    LL_BAD_START = 4,
    LL_BAD_END = 5,
    LL_EMPTY = 6,
    LL_NO_COMPARE = 7,
    LL_NOT_EMPTY = 8,
    LL_PURGE_FAILED = 9,
};

// Data types of the geometry records kept in lists.
inline constexpr int LL_TYPE_POLY_2D = 62;
inline constexpr int LL_TYPE_TRIAG_3D = 65;

// Search callback: (node data, user pointer); exactly 1 means found.
using ll_compare_func = int (*)(void* data, void* user);

link_list_hdr* ll_create_list();
link_list_hdr** ll_create_list_pntrarray(int n);
link_list_hdr* ll_create_list_array(int n);
void ll_init_list_hdr(link_list_hdr* hdr);

// position: a link_loc; the new node becomes current. 1, or 0 out of memory.
int ll_add_list_item(link_list_hdr* hdr, int position, void* data, int datatype);
// which, newCurrent: link_loc values. The removed node's data, or null.
void* ll_delete_list_item(link_list_hdr* hdr, int which, int newCurrent);
// The position reached (see link_loc); 1 for a null or empty list.
int ll_set_list_currpntr(link_list_hdr* hdr, int position);
int ll_search_list(link_list_hdr* hdr, int start, int end, int direction, ll_compare_func compare,
                   void* user);
void ll_rearrange_list(link_list_hdr* hdr, int reverse);
int ll_push_list(link_list_hdr* hdr, void* data, int datatype);
void* ll_pop_list(link_list_hdr* hdr);
int ll_get_list_array(link_list_hdr* hdr, void** array);
void* ll_get_list_data(link_list_hdr* hdr);
int ll_get_datatype(link_list_hdr* hdr);
int ll_get_list_count(link_list_hdr* hdr);
int ll_purge_list(link_list_hdr* hdr);
void ll_purge_list_pntrarray(link_list_hdr** array);
void ll_purge_list_array(link_list_hdr* array);

// Empty the list freeing the data of the point types (50, 51, 62, 63, 81, 82).
// tg_purge_polygon then frees the header: 0, or 9. tg_clear_polygon leaves it
// empty: 0, or 1 for a data type it does not free.
int tg_purge_polygon(link_list_hdr* hdr);
int tg_clear_polygon(link_list_hdr* hdr);
