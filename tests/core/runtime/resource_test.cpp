/*
 * Checks resource ownership, the allocator beneath it and the shared scratch block. A resource may
 * have a parent, and freeing the parent frees what hangs below it, which the Resources tests
 * follow through a class hook that logs a letter and a size. The Memory tests swap in an awkward
 * allocator, ask for sizes that overflow and read the reported failures.
 */
#include "tests/support/library_test.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

/// Resources that hold a letter, of a class whose hook records them as they are freed.
class Resources : public LibraryTest {
protected:
    // The hook is found through the registered class, so this must come before the first free;
    // once the class is removed, a block is freed without it.
    Resources() { KvResClassAdd(&lettered); }

    void* Make(void* parent, char letter, std::size_t size = 1) const
    {
        return std::memset(KvResourceAllocate(parent, size, lettered.res_class), letter, 1);
    }

    static void RecordFree(void* block, std::uint8_t, std::uint32_t units)
    {
        freed.emplace_back(*static_cast<char*>(block), units);
    }

    // Static because the hook gets no user pointer, so entries outlive a test and have to be
    // cleared before use.
    static inline std::vector<std::pair<char, std::uint32_t>> freed;
    kv_resource_class lettered{"LETTERED", 200, RecordFree};
};

TEST_F(Resources, AreFreedChildrenFirstAndNewestFirst)
{
    freed.clear();
    void* root = Make(nullptr, 'r', 16);
    void* a = Make(root, 'a', 8);
    void* b = Make(root, 'b', 9);
    void* c = Make(root, 'c');
    void* detached = KvResourceDetach(Make(root, 'd'));
    KvResourceReparent(b, Make(a, 'e', 100));
    // Sizes round up to eights: 9 counts as 16 and 100 as 104. The detached block is left out.
    EXPECT_EQ(KvResourceTotalSize(root), 16 + 8 + 16 + 8 + 104);

    KvResourceFree(c);
    KvResourceFree(root);
    // Units are eights plus three for each block, so e has 104 / 8 + 3 = 16. It was moved under b,
    // so it goes before b.
    EXPECT_THAT(freed, ElementsAre(Pair('c', 4), Pair('e', 16), Pair('b', 5), Pair('a', 4), Pair('r', 5)));

    freed.clear();
    EXPECT_TRUE(KvResourceIsValid(detached));
    KvResClassRemove(&lettered);
    KvResourceFree(detached);
    EXPECT_TRUE(freed.empty());
}

TEST_F(Resources, ChildrenAreVisitedUntilOneAnswers)
{
    void* root = Make(nullptr, 'r');
    for (const char letter : {'a', 'b', 'c'})
        Make(root, letter);

    std::string visited;
    const auto visit = [](void* child, void* letters) {
        return (*static_cast<std::string*>(letters) += *static_cast<char*>(child)).size() == 2 ? 5 : 0;
    };
    EXPECT_EQ(KvResourceForEachChild(root, visit, &visited), 5);
    EXPECT_EQ(visited, "cb");
    KvResourceFree(root);
}

using Memory = LibraryTest;

TEST_F(Memory, ResourcesAreAlignedAndZeroWhateverTheAllocatorGives)
{
    static constexpr kv_allocator crooked{
        .allocate = [](std::uint32_t size, std::uint8_t) -> void* {
            return static_cast<char*>(std::memset(std::malloc(size + 4), 0xAA, size + 4)) + 4;
        },
        .free = [](void* block) { std::free(static_cast<char*>(block) - 4); },
    };
    const kv_allocator* counting = KvAllocatorSet(&crooked);
    auto* block = static_cast<char*>(KvResourceAllocate(nullptr, 24, KV_RES_MODEL));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0);
    EXPECT_EQ(std::string(block, 24), std::string(24, '\0'));
    EXPECT_EQ(KvResourceClassOf(block), KV_RES_MODEL);
    // Must come before the allocator is put back, since crooked's own free takes off the 4 bytes
    // that its allocate added.
    KvResourceFree(block);
    KvAllocatorSet(counting);
}

TEST_F(Memory, SizesDoNotWrap)
{
    EXPECT_EQ(KvResourceAllocate(nullptr, UINT32_MAX - 8, KV_RES_PIXELS), nullptr);
    EXPECT_EQ(KvResourceAllocate(nullptr, SIZE_MAX, KV_RES_PIXELS), nullptr);
    EXPECT_EQ(KvMemCalloc(0x10001, 0x10000, KV_RES_PIXELS), nullptr);
    // The product is 2 to the power 64 plus 2, which would wrap to 2 in 64 bits; the one above
    // would become 0x10000 in 32 bits.
    EXPECT_EQ(KvMemCalloc(SIZE_MAX / 2 + 2, 2, KV_RES_PIXELS), nullptr);
    EXPECT_THAT(TakeReports(),
                testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("failed with size"))));
}

TEST_F(Memory, TheScratchBlockOnlyGrowsAndHasOneUser)
{
    void* block = KvScratchAcquire(100);
    EXPECT_EQ(KvScratchAcquire(1), nullptr);
    KvScratchDiscard();
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: Scratchpad not available",
                                           "Failure: Scratchpad cannot be flushed while in use"));
    KvScratchRelease(block);

    EXPECT_EQ(KvScratchAcquire(50), block);
    KvScratchRelease(block);
    EXPECT_EQ(KvScratchSize(), 100);
    KvScratchRelease(KvScratchAcquire(200));
    EXPECT_EQ(KvScratchSize(), 200);
    KvScratchDiscard();
    EXPECT_EQ(KvScratchSize(), 0);
}

} // namespace
} // namespace kv::test
