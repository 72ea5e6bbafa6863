// Pixelmaps on other devices than memory.
#include "core/pixelmap/memory_operations.h"
#include "tests/core/pixelmap/pixelmap_test.h"

#include <utility>

namespace kv::test {
namespace {

using Context = PixelmapTest;

constexpr kv_device device_a = {"A"};
constexpr kv_device device_b = {"B"};

// The log shared by the recording callbacks. Each check empties it with `std::exchange`, so that
// the next one sees only its own calls.
std::string calls;

// The argument types are deduced from the callback pointer it is assigned to, so one body fits
// callbacks with different parameters.
template <char Operation, typename... Arguments>
void Record(const kv_pixelmap_context* context, Arguments...)
{
    calls += context->identifier;
    calls += Operation;
}

/// Records each copy as its name, then '=' within the device, '<' to it or '>' from it.
constexpr kv_pixelmap_context RecordingContext(const char* name, const kv_device* device)
{
    kv_pixelmap_context context = LinearContext(name, device);
    context.copy = Record<'='>;
    context.copy_to = Record<'<'>;
    context.copy_from = Record<'>'>;
    context.rectangle_copy = Record<'='>;
    context.rectangle_copy_to = Record<'<'>;
    context.rectangle_copy_from = Record<'>'>;
    return context;
}

// Keeps only the address of the context, which therefore has to outlive the pixelmap. Lines are 16
// bytes apart but 12 pixels wide, leaving 4 bytes that drawing must not touch.
kv_pixelmap Screen(const kv_pixelmap_context& context)
{
    return {.row_bytes = 16, .type = KV_PMT_INDEX_8, .width = 12, .height = 8, .context = &context};
}

TEST_F(Context, ACopyGoesToTheContextThatReachesBothSides)
{
    constexpr kv_pixelmap_context contexts[] = {
        RecordingContext("a", &device_a), RecordingContext("A", &device_a), RecordingContext("b", &device_b)};
    kv_pixelmap a = Screen(contexts[0]), also_a = Screen(contexts[1]), b = Screen(contexts[2]);
    kv_pixelmap* memory = Canvas(12, 8);
    // Two contexts on one device copy within it, and the destination's context does the work.
    // Between memory and a device, the device's context is called on whichever side it stands. Two
    // different devices have no context that reaches both, so nothing is called.
    const struct {
        kv_pixelmap *destination, *source;
        std::string call;
    } cases[] = {{&a, &also_a, "a="}, {&a, memory, "a<"}, {memory, &b, "b>"}, {&a, &b, ""}};
    for (const auto& [destination, source, call] : cases) {
        KvPixelmapCopy(destination, source);
        KvPixelmapRectangleCopy(destination, 0, 0, source, 0, 0, 1, 1);
        KvPixelmapRectangleCopy(destination, 0, 0, source, -1, 0, 1, 1); // Clipped to nothing.
        // The whole copy and the first rectangle record one call each. The clipped rectangle must
        // not reach the context at all.
        EXPECT_EQ(std::exchange(calls, ""), call + call);
    }

    KvPixelmapDoubleBuffer(&b, memory);
    EXPECT_EQ(std::exchange(calls, ""), "b<");
}

TEST_F(Context, ALinearScreenWithGenericOperationsDrawsAsMemoryDoes)
{
    kv_pixelmap* video_memory = Canvas(16, 9);
    kv_pixelmap_context context = LinearContext("Linear", &device_a);
    // For a linear context, `pixels` is an offset from this address. Offset 16 plus 8 lines of 16
    // bytes ends at 144, exactly the 16 by 9 bytes of the canvas.
    context.selector = FirstByte(video_memory);
    context.line = GenLineByPixels;
    context.dirty_rectangle_copy = GenDirtyRectangleCopy;
    context.dirty_rectangle_fill = GenDirtyRectangleFill;
    kv_pixelmap screen = Screen(context);
    screen.pixels = reinterpret_cast<void*>(16); // The second line of video memory.

    const kv_pixelmap* sprite = Noise(KV_PMT_INDEX_8, 5, 5);
    kv_pixelmap* memory = KvPixelmapMatch(&screen, KV_PMMATCH_OFFSCREEN);
    // The same calls go to both targets, several of them reaching over an edge, so clipping is
    // compared as well.
    for (kv_pixelmap* target : {&screen, memory}) {
        KvPixelmapFill(target, ' ');
        KvPixelmapDirtyRectangleFill(target, 6, 2, 9, 3, 'f');
        KvPixelmapDirtyRectangleCopy(target, sprite, 1, 2, 9, 9);
        KvPixelmapLine(target, 1, 9, 7, -2, 'l');
        KvPixelmapRectangle(target, 8, 5, 9, 3, 'r');
    }
    EXPECT_EQ(RowsOf(KvPixelmapClone(&screen)), RowsOf(memory));
    // The line before the screen and the 4 bytes after its first line must still hold the dots of
    // the fresh canvas.
    EXPECT_EQ(RowsOf(video_memory)[0], "................");
    EXPECT_EQ(RowsOf(video_memory)[1], RowsOf(memory)[0] + "....");
}

TEST_F(Context, MemoryOperationsDoNotReadABankedScreen)
{
    // Only 16 bytes exist behind a screen of 8 lines. Reading it as linear memory would bring 'b'
    // into the canvas or run past the end.
    Bytes bank(16, 'b');
    kv_pixelmap_context context = RecordingContext("Banked", &device_a);
    context.selector = bank.data();
    kv_pixelmap screen = Screen(context);
    screen.flags = KV_PMF_BANKED;

    kv_pixelmap* memory = Canvas(12, 8);
    KvPixelmapDirtyRectangleCopy(memory, &screen, 0, 0, 12, 8);
    KvPixelmapDoubleBuffer(memory, &screen);
    EXPECT_EQ(RowsOf(memory), RowsOf(Canvas(12, 8)));
}

} // namespace
} // namespace kv::test
