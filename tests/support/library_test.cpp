/*
 * Starts the library before a test and ends it afterwards, with a recording handler and a counting
 * allocator in place. The reports and the heap counts are static, because the library calls back
 * plain functions. The constructor therefore resets the counts, and TakeReports empties the list
 * as it returns it.
 */
#include "tests/support/library_test.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kv::test {
namespace {

std::vector<std::string> reports;

std::int32_t Record(const char* message)
{
    reports.emplace_back(message);
    return 0;
}

} // namespace

LibraryTest::LibraryTest()
{
    static constexpr kv_diag_handler handler{"Recording", Record, Record};
    static constexpr kv_allocator allocator{"Counting", Allocate, Free, [](std::uint8_t) { return 0U; }};

    heap = {};
    KvDiagHandlerSet(&handler);
    KvAllocatorSet(&allocator);
    KvBegin();
}

LibraryTest::~LibraryTest()
{
    EXPECT_FALSE(kv_library_state.scratch_in_use);
    KvEnd();
    // Taken after KvEnd, so that what the shutdown reports counts too.
    EXPECT_THAT(TakeReports(), testing::IsEmpty());
    EXPECT_EQ(heap.live_blocks, 0);
}

std::vector<std::string> LibraryTest::TakeReports()
{
    return std::exchange(reports, {});
}

void* LibraryTest::Allocate(std::uint32_t size, std::uint8_t res_class)
{
    ++heap.allocations;
    heap.largest_request = std::max(heap.largest_request, size);
    // From 2, two requests pass, the third fails and leaves -1, so that later ones succeed again.
    if (heap.refuse_after >= 0 && heap.refuse_after-- == 0) {
        KvFailure("out of memory");
        return nullptr;
    }
    ++heap.live_blocks;
    return KvStdlibAllocate(size, res_class);
}

void LibraryTest::Free(void* block)
{
    --heap.live_blocks;
    std::free(block);
}

} // namespace kv::test
