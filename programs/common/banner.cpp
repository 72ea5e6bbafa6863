#include "programs/common/banner.h"

#include "pc/clock.h"

#include <algorithm>
#include <cstdio>

namespace kv {

void DemoDelaySeconds(int seconds)
{
    // The DOS clock moves in steps of several hundredths, so it may never show one above this.
    constexpr int latest_hundredths = 90;

    pc::TimeOfDay now = pc::GetTimeOfDay();
    const int hundredths = std::min(now.hundredths, latest_hundredths);
    for (int i = 0; i < seconds; ++i) {
        const int second = now.seconds;
        while (now.seconds == second)
            now = pc::GetTimeOfDay();
    }
    while (now.hundredths < hundredths)
        now = pc::GetTimeOfDay();
}

void ShowBanner(const char* title, const char* revision)
{
    std::fprintf(stderr, "%s %s \nMade with the Kelvane renderer\n", title, revision);
    DemoDelaySeconds(2);
}

} // namespace kv
