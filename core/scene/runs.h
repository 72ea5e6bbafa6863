// Runs of neighbouring elements that have something in common.
#pragma once

#include <cstddef>
#include <span>

namespace kv {

/// Calls `visit` with each longest run of elements for which `key` gives equal values.
template <typename Element>
void ForEachRun(std::span<Element> elements, auto key, auto visit)
{
    for (std::size_t first = 0, end = 0; first < elements.size(); first = end) {
        while (end < elements.size() && key(elements[end]) == key(elements[first]))
            ++end;
        visit(elements.subspan(first, end - first));
    }
}

template <typename Element>
std::size_t CountRuns(std::span<Element> elements, auto key)
{
    std::size_t count = 0;
    ForEachRun(elements, key, [&](std::span<Element>) { ++count; });
    return count;
}

} // namespace kv
