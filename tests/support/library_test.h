// The fixture of tests that need the library running.
#pragma once

#include <kelvane/kelvane.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace kv::test {

/// What the counting allocator has seen.
struct Heap {
    int allocations = 0; ///< Requests so far, refused ones included.
    int live_blocks = 0;
    std::uint32_t largest_request = 0; ///< In bytes.
    int refuse_after = -1; ///< This many more requests succeed, then one fails. Negative: none fails.
};

/// Begins the library with a handler that records reports and returns, and with a counting allocator.
/// The test fails if it leaves a report untaken, the scratch block lent, or a block live after `KvEnd`.
class LibraryTest : public testing::Test {
protected:
    LibraryTest();
    ~LibraryTest() override;

    /// The reports since the last call, such as "Failure: Scratchpad not available".
    static std::vector<std::string> TakeReports();

    static inline Heap heap;

private:
    static void* Allocate(std::uint32_t size, std::uint8_t res_class);
    static void Free(void* block);
};

} // namespace kv::test
