/*
 * Links nodes that live on the stack into a doubly linked list and into a chain, then checks their
 * order by address after inserts and removals.
 */
#include <kelvane/list.h>

#include <gmock/gmock.h>

#include <vector>

namespace {

using testing::ElementsAre;

/// The nodes from head to tail, after checking that the walk back meets the same ones.
std::vector<kv_node*> Walk(kv_list& list)
{
    std::vector<kv_node*> forward;
    std::vector<kv_node*> backward;
    // Stops at the node whose next is null and leaves it out, so an empty list gives an empty
    // vector.
    for (kv_node* node = list.head.next; node->next; node = node->next)
        forward.push_back(node);
    for (kv_node* node = list.tail.prev; node->prev; node = node->prev)
        backward.insert(backward.begin(), node);
    EXPECT_EQ(forward, backward);
    return forward;
}

TEST(List, StaysLinkedBothWays)
{
    kv_list list;
    kv_node a, b, c, d;
    KvListInit(&list);
    KvListAddTail(&list, &a);
    KvListAddHead(&list, &b);
    KvListInsertAfter(&list, &b, &c);
    KvListAddTail(&list, &d);
    // Adding a, then b in front, gives b a; c goes in after b, and d at the end.
    EXPECT_THAT(Walk(list), ElementsAre(&b, &c, &a, &d));

    KvListRemove(&c);
    EXPECT_EQ(KvListRemoveHead(&list), &b);
    EXPECT_EQ(KvListRemoveTail(&list), &d);
    EXPECT_THAT(Walk(list), ElementsAre(&a));

    KvListRemove(&a);
    EXPECT_EQ(KvListRemoveHead(&list), nullptr);
    EXPECT_EQ(KvListRemoveTail(&list), nullptr);
}

TEST(Chain, ANodeLeavesWithoutItsHead)
{
    kv_chain chain;
    kv_chain_node a, b, c;
    KvChainInit(&chain);
    KvChainAddHead(&chain, &a);
    KvChainAddHead(&chain, &b);
    KvChainInsertAfter(&chain, &b, &c);

    // Needs no chain argument, because the node carries its own links.
    KvChainRemove(&c);
    EXPECT_TRUE(c.next == nullptr && c.prev == nullptr);
    EXPECT_EQ(KvChainRemoveHead(&chain), &b);
    EXPECT_EQ(KvChainRemoveHead(&chain), &a);
    EXPECT_EQ(KvChainRemoveHead(&chain), nullptr);
}

} // namespace
