#include "programs/game/divide_trap.h"

#include "pc/exceptions.h"
#include "pc/interrupts.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>

namespace game {
namespace {

/// Lock, the six segment overrides and operand size.
constexpr std::array<std::uint8_t, 8> legacy_prefixes = {0xF0, 0x2E, 0x36, 0x3E, 0x26, 0x64, 0x65, 0x66};
constexpr std::uint8_t rex_prefix = 0x40;

/// These opcodes divide when the two upper bits of the ModRM reg field are set.
constexpr std::uint8_t byte_opcode = 0xF6;
constexpr std::uint8_t word_opcode = 0xF7;
constexpr std::uint8_t divide_bits = 0x30;

/// The mod field of a ModRM byte.
enum { no_displacement, byte_displacement, dword_displacement, register_operand };

/// In the rm field, a SIB byte follows.
constexpr int indexed = 4;
/// In the rm or SIB base field under `no_displacement`, a 32-bit displacement stands for the base.
constexpr int no_base = 5;

bool IsPrefix(std::uint8_t byte)
{
    return (byte & 0xF0) == rex_prefix || std::ranges::count(legacy_prefixes, byte) != 0;
}

/// The address after a ModRM byte and whatever it brings with it.
const std::uint8_t* SkipOperand(const std::uint8_t* code)
{
    const int mod = *code >> 6;
    int base = *code++ & 7;
    if (mod == register_operand)
        return code;
    if (base == indexed)
        base = *code++ & 7;
    if (mod == byte_displacement)
        return code + 1;
    return mod == dword_displacement || base == no_base ? code + 4 : code;
}

std::atomic<std::uint32_t> division_count = 0;
std::optional<pc::HandlerAddress> previous_handler;

void DivTrapHandler(pc::ExceptionFrame& frame)
{
    if (const std::uint8_t* next = SkipDivision(frame.instruction)) {
        ++division_count;
        frame.instruction = next;
    } else {
        pc::PassException(*previous_handler, frame);
    }
}

std::optional<pc::HandlerAddress> GetHandler()
{
    pc::Registers registers{.eax = pc::dpmi_get_exception_handler, .ebx = pc::divide_error};
    pc::Interrupt(pc::dpmi_interrupt, registers);
    if (registers.Flag(pc::carry_flag))
        return std::nullopt;
    return pc::HandlerAddress{pc::Word(registers.ecx), registers.edx};
}

bool SetHandler(pc::HandlerAddress handler)
{
    pc::Registers registers{.eax = pc::dpmi_set_exception_handler,
                            .ebx = pc::divide_error,
                            .ecx = handler.selector,
                            .edx = handler.offset};
    pc::Interrupt(pc::dpmi_interrupt, registers);
    return !registers.Flag(pc::carry_flag);
}

} // namespace

const std::uint8_t* SkipDivision(const std::uint8_t* code)
{
    while (IsPrefix(*code))
        ++code;
    if ((code[0] != byte_opcode && code[0] != word_opcode) || (code[1] & divide_bits) != divide_bits)
        return nullptr;
    return SkipOperand(code + 1);
}

} // namespace game

std::int32_t KvDivTrapBegin()
{
    game::previous_handler = game::GetHandler();
    return game::previous_handler && game::SetHandler(pc::AddressOf(game::DivTrapHandler)) ? 0 : -1;
}

std::int32_t KvDivTrapEnd()
{
    if (!game::previous_handler || !game::SetHandler(*game::previous_handler))
        return -1;
    game::previous_handler.reset();
    return 0;
}

std::uint32_t KvDivTrapCount(std::int32_t reset)
{
    return reset != 0 ? game::division_count.exchange(0) : game::division_count.load();
}
