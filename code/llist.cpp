#include "llist.h"

#include <new>

LLIST::~LLIST() {
    clear();
}

void LLIST::free_data(void* data) {
    if (free_callback && data) free_callback(data);
}

bool LLIST::insert(void* data) {
    LLIST_NODE* node = new (std::nothrow) LLIST_NODE;
    if (!node) return false;
    node->data = data;
    LLIST_NODE* before = cursor;
    if (!before) {
        node->previous = tail;
        if (tail)
            tail->next = node;
        else
            head = node;
        tail = node;
    } else {
        node->next = before;
        node->previous = before->previous;
        if (before->previous)
            before->previous->next = node;
        else
            head = node;
        before->previous = node;
    }
    ++count;
    return true;
}

void* LLIST::next() {
    if (!cursor) return nullptr;
    void* data = cursor->data;
    cursor = cursor->next;
    return data;
}

bool LLIST::remove(void* data) {
    LLIST_NODE* node = head;
    while (node && node->data != data)
        node = node->next;
    if (!node) return false;
    if (cursor == node) cursor = node->next;
    if (node->previous)
        node->previous->next = node->next;
    else
        head = node->next;
    if (node->next)
        node->next->previous = node->previous;
    else
        tail = node->previous;
    --count;
    delete node;
    free_data(data);
    return true;
}

bool LLIST::contains(const void* data) const {
    for (LLIST_NODE* node = head; node; node = node->next)
        if (node->data == data) return true;
    return false;
}

void LLIST::clear() {
    LLIST_NODE* node = head;
    head = tail = cursor = nullptr;
    count = 0;
    while (node) {
        LLIST_NODE* following = node->next;
        void* data = node->data;
        delete node;
        free_data(data);
        node = following;
    }
}

PTRLLIST::~PTRLLIST() {
    clear();
}
