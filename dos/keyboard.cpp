// The keyboard intercept, which the BIOS calls with every scan code byte, and the table that it keeps.
#include "dos/event_queue.h"
#include "dos/real_mode.h"
#include "pc/interrupts.h"
#include "pc/keys.h"
#include "pc/services.h"

#include <kelvane/diagnostics.h>
#include <kelvane/dos_keyboard.h>

#include <utility>

namespace {

/// Offsets in the intercept's block.
enum : std::uint32_t {
    previous_vector = 0x0006, ///< Far pointer.
    queue_pointer = 0x00FC,   ///< Far pointer.
    pass_through = 0x0100,    ///< Word.
    key_table = 0x0102,       ///< A byte of `KV_KEY_*` bits for each key index.
    prefix = 0x0202,          ///< Byte: the extended bit, just after an E0h.
    image_size = 586,
};

constexpr std::uint8_t qualifier_bits = KV_KEY_SHIFT | KV_KEY_CTRL | KV_KEY_ALT;

/// Present while the intercept is installed.
std::optional<kv_real_block> intercept;
pc::FarAddress replaced_vector{};

std::uint8_t Qualifiers(pc::Bytes table)
{
    const auto either = [table](std::uint8_t left, std::uint8_t right) {
        return ((table[left] | table[right]) & KV_KEY_DOWN) != 0;
    };
    return (either(pc::left_shift, pc::right_shift) ? KV_KEY_SHIFT : 0) |
           (either(pc::left_ctrl, pc::right_ctrl) ? KV_KEY_CTRL : 0) |
           (either(pc::left_alt, pc::right_alt) ? KV_KEY_ALT : 0);
}

void RecordKey(pc::Bytes image, std::uint8_t byte)
{
    const pc::Bytes table = image.subspan(key_table);
    const std::uint8_t key = pc::ScanCode(byte) | std::exchange(image[prefix], 0);
    const std::uint32_t qualifiers = Qualifiers(table);
    const bool down = (byte & pc::release_bit) == 0;

    std::uint8_t& state = table[key];
    if (down)
        state = KV_KEY_DOWN | KV_KEY_SEEN | ((state & KV_KEY_DOWN) ? 0 : KV_KEY_PRESSED) | qualifiers;
    else
        state &= ~KV_KEY_DOWN;

    const std::uint32_t type = down ? KV_EVENT_KEY_DOWN : KV_EVENT_KEY_UP;
    kv::AppendEvent(pc::LoadFar(image, queue_pointer), {type | qualifiers << 16, key, 0});
}

/// Interrupt 15h, in real mode.
void Intercept(pc::Registers& registers)
{
    const pc::Bytes image = pc::SegmentBytes(registers.cs);
    if (pc::HighByte(registers.eax) != pc::keyboard_intercept)
        return pc::CallReal(pc::LoadFar(image, previous_vector), registers);

    const std::uint8_t byte = pc::LowByte(registers.eax);
    if (byte == pc::extended_prefix)
        image[prefix] = pc::extended_bit;
    else
        RecordKey(image, byte);

    // The BIOS always sees the modifiers, to keep its own shift state. The prefix is dropped with the other
    // keys, or the BIOS would put it before the wrong one.
    if (pc::Load<std::uint16_t>(image, pass_through) == 0 && !pc::IsModifier(pc::ScanCode(byte)))
        registers.SetFlag(pc::carry_flag, false);
}

} // namespace

void KvKeyboardBegin()
{
    KvKeyboardEnd();
    intercept = kv::LoadProducer({Intercept, image_size, queue_pointer});
    if (!intercept) {
        KvFailure("Could not allocate real mode buffer (K)\n");
        return;
    }
    kv::RealVectorGet(pc::system_interrupt, &replaced_vector.segment, &replaced_vector.offset);
    kv::FarPokeAddress(previous_vector, intercept->selector, replaced_vector);
    kv::RealVectorSet(pc::system_interrupt, intercept->segment, 0);
}

void KvKeyboardEnd()
{
    if (!intercept)
        return;
    kv::RealVectorSet(pc::system_interrupt, replaced_vector.segment, replaced_vector.offset);
    kv::RealBlockFree(&*intercept);
    intercept.reset();
}

void KvKeyboardPassThroughSet(std::int32_t flag)
{
    if (intercept)
        kv::FarPokeWord(pass_through, intercept->selector, pc::Word(flag) != 0 ? 1 : 0);
}

std::int32_t KvKeyTest(std::uint8_t key, std::uint8_t qualifiers, std::uint32_t flags)
{
    if (!intercept)
        return 0;
    const pc::InterruptMask mask;
    const std::uint8_t state = KvKeyState(key);
    kv::FarPokeByte(key_table + key, intercept->selector, state & ~flags);

    const std::uint32_t examined = KV_KEY_DOWN | flags | (qualifiers != 0 ? qualifier_bits : 0);
    return (state & examined) == (KV_KEY_DOWN | flags | qualifiers) ? 1 : 0;
}

std::uint8_t KvKeyState(std::uint8_t key)
{
    if (!intercept)
        return 0;
    const pc::InterruptMask mask;
    return kv::FarPeekByte(key_table + key, intercept->selector);
}
