// Cutting text into words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv::meshlook {

/// The runs of `text` between any of the `separators`. None is empty.
inline std::vector<std::string> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

} // namespace kv::meshlook
