// Files for tests.
#pragma once

#include <string>
#include <string_view>

namespace kv::test {

/// The bytes of a file, or none when it does not open.
std::string ReadFile(const std::string& path);

/// A new directory that is removed, with all that it holds, when the scope ends.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& Path() const { return path_; }
    std::string Path(std::string_view name) const { return path_ + "/" + std::string(name); }

    /// Writes a file and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const { return ReadFile(Path(name)); }

private:
    std::string path_;
};

} // namespace kv::test
