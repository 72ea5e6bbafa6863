#include "data/common/planets.h"
#include "data/tools/noise.h"

#include <vector>

namespace kv::data {
namespace {

constexpr int seed = 20;

struct Crater {
    Vec3 centre;
    double radius; ///< In radii of the moon.
};

/// From the largest down, none across another. They are bold, because the moon is seen small.
std::vector<Crater> Craters()
{
    constexpr int attempts = 150;

    std::vector<Crater> craters;
    for (int n = 0; n < attempts; ++n) {
        const Crater crater{RandomDirection(seed, n), 0.07 + 4.0 / (n + 15)};
        const auto overlaps = [&](const Crater& other) {
            return Length(crater.centre - other.centre) < 1.15 * (crater.radius + other.radius);
        };
        if (std::ranges::none_of(craters, overlaps))
            craters.push_back(crater);
    }
    return craters;
}

/// What a crater multiplies the brightness by: a dark floor, shadowed on one side, within a bright rim.
double Relief(const Crater& crater, Vec3 point)
{
    const Vec3 offset = (point - crater.centre) * (1 / crater.radius);
    const double distance = Length(offset);
    const double bowl = Ease(0.9, 0.7, distance);
    const double rim = Ease(1.35, 1.0, distance) - bowl;
    return 1 + 0.4 * rim - bowl * (0.4 + 0.4 * offset.y);
}

} // namespace

Picture MoonPicture()
{
    const std::vector<Crater> craters = Craters();
    return Paint(256, 256, [&](double u, double v) {
        const Vec3 point = OnSphere(u, v);
        const double sea = Ease(0.02, 0.18, Noise(point * 1.4, seed, 3));
        double brightness = Mix(0.74, 0.52, sea) + 0.12 * Noise(point * 9, seed + 1, 2);
        for (const Crater& crater : craters)
            brightness *= Relief(crater, point);
        return white * brightness;
    });
}

} // namespace kv::data
