// The fixture of the devices' tests: the library, on a fresh PC.
#pragma once

#include "dos/real_mode.h"
#include "tests/pc/test_pc.h"
#include "tests/support/library_test.h"

#include <cstdlib>

namespace kv::test {

class DosTest : public LibraryTest {
protected:
    DosTest()
    {
        unsetenv("KELVANE_DOS_GFX");
        pc::test::Boot();
    }

    ~DosTest() override
    {
        KvKeyboardEnd();
        KvMouseEnd();
        KvEventQueueEnd();
        KvDosGfxEnd();
    }

    static void UseUpDosMemory()
    {
        kv_real_block block{};
        RealBlockAllocate(&block, pc::test::FreeParagraphs() * pc::paragraph_bytes);
    }
};

} // namespace kv::test
