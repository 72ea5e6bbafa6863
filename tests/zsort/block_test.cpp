/*
 * Checks on six words that the block fill and copies count in 32-bit words and work from the
 * lowest address upwards, even where source and destination overlap.
 */
#include <kelvane/block.h>

#include <gmock/gmock.h>

#include <array>

namespace {

using testing::ElementsAre;

TEST(Block, FillsAndCopiesWordsUpwards)
{
    std::array<std::uint32_t, 6> words{1, 2, 3, 4, 5, 6};
    // words[4] reads words[2] after it has become 1; a copy that allowed for overlap would leave 3
    // there.
    KvBlockCopy(&words[2], &words[0], 3);
    EXPECT_THAT(words, ElementsAre(1, 2, 1, 2, 1, 6));
    KvBlockFill(&words[1], 0xA1B2C3D4, 2);
    EXPECT_THAT(words, ElementsAre(1, 0xA1B2C3D4, 0xA1B2C3D4, 2, 1, 6));
    // The offset is in bytes, so 4 reaches words[1].
    KvBlockCopyFar(4, reinterpret_cast<std::uint8_t*>(words.data()), &words[5], 1);
    EXPECT_THAT(words, ElementsAre(1, 6, 0xA1B2C3D4, 2, 1, 6));
}

} // namespace
