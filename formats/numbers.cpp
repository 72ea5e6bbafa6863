/*
 * Reads integers and reals from the front of a text. An integer loses its sign, then its base
 * prefix, then its digits, each step moving the view past what it used, so `TakeInteger` leaves
 * its caller at the next character, such as the comma in a colour. Magnitudes saturate in 32 bits
 * and the sign is applied in 64, so no negative value wraps.
 */
#include "formats/numbers.h"

#include <charconv>
#include <limits>

namespace kv {
namespace {

/// Takes a sign, if there is one, and tells whether it was a minus.
bool TakeSign(std::string_view& text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

bool TakeHexadecimalPrefix(std::string_view& text)
{
    const bool found = text.starts_with("0x") || text.starts_with("0X");
    if (found)
        text.remove_prefix(2);
    return found;
}

std::uint32_t TakeDigits(std::string_view& text, int base)
{
    std::uint32_t value = 0;
    // On overflow `std::from_chars` leaves `value` alone but still passes all the digits, so the
    // whole number is consumed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    text.remove_prefix(end - text.data());
    return error == std::errc::result_out_of_range ? std::numeric_limits<std::uint32_t>::max() : value;
}

/// Of a number that no double can hold, whether it is too large rather than too small.
bool IsHuge(std::string_view number)
{
    // Adds the exponent to the place of the first significant digit: 12e400 gives 2 - 0 + 400,
    // which is huge, and 0.001e-400 gives 1 - 4 - 400, which is not.
    const std::string_view digits = number.substr(0, number.find_first_of("eE"));
    const std::int64_t point = std::min(digits.find('.'), digits.size());
    const std::int64_t first_significant = digits.find_first_not_of("0.");

    std::string_view exponent = number.substr(std::min(digits.size() + 1, number.size()));
    const std::int64_t sign = TakeSign(exponent) ? -1 : 1;
    return point - first_significant + sign * TakeDigits(exponent, 10) > 0;
}

} // namespace

std::int64_t TakeInteger(std::string_view& text)
{
    const std::int64_t sign = TakeSign(text) ? -1 : 1;
    if (TakeHexadecimalPrefix(text))
        return sign * TakeDigits(text, 16);
    // The leading 0 is left in place as an octal digit, so a lone "0" is still a number.
    return sign * TakeDigits(text, text.starts_with('0') ? 8 : 10);
}

std::uint32_t ParseHexadecimal(std::string_view text)
{
    TakeHexadecimalPrefix(text);
    return TakeDigits(text, 16);
}

double ParseReal(std::string_view text)
{
    const bool negative = TakeSign(text);
    // `std::from_chars` accepts a minus of its own, which would let a second sign through.
    if (text.starts_with('-'))
        return 0;

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Too large and too small give the same error.
    if (error == std::errc::result_out_of_range)
        value = IsHuge({text.data(), end}) ? std::numeric_limits<double>::infinity() : 0;
    return negative ? -value : value;
}

} // namespace kv
