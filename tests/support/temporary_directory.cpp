/*
 * Makes a uniquely named directory under the system's temporary folder, reads and writes files
 * byte for byte, and removes the directory at the end.
 */
#include "tests/support/temporary_directory.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kv::test {

std::string ReadFile(const std::string& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

TemporaryDirectory::TemporaryDirectory() : path_(std::filesystem::temp_directory_path() / "kelvane-XXXXXX")
{
    // Replaces the X's in place, so path_ holds the real name only after this call.
    if (!mkdtemp(path_.data())) {
        std::perror(path_.c_str());
        std::abort();
    }
}

TemporaryDirectory::~TemporaryDirectory()
{
    // Passing an error code keeps remove_all from throwing out of the destructor when a removal
    // fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryDirectory::Write(std::string_view name, std::string_view bytes) const
{
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
}

} // namespace kv::test
