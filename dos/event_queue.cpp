/*
 * Carries input events from producers at interrupt time to the program, through a ring in one
 * block of DOS memory. `KvEventQueueBegin` makes the block, `LoadProducer` writes its real-mode
 * address into a producer's data, `AppendEvent` adds at the head and `KvEventQueueRead` takes from
 * the tail. Both sides change the ring's count, so each masks interrupts while it works. A
 * producer gets the address only as it is loaded, so the queue has to be begun first.
 */
#include "dos/event_queue.h"

#include "pc/clock.h"
#include "pc/interrupts.h"

#include <kelvane/diagnostics.h>

namespace {

/// The ring of events in its DOS block. The producers move `head`, and the program moves `tail`.
class kv_event_queue {
public:
    // The four words and the slots take 8 + 50 * 12 = 608 of these bytes.
    static constexpr std::uint32_t size = 620;

    explicit kv_event_queue(pc::Bytes bytes) : bytes_(bytes) {}

    /// For a block that has been zeroed.
    void Start() { Set(capacity, slot_count); }

    void Append(const kv_event& event)
    {
        // One slot stays unused, or a full ring would look empty.
        if (After(head) == Get(tail))
            return;
        const pc::Bytes slot = Slot(head);
        pc::Store<std::uint32_t>(slot, offsetof(kv_event, type), event.type);
        pc::Store<std::int32_t>(slot, offsetof(kv_event, value1), event.value1);
        pc::Store<std::int32_t>(slot, offsetof(kv_event, value2), event.value2);
        // The head moves only once the slot is filled, so it never passes an event that is half
        // stored.
        Set(head, After(head));
        Set(count, Get(count) + 1);
    }

    bool Take(kv_event& event)
    {
        // Equal indices mean an empty ring, and `event` is then left alone.
        if (Get(head) == Get(tail))
            return false;
        const pc::Bytes slot = Slot(tail);
        event = {
            .type = pc::Load<std::uint32_t>(slot, offsetof(kv_event, type)),
            .value1 = pc::Load<std::int32_t>(slot, offsetof(kv_event, value1)),
            .value2 = pc::Load<std::int32_t>(slot, offsetof(kv_event, value2)),
        };
        Set(tail, After(tail));
        Set(count, Get(count) - 1);
        return true;
    }

private:
    /// The offsets of four words, and of the slots.
    enum Field : std::size_t { capacity = 0, count = 2, head = 4, tail = 6, events = 8 };

    static constexpr std::uint16_t slot_count = 50;

    std::uint16_t Get(Field field) const { return pc::Load<std::uint16_t>(bytes_, field); }
    void Set(Field field, std::uint16_t value) { pc::Store<std::uint16_t>(bytes_, field, value); }
    // With a capacity of 50, index 48 gives 49, and 49 gives 0. In a zeroed block the capacity is
    // still 0, so the result is 0 and `Append` finds the ring full until `Start` has run.
    std::uint16_t After(Field index) const { return Get(index) + 1 < Get(capacity) ? Get(index) + 1 : 0; }

    pc::Bytes Slot(Field index) const
    {
        return pc::Slice(bytes_, events + Get(index) * sizeof(kv_event), sizeof(kv_event));
    }

    pc::Bytes bytes_;
};

static_assert(sizeof(kv_event) == 12);

/// Present while the queue is active.
std::optional<kv_real_block> queue_block;

kv_event_queue QueueIn(const kv_real_block& block)
{
    return kv_event_queue(pc::SelectorBytes(pc::Word(block.selector)));
}

std::optional<kv_real_block> AllocateZeroed(std::uint32_t size)
{
    kv_real_block block{};
    if (kv::RealBlockAllocate(&block, size) != 0)
        return std::nullopt;
    kv::FarFill(block.offset, block.selector, 0, size);
    return block;
}

bool TakeEvent(const kv_real_block& block, kv_event& event)
{
    // The mask covers one attempt, not the whole wait, so that producers can add events while
    // `KvEventQueueRead` idles.
    const pc::InterruptMask mask;
    return QueueIn(block).Take(event);
}

} // namespace

std::optional<kv_real_block> kv::LoadProducer(const ProducerImage& image)
{
    const std::optional<kv_real_block> block = AllocateZeroed(image.size);
    if (!block)
        return std::nullopt;
    pc::BindRealRoutine({block->segment, 0}, image.entry);
    // Without a queue the pointer keeps the zero from the fill, which `AppendEvent` takes as no
    // queue.
    if (queue_block)
        FarPokeAddress(image.queue_pointer, block->selector, {queue_block->segment, 0});
    return block;
}

void kv::AppendEvent(pc::FarAddress queue, const kv_event& event)
{
    if (queue.segment == 0)
        return;
    const pc::InterruptMask mask;
    kv_event_queue(pc::SegmentBytes(queue.segment).subspan(queue.offset)).Append(event);
}

void KvEventQueueBegin()
{
    // Producers may hold the address of a queue that is still active, so that one is emptied where it is.
    if (queue_block)
        kv::FarFill(queue_block->offset, queue_block->selector, 0, kv_event_queue::size);
    else
        queue_block = AllocateZeroed(kv_event_queue::size);

    if (queue_block)
        QueueIn(*queue_block).Start();
    else
        KvFailure("Could not allocate real mode buffer (E)\n");
}

void KvEventQueueEnd()
{
    if (queue_block)
        kv::RealBlockFree(&*queue_block);
    queue_block.reset();
}

std::int32_t KvEventQueueRead(kv_event* event, std::int32_t wait)
{
    // This comes before the loop, so a read that is asked to wait still returns at once when there
    // is no queue.
    if (!queue_block)
        return 0;
    while (!TakeEvent(*queue_block, *event)) {
        if (wait == 0)
            return 0;
        pc::Idle();
    }
    return 1;
}
