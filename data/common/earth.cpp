#include "data/common/planets.h"
#include "data/tools/noise.h"

#include <vector>

namespace kv::data {
namespace {

/// {longitude, latitude} in degrees east and north. They are a rough sketch, which noise then frays.
using Coast = std::vector<Vec3>;

// clang-format off
const Coast coasts[] = {
    // North America
    {{-168, 66}, {-156, 71}, {-128, 70}, {-110, 68}, {-95, 72}, {-82, 69}, {-94, 61}, {-92, 57}, {-79, 52},
     {-78, 62}, {-64, 60}, {-56, 52}, {-66, 49}, {-60, 46}, {-70, 43}, {-76, 35}, {-81, 31}, {-79, 25},
     {-84, 30}, {-97, 28}, {-96, 20}, {-87, 21}, {-83, 15}, {-81, 10}, {-76, 8}, {-81, 6}, {-94, 15},
     {-105, 19}, {-117, 31}, {-124, 40}, {-124, 48}, {-135, 58}, {-147, 61}, {-163, 55}, {-166, 61}},
    // South America
    {{-77, 8}, {-72, 12}, {-62, 10}, {-52, 5}, {-50, 0}, {-35, -6}, {-39, -14}, {-41, -22}, {-48, -26},
     {-58, -38}, {-65, -41}, {-66, -55}, {-75, -52}, {-73, -38}, {-70, -19}, {-76, -14}, {-81, -5}},
    // Africa
    {{-6, 35}, {10, 37}, {11, 33}, {19, 30}, {22, 32}, {32, 31}, {36, 19}, {43, 11}, {51, 12}, {47, 4},
     {39, -5}, {41, -15}, {35, -20}, {33, -28}, {27, -34}, {19, -35}, {12, -18}, {13, -10}, {9, -1}, {9, 4},
     {4, 6}, {-8, 4}, {-17, 14}, {-16, 23}, {-10, 30}},
    // Europe and Asia
    {{-9, 37}, {-9, 43}, {-1, 44}, {-4, 48}, {8, 54}, {21, 55}, {24, 60}, {23, 66}, {17, 61}, {16, 56},
     {6, 58}, {5, 62}, {15, 68}, {26, 71}, {41, 67}, {68, 69}, {72, 73}, {103, 77}, {140, 72}, {179, 69},
     {179, 63}, {164, 60}, {157, 51}, {155, 59}, {138, 56}, {141, 51}, {128, 39}, {129, 35}, {119, 39},
     {122, 30}, {117, 23}, {107, 20}, {109, 12}, {105, 9}, {102, 12}, {104, 1}, {98, 8}, {96, 17}, {91, 22},
     {81, 15}, {78, 7}, {72, 21}, {66, 25}, {57, 27}, {49, 30}, {52, 24}, {59, 23}, {55, 17}, {44, 13},
     {34, 30}, {36, 37}, {22, 37}, {14, 45}, {18, 40}, {15, 38}, {9, 44}, {3, 43}, {-2, 37}},
    // Australia
    {{114, -22}, {122, -18}, {131, -12}, {137, -12}, {139, -17}, {142, -11}, {146, -19}, {153, -26},
     {150, -37}, {141, -38}, {131, -31}, {116, -35}},
    // Greenland, Iceland, Britain, Cuba, Madagascar, Japan, Sumatra, Borneo, New Guinea and New Zealand
    {{-72, 78}, {-35, 83}, {-19, 78}, {-23, 70}, {-40, 65}, {-44, 60}, {-52, 65}, {-57, 75}},
    {{-24, 66}, {-14, 66}, {-18, 63}},
    {{-6, 59}, {-2, 58}, {2, 51}, {-6, 50}, {-10, 53}},
    {{-85, 23}, {-78, 23}, {-69, 18}, {-77, 19}},
    {{49, -12}, {51, -16}, {47, -25}, {43, -24}, {44, -17}},
    {{142, 45}, {145, 43}, {141, 35}, {131, 31}, {131, 34}, {138, 38}},
    {{95, 6}, {105, -3}, {115, -8}, {104, -7}},
    {{109, 1}, {117, 7}, {119, 1}, {116, -4}, {110, -3}},
    {{131, -1}, {143, -3}, {150, -10}, {138, -8}},
    {{173, -35}, {178, -38}, {170, -47}, {166, -45}, {173, -40}},
};
// clang-format on

/// An ellipse of dry land, in degrees.
struct Desert {
    Vec3 centre;
    double half_width;
    double half_height;
};

constexpr Desert deserts[] = {
    {{10, 23}, 38, 13},  {{50, 27}, 22, 14},   {{88, 41}, 32, 9},   {{130, -25}, 20, 11},
    {{20, -24}, 11, 10}, {{-109, 35}, 14, 14}, {{-69, -30}, 6, 20},
};

constexpr double antarctic_coast = -69; // Degrees of latitude.
constexpr double widest_shelf = 6;      // Degrees: nothing depends on a coast that is farther than this.

/// Degrees from the nearest coast, up to `widest_shelf`: positive on land and negative at sea.
double Inland(Vec3 place)
{
    bool is_land = place.y < antarctic_coast;
    double nearest = std::min(widest_shelf, std::abs(place.y - antarctic_coast));
    for (const Coast& coast : coasts) {
        Vec3 from = coast.back();
        for (const Vec3& to : coast) {
            if (std::abs(place.y - from.y) < std::abs(to.y - from.y) + nearest)
                nearest = std::min(nearest, DistanceToSegment(place, from, to));
            // Each coast that lies due east of a place takes it from sea to land, or back.
            if ((from.y > place.y) != (to.y > place.y) &&
                Mix(from.x, to.x, (place.y - from.y) / (to.y - from.y)) > place.x)
                is_land = !is_land;
            from = to;
        }
    }
    return is_land ? nearest : -nearest;
}

/// 1 in the middle of a desert, and 0 from its edge on.
double Dryness(Vec3 place)
{
    double dryness = 0;
    for (const auto& [centre, half_width, half_height] : deserts) {
        const Vec3 offset = place - centre;
        dryness = std::max(dryness, 1 - Length({offset.x / half_width, offset.y / half_height}));
    }
    return dryness;
}

Colour Land(Vec3 place, Vec3 point)
{
    constexpr kv_colour wet_to_dry[] = {0x246420, 0x409034, 0x8C9840, 0xC8A460, 0xE8C880};
    const double rough = Noise(point * 7, 2, 3);
    const double latitude = std::abs(place.y);

    const double dryness = 0.2 + 1.5 * Dryness(place) + 0.25 * Ease(48, 68, latitude) + 0.5 * rough;
    const Colour ground = Gradient(wet_to_dry, dryness) * (1 + 0.3 * Noise(point * 16, 3, 2));
    return Mix(ground, white, Ease(63, 70, latitude + 12 * rough));
}

Colour Sea(Vec3 place, Vec3 point, double offshore)
{
    constexpr kv_colour shallow_to_deep[] = {0x3C84DC, 0x1C58C0, 0x1048B0, 0x0C3C98};
    const double rough = Noise(point * 5, 4, 2);
    const Colour water = Gradient(shallow_to_deep, 0.8 * offshore / widest_shelf + 0.4 * rough);
    return Mix(water, white, Ease(76, 80, place.y + 12 * rough));
}

/// How much of the ground the clouds hide. The wind draws them out from west to east.
double Cloud(Vec3 place, Vec3 point)
{
    const Vec3 eddy{Noise(point * 2.5, 5), Noise(point * 2.5, 6), 0};
    const Vec3 blown = Vec3{point.x * 2.6, point.y * 6, point.z * 2.6} + eddy * 2;
    return 0.85 * Ease(0.1, 0.55, Noise(blown, 7, 4) - 0.5 * Dryness(place));
}

Colour Earth(double u, double v)
{
    const Vec3 point = OnSphere(u, v);
    const Vec3 place{360 * Fraction(u + 0.5) - 180, 90 - 180 * v};
    const double inland = Inland(place) + 3 * Noise(point * 9, 1, 2) + 0.3;
    const Colour surface = inland > 0 ? Land(place, point) : Sea(place, point, -inland);
    return Mix(surface, white, Cloud(place, point));
}

} // namespace

Picture EarthPicture()
{
    return Paint(256, 256, Earth);
}

} // namespace kv::data
