/*
 * Drives the keyboard, the mouse and the event queue from two sides. Scan hands scan codes
 * straight to interrupt 0x15, while a script given to Boot plays its input as frames pass; the
 * tests then read back key states, motion or queued events. A test that wants keys in the queue
 * has to begin the queue before the keyboard.
 */
#include "pc/bios_keys.h"
#include "pc/clock.h"
#include "tests/dos/dos_test.h"

namespace kv::test {
namespace {

using namespace pc::test;
using testing::ElementsAre;

// The code of a press; the release is the same code with 0x80 added, 0x9E.
constexpr std::uint8_t key_a = 0x1E;

class Input : public DosTest {
protected:
    /// Calls the intercept as the BIOS does, and returns the bytes that the BIOS would go on to handle.
    static std::vector<int> Scan(std::initializer_list<std::uint8_t> bytes)
    {
        std::vector<int> passed;
        for (const std::uint8_t byte : bytes) {
            // Function 0x4F offers the byte in AL with carry set. Carry still set on return leaves
            // the byte to the BIOS, and carry cleared means that the intercept kept it.
            if (Call(0x15, {.eax = pc::Word(0x4F, byte), .flags = pc::carry_flag}).Flag(pc::carry_flag))
                passed.push_back(byte);
        }
        return passed;
    }

    // Reads without waiting until the queue is empty, so a second call returns only what came
    // later.
    static std::vector<kv_event> TakeEvents()
    {
        std::vector<kv_event> events;
        for (kv_event event{}; KvEventQueueRead(&event, 0) == 1;)
            events.push_back(event);
        return events;
    }

    // Lets a frame pass so that the script moves on, then reads into known values. Motion is added
    // to the 100 and 200, while the buttons replace the -1.
    static std::array<std::int32_t, 3> NextMouse()
    {
        pc::ShowFrame();
        std::array<std::int32_t, 3> state = {100, 200, -1};
        KvMouseRead(&state[0], &state[1], &state[2]);
        return state;
    }
};

TEST_F(Input, APressCountsOnceAndOnlyWhileTheKeyIsDown)
{
    KvKeyboardBegin();
    Scan({key_a});
    // The flag 0x100 gets 0 and leaves the press for the next call to take. With the press taken,
    // a test without flags still finds the key held.
    EXPECT_EQ(KvKeyTest(key_a, 0, 0x100), 0);
    EXPECT_EQ(KvKeyTest(key_a, 0, KV_KEY_PRESSED), 1);
    EXPECT_EQ(KvKeyTest(key_a, 0, KV_KEY_PRESSED), 0);
    EXPECT_EQ(KvKeyTest(key_a, 0, 0), 1);

    Scan({key_a | 0x80, key_a, key_a | 0x80});
    EXPECT_EQ(KvKeyState(key_a), KV_KEY_SEEN | KV_KEY_PRESSED);
    // The key is up, so the answer is 0, yet the call clears the recorded press all the same.
    EXPECT_EQ(KvKeyTest(key_a, 0, KV_KEY_PRESSED), 0);
    EXPECT_EQ(KvKeyState(key_a), KV_KEY_SEEN);

    // A repeat clears a press that was not taken.
    Scan({key_a, key_a});
    EXPECT_EQ(KvKeyState(key_a), KV_KEY_SEEN | KV_KEY_DOWN);

    KvKeyboardEnd();
    KvKeyboardBegin();
    EXPECT_EQ(KvKeyState(key_a), 0);
}

TEST_F(Input, QualifiersAreThoseOfThePressAndMustMatchExactly)
{
    KvKeyboardBegin();
    // Right Shift, right Ctrl, A, Shift released, right Alt. A code after 0xE0 is filed with 0x80
    // added, so 0x38 is found at 0xB8 and 0x1D stays unseen. A keeps the Shift and Ctrl of its own
    // press, whereas 0xB8 has only Ctrl because Shift was up by then.
    Scan({0x36, 0xE0, 0x1D, key_a, 0xB6, 0xE0, 0x38});
    EXPECT_EQ(KvKeyState(0x1D), 0);
    EXPECT_EQ(KvKeyState(0xB8), KV_KEY_SEEN | KV_KEY_PRESSED | KV_KEY_DOWN | KV_KEY_CTRL);
    for (int qualifiers = 0; qualifiers < 8; ++qualifiers)
        EXPECT_EQ(KvKeyTest(key_a, qualifiers, 0),
                  qualifiers == 0 || qualifiers == (KV_KEY_SHIFT | KV_KEY_CTRL));
}

TEST_F(Input, OnlyModifiersReachTheBiosUnlessKeysPassThrough)
{
    KvKeyboardBegin();
    // Being nonzero is not enough to let keys through: 0x10000 still blocks them, and 2 does not.
    KvKeyboardPassThroughSet(0x10000);
    EXPECT_THAT(Scan({key_a, 0x2A, 0xB6, 0xE0, 0x48, 0xE0, 0x1D, 0x38, 0x3A, 0x45, 0x46, 0x39}),
                ElementsAre(0x2A, 0xB6, 0x1D, 0x38, 0x3A, 0x45, 0x46));
    KvKeyboardPassThroughSet(2);
    EXPECT_THAT(Scan({key_a, 0xE0, 0x48}), ElementsAre(key_a, 0xE0, 0x48));
}

TEST_F(Input, TheKeyboardIsTakenFromTheBiosAndGivenBack)
{
    Boot("wait 1\n tap up\n wait 2\n tap b");
    // Stands in as the earlier handler of interrupt 0x15. A function that is not about keys must
    // be passed on to it, which turns 7 into 8.
    pc::BindRealRoutine({0xD000, 4}, [](pc::Registers& registers) { ++registers.ebx; });
    RealVectorSet(0x15, 0xD000, 4);
    const int free_paragraphs = FreeParagraphs();
    KvKeyboardBegin();
    // Beginning twice must still need only one end: the free paragraphs at the close have to match
    // those from before.
    KvKeyboardBegin();
    EXPECT_EQ(Call(0x15, {.eax = 0x8600, .ebx = 7}).ebx, 8U);

    pc::ShowFrame();
    EXPECT_EQ(KvKeyTest(0xC8, 0, KV_KEY_PRESSED), 1);
    pc::ShowFrame();
    EXPECT_EQ(KvKeyTest(0xC8, 0, 0), 0);
    EXPECT_FALSE(pc::KeyWaiting());

    KvKeyboardEnd();
    EXPECT_EQ(pc::KeyRead().ascii, 'b');
    EXPECT_EQ(FreeParagraphs(), free_paragraphs);
}

TEST_F(Input, MouseMotionIsRelativeAcrossAWrapAndANewBegin)
{
    // The second move takes the position to 60000, which 16 bits hold as -5536; the step from
    // 30000 must still come out as 30000. The move by 7 happens while the mouse is closed and is
    // not counted, but buttons held since then are seen after the new begin.
    Boot("wait 1\n move 30000 -30000\n press mouse-right\n wait 2\n move 30000 -30000\n press mouse-middle\n"
         "wait 1\n move 7 7\n wait 1\n move 1 2");
    KvMouseBegin();
    EXPECT_THAT(NextMouse(), ElementsAre(30100, -29800, KV_MOUSE_RIGHT));
    EXPECT_THAT(NextMouse(), ElementsAre(100, 200, KV_MOUSE_RIGHT));
    EXPECT_THAT(NextMouse(), ElementsAre(30100, -29800, KV_MOUSE_RIGHT | KV_MOUSE_MIDDLE));
    KvMouseEnd();
    EXPECT_THAT(NextMouse(), ElementsAre(100, 200, 0));
    KvMouseBegin();
    EXPECT_THAT(NextMouse(), ElementsAre(101, 202, KV_MOUSE_RIGHT | KV_MOUSE_MIDDLE));
}

TEST_F(Input, TheQueueHasKeysAndMouseInOrderAndAReadCanWait)
{
    Boot("wait 35\n press shift\n tap up\n move -3 4\n tap mouse-right\n release shift");
    KvEventQueueBegin();
    KvKeyboardBegin();
    KvMouseBegin();
    kv_event first{};
    EXPECT_EQ(KvEventQueueRead(&first, 0), 0);
    EXPECT_EQ(KvEventQueueRead(&first, 1), 1);
    EXPECT_EQ(first, (kv_event{KV_EVENT_KEY_DOWN, 0x2A, 0}));
    EXPECT_EQ(pc::ProcessClock(), 1000U);

    pc::Sleep(std::chrono::seconds(1));
    // The press of Shift has already been taken by the waiting read. Button events carry the
    // position that the motion before them reached.
    const std::vector<kv_event> expected = {{0x10000, 0xC8, 0}, {0x10001, 0xC8, 0}, {8, -3, 4},
                                            {6, -3, 4},         {7, -3, 4},         {0x10001, 0x2A, 0}};
    EXPECT_EQ(TakeEvents(), expected);
}

TEST_F(Input, OneCallOfTheMouseDriverQueuesButtonsBeforeMotion)
{
    static pc::FarAddress callback;
    // Keeps ES:DX, in which the mouse driver is given its callback. Each call overwrites it, so
    // the last one made by KvMouseBegin counts.
    pc::BindRealRoutine({0xD000, 0}, [](pc::Registers& r) { callback = {r.es, pc::Word(r.edx)}; });
    RealVectorSet(0x33, 0xD000, 0);
    KvEventQueueBegin();
    KvMouseBegin();
    // Sets seven event bits at once. 0xFFFF has to be read as a signed 16-bit number, -1.
    pc::Registers registers{.eax = 0x7F, .esi = 0xFFFF, .edi = 2};
    pc::CallReal(callback, registers);

    std::vector<kv_event> expected;
    for (std::uint32_t type = 2; type <= 8; ++type)
        expected.push_back({type, -1, 2});
    EXPECT_EQ(TakeEvents(), expected);
}

TEST_F(Input, TheQueueHoldsFortyNineAndWrapsRound)
{
    KvEventQueueBegin();
    KvKeyboardBegin();
    // Key 50 finds 49 waiting and is dropped. The first read makes room for 61 but not 62, and the
    // second for 63, which leaves 3 to 49 in places 0 to 46, then 61 and 63.
    for (std::uint8_t key = 1; key <= 50; ++key)
        Scan({key});
    kv_event event{};
    KvEventQueueRead(&event, 0);
    Scan({61, 62});
    KvEventQueueRead(&event, 0);
    Scan({63});

    std::vector<int> keys;
    for (const kv_event& queued : TakeEvents())
        keys.push_back(queued.value1);
    ASSERT_EQ(keys.size(), 49U);
    EXPECT_THAT((std::array{keys[0], keys[46], keys[47], keys[48]}), ElementsAre(3, 49, 61, 63));
}

TEST_F(Input, AQueueBegunLateStaysEmpty)
{
    KvKeyboardBegin();
    KvEventQueueBegin();
    Scan({key_a});
    EXPECT_THAT(TakeEvents(), ElementsAre());
}

TEST_F(Input, WithoutDosMemoryNothingIsInstalled)
{
    UseUpDosMemory();
    KvEventQueueBegin();
    KvKeyboardBegin();
    KvMouseBegin();
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: Could not allocate real mode buffer (E)\n",
                                           "Failure: Could not allocate real mode buffer (K)\n",
                                           "Failure: Could not allocate real mode buffer  (M)\n"));
    KvKeyboardPassThroughSet(1);
    EXPECT_THAT(Scan({key_a}), ElementsAre(key_a));
    EXPECT_EQ(KvKeyTest(key_a, 0, 0), 0);
    kv_event event{};
    // Even when asked to wait, the read must return, as there is no queue that could ever fill.
    EXPECT_EQ(KvEventQueueRead(&event, 1), 0);
}

} // namespace
} // namespace kv::test
