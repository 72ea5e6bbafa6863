// Command-line files: an argument "@name" stands for the words of that file.
#pragma once

#include <string>
#include <vector>

namespace kv::meshlook {

/// The arguments with every command-line file replaced by its words, which may name further files.
///
/// Spaces and line ends part the words, and a word that starts with '#' comments out the rest of its line.
/// An empty line ends the file. A line of over 79 characters is read as several.
std::vector<std::string> ResponseFileExpand(const std::vector<std::string>& arguments);

} // namespace kv::meshlook
