// The frame statistics: ticks, frames a second and polygons, for this frame and over ten.
#pragma once

#include <kelvane/pixelmap.h>

#include <array>
#include <cstdint>
#include <string>

namespace game {

class Statistics {
public:
    bool On() const { return on_; }

    /// Turns the statistics, and the renderer's counting of polygons, on or off.
    void Toggle();

    /// Counts a frame, and returns the four lines that describe it.
    std::array<std::string, 4> Report(int ticks, std::int32_t polygons);

    /// Counts the frame that has just been rendered, and writes its report over it.
    void Draw(kv_pixelmap* frame, int ticks);

private:
    bool on_ = false;
    int frames_to_average_ = 0;        ///< How many more frames until the averages are taken again.
    int ticks_so_far_ = 0;             ///< Of the frames since they were last taken.
    int period_ticks_ = 0;             ///< Of the frames that they were taken over.
    std::int32_t period_polygons_ = 0; ///< Of the last of those frames.
};

} // namespace game
