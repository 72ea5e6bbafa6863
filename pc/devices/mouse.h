// The driver of a three-button mouse.
#pragma once

#include "pc/real_mode.h"
#include "pc/registers.h"

#include <cstdint>

namespace pc {

class Mouse {
public:
    void Move(int dx, int dy);

    /// The buttons are 0 left, 1 right and 2 middle.
    void SetButton(int button, bool down);

    /// Interrupt 33h.
    void Service(Registers& registers);

private:
    /// The pointer's range in mickeys: 640x200 pixels, at one mickey across and two down to the pixel.
    static constexpr int range_x = 640;
    static constexpr int range_y = 400;

    /// All that a reset clears.
    struct Driver {
        std::uint16_t count_x = 0; ///< Mickeys, which wrap.
        std::uint16_t count_y = 0;
        int x = range_x / 2;
        int y = range_y / 2;
        std::uint16_t conditions = 0;
        FarAddress callback{};
    };

    void Report(std::uint16_t condition) const;

    std::uint16_t buttons_ = 0;
    Driver driver_;
};

} // namespace pc
