#pragma once
// LLIST is a doubly linked list of pointer payloads with a walking cursor; it owns its
// payloads only when it has a free callback. PTRLLIST is the pointer list the program keeps
// in globals: destroying it empties it first, payloads through the callback.
#include <cstdint>

using LLIST_FREE_CALLBACK = void (*)(void* data);

struct LLIST_NODE {
    void* data = nullptr;
    LLIST_NODE* previous = nullptr;
    LLIST_NODE* next = nullptr;
};

class LLIST {
public:
    int32_t count = 0;
    LLIST_NODE* head = nullptr;
    LLIST_NODE* tail = nullptr;
    // The node next() returns; null when the walk is past the last node.
    LLIST_NODE* cursor = nullptr;
    LLIST_FREE_CALLBACK free_callback = nullptr;

    explicit LLIST(LLIST_FREE_CALLBACK free_callback = nullptr) : free_callback(free_callback) {}
    LLIST(const LLIST&) = delete;
    LLIST& operator=(const LLIST&) = delete;
    virtual ~LLIST();

    // Runs the free callback on one payload; nothing when there is none.
    virtual void free_data(void* data);

    // Inserts before the cursor, or appends when the cursor is past the last node; false when
    // memory runs out.
    bool insert(void* data);
    // Puts the cursor on the first node.
    void reset() { cursor = head; }
    // The payload under the cursor, moving the cursor on; null past the last node.
    void* next();
    // Unlinks the first node holding `data` and frees the payload through the callback;
    // false when no node holds it. A cursor on that node moves to the following one.
    bool remove(void* data);
    bool contains(const void* data) const;
    int32_t get_count() const { return count; }
    // Frees every node, payloads through the callback; count, head, tail and cursor null.
    void clear();
};

class PTRLLIST : public LLIST {
public:
    explicit PTRLLIST(LLIST_FREE_CALLBACK free_callback = nullptr) : LLIST(free_callback) {}
    // Empties the list while it is still a PTRLLIST, then the plain list's destructor runs.
    ~PTRLLIST() override;
};
