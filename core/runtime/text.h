// Names are compared without case, whatever the locale: only a to z are folded.
#pragma once

#include <algorithm>
#include <string_view>

namespace kv {

constexpr char UpperCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool EqualWithoutCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, UpperCase, UpperCase);
}

} // namespace kv
