// Intrusive lists: the links live in the linked records, so linking never allocates and owns nothing.
#pragma once

/// The links of a record in a `kv_list`.
struct kv_node {
    kv_node* next;
    kv_node* prev;
};

/// A doubly linked list between two sentinels. A walk starts at `head.next` and stops at the node whose
/// `next` is null, or starts at `tail.prev` and stops at the node whose `prev` is null. Nodes point into
/// the record, so it must not be copied or moved.
struct kv_list {
    kv_node head;
    kv_node tail;
};

/// Makes a list empty.
void KvListInit(kv_list* list);

/// Make `node` the first or the last, and return the list.
kv_list* KvListAddHead(kv_list* list, kv_node* node);
kv_list* KvListAddTail(kv_list* list, kv_node* node);

/// Unlink and return the first or the last node, or null when the list is empty.
kv_node* KvListRemoveHead(kv_list* list);
kv_node* KvListRemoveTail(kv_list* list);

/// Links `node` directly after `here`, a node of the list.
void KvListInsertAfter(kv_list* list, kv_node* here, kv_node* node);

/// Unlinks a node from whichever list holds it, and returns it.
kv_node* KvListRemove(kv_node* node);

/// A node of a chain: a singly linked list that a node can leave without knowing its head. The chain
/// operations take any record with these two members, such as `kv_actor`.
struct kv_chain_node {
    kv_chain_node* next;
    kv_chain_node** prev; ///< The link that points at this node; null while it is in no chain.
};

/// The head of a chain: its first node, or null.
using kv_chain = kv_chain_node*;

/// Makes a chain empty.
template <typename Node>
void KvChainInit(Node** chain)
{
    *chain = nullptr;
}

/// Links `node` directly behind `link`, which is a chain's head or a node's `next`. Returns `link`.
template <typename Node>
Node** KvChainAddHead(Node** link, Node* node)
{
    node->next = *link;
    node->prev = link;
    if (node->next)
        node->next->prev = &node->next;
    *link = node;
    return link;
}

/// Links `node` directly after `here`, a node of the chain.
template <typename Node>
void KvChainInsertAfter(Node** /*chain*/, Node* here, Node* node)
{
    KvChainAddHead(&here->next, node);
}

/// Unlinks a node from the chain that holds it, if any, and returns it.
template <typename Node>
Node* KvChainRemove(Node* node)
{
    if (node->prev)
        *node->prev = node->next;
    if (node->next)
        node->next->prev = node->prev;
    node->next = nullptr;
    node->prev = nullptr;
    return node;
}

/// Unlinks and returns the first node, or null when the chain is empty.
template <typename Node>
Node* KvChainRemoveHead(Node** chain)
{
    return *chain ? KvChainRemove(*chain) : nullptr;
}
