// Makes the sample data in the directory that is named on the command line. The build runs it.
#include "data/common/planets.h"
#include "data/demo/demo.h"
#include "data/game/game.h"
#include "data/sample/sample.h"

#include <kelvane/library.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    std::error_code error;
    if (argc == 2)
        std::filesystem::current_path(argv[1], error);
    if (argc != 2 || error) {
        std::fputs("usage: make_data <existing directory>\n", stderr);
        return EXIT_FAILURE;
    }

    KvBegin();
    const kv::data::Picture earth = kv::data::EarthPicture();
    kv::data::SaveDemoFiles(earth);
    kv::data::SaveSampleFiles(earth);
    kv::data::SaveGameFiles(earth);
    KvEnd();
    return EXIT_SUCCESS;
}
