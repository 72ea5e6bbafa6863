/*
 * Links nodes between a head and a tail node that are part of the list itself, so inserting and
 * unlinking need no special case at either end. A walk stops at the node whose next, or going
 * backwards prev, is null.
 */
#include <kelvane/list.h>

void KvListInit(kv_list* list)
{
    list->head = {.next = &list->tail, .prev = nullptr};
    list->tail = {.next = nullptr, .prev = &list->head};
}

kv_list* KvListAddHead(kv_list* list, kv_node* node)
{
    KvListInsertAfter(list, &list->head, node);
    return list;
}

kv_list* KvListAddTail(kv_list* list, kv_node* node)
{
    KvListInsertAfter(list, list->tail.prev, node);
    return list;
}

kv_node* KvListRemoveHead(kv_list* list)
{
    return list->head.next == &list->tail ? nullptr : KvListRemove(list->head.next);
}

kv_node* KvListRemoveTail(kv_list* list)
{
    return list->tail.prev == &list->head ? nullptr : KvListRemove(list->tail.prev);
}

void KvListInsertAfter(kv_list* /*list*/, kv_node* here, kv_node* node)
{
    *node = {.next = here->next, .prev = here};
    here->next->prev = node;
    here->next = node;
}

// The node must be in a list. It keeps its old links, so it must not be removed twice.
kv_node* KvListRemove(kv_node* node)
{
    node->next->prev = node->prev;
    node->prev->next = node->next;
    return node;
}
