#include "core/runtime/text.h"

#include <kelvane/host.h>

#include <unistd.h>

#include <cstdlib>

void KvSortArray(void* array, std::size_t count, std::size_t size, int (*compare)(const void*, const void*))
{
    if (count > 1)
        std::qsort(array, count, size, compare);
}

const char* KvEnvLookup(const char* name)
{
    // This host can have two variables that differ only in case. The exact one wins.
    if (const char* value = std::getenv(name))
        return value;

    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view setting = *entry;
        const std::size_t equals = setting.find('=');
        if (equals != std::string_view::npos && kv::EqualWithoutCase(setting.substr(0, equals), name))
            return *entry + equals + 1;
    }
    return nullptr;
}
