#include "programs/game/statistics.h"

#include "core/math/arithmetic.h"
#include "pc/ports.h"
#include "programs/game/display.h"
#include "programs/game/timer.h"

#include <kelvane/actor.h>
#include <kelvane/model.h>
#include <kelvane/zbuffer.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace game {
namespace {

constexpr int frames_a_period = 10;

/// Frame times are divided in these parts of a tick, and are at least one of them.
constexpr int parts_a_tick = 256;

/// Where each line of the report starts, so that their columns of figures line up.
constexpr std::array<std::int16_t, 4> line_starts = {160, 172, 196, 192};

std::int32_t polygon_count = 0;

void GamePolyCountHook(kv_actor* actor, kv_model* model, kv_material*, void*, std::uint8_t style,
                       const kv_matrix4*, const std::int32_t[4])
{
    constexpr int edges_a_face = 3;
    constexpr int sides_a_box = 6;
    if (actor->type != KV_ACTOR_MODEL)
        return;
    polygon_count += model->nfaces * (style == KV_RSTYLE_EDGES ? edges_a_face : 1);
    if (style == KV_RSTYLE_BOUNDING_EDGES)
        polygon_count += sides_a_box;
}

/// How many a second there are of something of which there are `count` in a frame of `parts`.
std::int32_t PerSecond(std::int64_t count, int parts)
{
    return kv::Quotient(count * pc::timer_frequency * parts_a_tick,
                        kv::Wide(timer_divisor, std::max(parts, 1)));
}

/// Frames a second, to the nearest hundredth.
std::int32_t FrameRate(int parts)
{
    return (PerSecond(200, parts) + 1) / 2;
}

std::string Line(const char* format, auto... figures)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, figures...);
    return text.data();
}

} // namespace

void Statistics::Toggle()
{
    on_ = !on_;
    KvZbBoundsCallbackSet(on_ ? GamePolyCountHook : nullptr);
}

std::array<std::string, 4> Statistics::Report(int ticks, std::int32_t polygons)
{
    ticks_so_far_ += ticks;
    if (--frames_to_average_ <= 0) {
        frames_to_average_ = frames_a_period;
        period_ticks_ = std::exchange(ticks_so_far_, 0);
        period_polygons_ = polygons;
    }
    const int parts = ticks * parts_a_tick;
    const int average_parts = period_ticks_ * parts_a_tick / frames_a_period;
    const int average_ticks = period_ticks_ * 100 / frames_a_period; // In hundredths, as are the rates.
    const int rate = FrameRate(parts);
    const int average_rate = FrameRate(average_parts);
    return {
        Line("Current Frame Ticks %2d.00 avg %2d.%02d", ticks, average_ticks / 100, average_ticks % 100),
        Line("Frame per second %2d.%02d     %2d.%02d", rate / 100, rate % 100, average_rate / 100,
             average_rate % 100),
        Line("Poly count %5d     %5d", polygons, period_polygons_),
        Line("PolysPerSec %5d     %5d", PerSecond(polygons, parts),
             PerSecond(period_polygons_, average_parts)),
    };
}

void Statistics::Draw(kv_pixelmap* frame, int ticks)
{
    const auto lines = Report(ticks, std::exchange(polygon_count, 0));
    for (std::size_t row = 0; row < lines.size(); ++row)
        KvPixelmapText(frame, line_starts[row], row * fnt3x5.spacing_y, text_colour, &fnt3x5,
                       lines[row].c_str());
}

} // namespace game
