#include "core/linked_list.h"

#include <cstdlib>

namespace {

void Unlink(link_list_hdr* hdr, link_list_node* node) {
    if (node->prev)
        node->prev->next = node->next;
    else
        hdr->first = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        hdr->last = node->prev;
}

// Links node after "after" (null: at the front).
void LinkAfter(link_list_hdr* hdr, link_list_node* after, link_list_node* node) {
    node->prev = after;
    node->next = after ? after->next : hdr->first;
    if (node->next)
        node->next->prev = node;
    else
        hdr->last = node;
    if (after)
        after->next = node;
    else
        hdr->first = node;
}

link_list_node* NodeAt(const link_list_hdr* hdr, int position) {
    switch (position) {
        case LL_FIRST:
            return hdr->first;
        case LL_LAST:
            return hdr->last;
        case LL_CURRENT:
            return hdr->current;
        default:
            return nullptr;
    }
}

bool FreesData(int datatype) {
    switch (datatype) {
        case 50:
        case 51:
        case 62:
        case 63:
        case 81:
        case 82:
            return true;
        default:
            return false;
    }
}

// Frees the data of every node while the current type is a point type; false
// when the type is one the purge does not free.
bool FreePointData(link_list_hdr* hdr) {
    if (hdr->count == 0)
        return true;
    if (!FreesData(hdr->current->datatype))
        return false;
    while (hdr->count > 0) {
        void* data = ll_delete_list_item(hdr, LL_FIRST, LL_FIRST);
        if (!data)
            break;
        std::free(data);
    }
    return true;
}

}  // namespace

link_list_hdr* ll_create_list() {
    return static_cast<link_list_hdr*>(std::calloc(1, sizeof(link_list_hdr)));
}

link_list_hdr** ll_create_list_pntrarray(int n) {
    if (n < 0)
        return nullptr;
    return static_cast<link_list_hdr**>(std::calloc(static_cast<size_t>(n) + 1, sizeof(link_list_hdr*)));
}

link_list_hdr* ll_create_list_array(int n) {
    if (n < 0)
        return nullptr;
    return static_cast<link_list_hdr*>(std::calloc(static_cast<size_t>(n) + 1, sizeof(link_list_hdr)));
}

void ll_init_list_hdr(link_list_hdr* hdr) {
    if (hdr)
        *hdr = link_list_hdr{};
}

int ll_add_list_item(link_list_hdr* hdr, int position, void* data, int datatype) {
    if (!hdr)
        return 0;
    auto* node = static_cast<link_list_node*>(std::malloc(sizeof(link_list_node)));
    if (!node)
        return 0;
    node->data = data;
    node->datatype = datatype;
    if (hdr->count == 0) {
        node->prev = node->next = nullptr;
        hdr->first = hdr->last = node;
    } else {
        switch (position) {
            case LL_FIRST:
                LinkAfter(hdr, nullptr, node);
                break;
            case LL_NEXT:
                LinkAfter(hdr, hdr->current, node);
                break;
            case LL_PREVIOUS:
                LinkAfter(hdr, hdr->current->prev, node);
                break;
            default:
                LinkAfter(hdr, hdr->last, node);
                break;
        }
    }
    hdr->current = node;
    ++hdr->count;
    return 1;
}

void* ll_delete_list_item(link_list_hdr* hdr, int which, int newCurrent) {
    if (!hdr || hdr->count == 0)
        return nullptr;
    link_list_node* node = nullptr;
    switch (which) {
        case LL_FIRST:
            node = hdr->first;
            break;
        case LL_LAST:
            node = hdr->last;
            break;
        case LL_NEXT:
            node = hdr->current ? hdr->current->next : nullptr;
            break;
        case LL_PREVIOUS:
            node = hdr->current ? hdr->current->prev : nullptr;
            break;
        default:
            node = hdr->current;
            break;
    }
    if (!node)
        return nullptr;

    const bool wasCurrent = node == hdr->current;
    link_list_node* after = node->next;
    link_list_node* before = node->prev;
    Unlink(hdr, node);
    switch (newCurrent) {
        case LL_FIRST:
            hdr->current = hdr->first;
            break;
        case LL_LAST:
            hdr->current = hdr->last;
            break;
        case LL_NEXT: {
            link_list_node* next = wasCurrent ? after : hdr->current->next;
            hdr->current = next ? next : hdr->first;
            break;
        }
        case LL_PREVIOUS: {
            link_list_node* previous = wasCurrent ? before : hdr->current->prev;
            hdr->current = previous ? previous : hdr->last;
            break;
        }
        default:
            // Kept; only sound when another node was removed. A removed
            // current node leaves the nearest neighbour rather than a dangling
            // position.
            if (wasCurrent)
                hdr->current = after ? after : before;
            break;
    }
    void* data = node->data;
    std::free(node);
    if (--hdr->count == 0)
        hdr->first = hdr->last = hdr->current = nullptr;
    return data;
}

int ll_set_list_currpntr(link_list_hdr* hdr, int position) {
    if (!hdr || hdr->count == 0)
        return LL_LAST;
    switch (position) {
        case LL_FIRST:
            hdr->current = hdr->first;
            return LL_FIRST;
        case LL_LAST:
            hdr->current = hdr->last;
            return LL_LAST;
        case LL_NEXT:
            if (hdr->current->next) {
                hdr->current = hdr->current->next;
                return LL_NEXT;
            }
            hdr->current = hdr->first;
            return LL_FIRST;
        case LL_PREVIOUS:
            if (hdr->current->prev) {
                hdr->current = hdr->current->prev;
                return LL_PREVIOUS;
            }
            hdr->current = hdr->last;
            return LL_LAST;
        default:
            return position;
    }
}

int ll_search_list(link_list_hdr* hdr, int start, int end, int direction, ll_compare_func compare,
                   void* user) {
    if (direction != LL_NEXT && direction != LL_PREVIOUS)
        return LL_BAD_DIRECTION;
    if (start != LL_FIRST && start != LL_LAST && start != LL_CURRENT)
        return LL_BAD_START;
    if (end != LL_FIRST && end != LL_LAST && end != LL_CURRENT)
        return LL_BAD_END;
    if (!hdr || hdr->count == 0)
        return LL_EMPTY;
    if (!compare)
        return LL_NO_COMPARE;
    link_list_node* endNode = NodeAt(hdr, end);
    for (link_list_node* node = NodeAt(hdr, start); node;
         node = direction == LL_NEXT ? node->next : node->prev) {
        if (compare(node->data, user) == 1) {
            hdr->current = node;
            return LL_FOUND;
        }
        if (node == endNode)
            break;
    }
    return LL_NOT_FOUND;
}

void ll_rearrange_list(link_list_hdr* hdr, int reverse) {
    if (!hdr || hdr->count == 0)
        return;
    link_list_node* head = hdr->current;
    if (head != hdr->first) {
        // Close the ring and open it in front of the current node.
        hdr->last->next = hdr->first;
        hdr->first->prev = hdr->last;
        hdr->last = head->prev;
        hdr->last->next = nullptr;
        head->prev = nullptr;
        hdr->first = head;
    }
    if (reverse == 1) {
        for (link_list_node* node = hdr->first; node;) {
            link_list_node* next = node->next;
            node->next = node->prev;
            node->prev = next;
            node = next;
        }
        link_list_node* oldFirst = hdr->first;
        hdr->first = hdr->last;
        hdr->last = oldFirst;
        hdr->current = hdr->first;
    }
}

int ll_push_list(link_list_hdr* hdr, void* data, int datatype) {
    return ll_add_list_item(hdr, LL_FIRST, data, datatype);
}

void* ll_pop_list(link_list_hdr* hdr) {
    return ll_delete_list_item(hdr, LL_FIRST, LL_FIRST);
}

int ll_get_list_array(link_list_hdr* hdr, void** array) {
    if (!hdr || hdr->count == 0)
        return 0;
    int n = 0;
    for (link_list_node* node = hdr->first; node; node = node->next)
        array[n++] = node->data;
    hdr->current = hdr->first;
    return n;
}

void* ll_get_list_data(link_list_hdr* hdr) {
    return hdr && hdr->current ? hdr->current->data : nullptr;
}

int ll_get_datatype(link_list_hdr* hdr) {
    return hdr && hdr->current ? hdr->current->datatype : 0;
}

int ll_get_list_count(link_list_hdr* hdr) {
    return hdr ? hdr->count : 0;
}

int ll_purge_list(link_list_hdr* hdr) {
    if (!hdr)
        return LL_DONE;
    if (hdr->count != 0)
        return LL_NOT_EMPTY;
    std::free(hdr);
    return LL_DONE;
}

void ll_purge_list_pntrarray(link_list_hdr** array) {
    std::free(array);
}

void ll_purge_list_array(link_list_hdr* array) {
    std::free(array);
}

int tg_purge_polygon(link_list_hdr* hdr) {
    if (!hdr)
        return LL_DONE;
    if (!FreePointData(hdr))
        return LL_PURGE_FAILED;
    return ll_purge_list(hdr) == LL_DONE ? LL_DONE : LL_PURGE_FAILED;
}

int tg_clear_polygon(link_list_hdr* hdr) {
    if (!hdr || hdr->count == 0)
        return 0;
    if (!FreePointData(hdr))
        return 1;
    // Nodes left behind a null record are released, not leaked.
    while (hdr->count > 0)
        ll_delete_list_item(hdr, LL_FIRST, LL_FIRST);
    ll_init_list_hdr(hdr);
    return 0;
}
