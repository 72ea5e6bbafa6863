// The attract screen: a turning plinth with the game's name round it, and the lamps that light it.
#include "data/game/game.h"
#include "data/tools/files.h"
#include "data/tools/lettering.h"
#include "data/tools/noise.h"
#include "data/tools/shapes.h"

#include <string_view>

namespace kv::data {
namespace {

constexpr int sides = 64;

/// One of the two halves of the plinth's slope.
Colour Banner(double u, double v)
{
    constexpr std::string_view text = "KELVANE IN SPACE * ";
    constexpr kv_colour night[] = {0x041840, 0x0A3080};
    constexpr kv_colour gold[] = {0xFFE058, 0xFFA818, 0xF05808};
    constexpr double margin = 0.24; // Above and below the letters, as a share of the height.

    const double y = (v - margin) / (1 - 2 * margin);
    const double distance = DistanceToText(text, u * text.size() * letter_pitch, y);
    if (distance < 0.1)
        return Gradient(gold, 0.1 + 0.7 * y);
    return Gradient(night, v) * Ease(0.08, 0.26, distance);
}

/// A galaxy of two arms, dim enough for the help to be read over it. u runs round it, and v out from its
/// middle.
Colour Galaxy(double u, double v)
{
    constexpr kv_colour dark_to_bright[] = {0x000410, 0x06205C, 0x1048B0, 0x4C98E8};
    const Vec3 point = OnCylinder(u, v, 0.5);
    const double arm = 0.5 + 0.5 * Cos(720 * u - 1100 * std::sqrt(v));
    const double glow = arm * arm * Ease(1.15, 0.1, v) * (0.75 + 0.7 * Noise(point * 9, 80, 3));
    const double star = Ease(0.42, 0.55, Noise(point * 30, 81));
    return Gradient(dark_to_bright, 0.06 + glow + Ease(0.3, 0, v) + 0.6 * star);
}

/// Made upright, and then turned over: the game shows its -y side. Its edge slopes toward the camera, and
/// stops short of the prompts below it.
Mesh Disk()
{
    constexpr int top_bands = 6;
    constexpr double top_radius = 1.1;
    constexpr double top = 0.12;
    constexpr double hollow = -0.16; // Of the middle: the wings of the tumbling ship sweep this low.

    std::vector<Vec3> radii;
    for (int band = 0; band <= top_bands; ++band)
        radii.push_back({top_radius * band / top_bands, Mix(hollow, top, 1.0 * band / top_bands)});
    const Mesh face = Lathe(radii, sides, Joints::Smooth);
    const Mesh slope = WithMapRepeated(Lathe({{1.15, 0.11}, {1.25, -0.035}, {1.35, -0.18}}, sides), 2);
    const Mesh beads = Lathe({{top_radius, top}, {1.13, 0.135}, {1.15, 0.11}}, sides) +
                       Lathe({{1.35, -0.18}, {1.38, -0.185}, {1.38, -0.215}}, sides);
    return (MadeOf("leaded bmp glass", face) + slope + MadeOf("gray marble", beads)) * RotateX(180);
}

/// A stage lamp that shines along -z from the origin.
Mesh Lightbox()
{
    const Mesh can = Lathe(
        {{0.105, 0}, {0.12, 0}, {0.12, -0.03}, {0.10, -0.05}, {0.10, -0.2}, {0.06, -0.26}, {0, -0.27}}, 16);
    const Mesh lens = Lathe({{0, 0.05}, {0.07, 0.035}, {0.105, 0}}, 16);
    const Mesh band = Lathe({{0.103, -0.1}, {0.103, -0.13}}, 16);
    const Mesh stand = Lathe({{0.02, -0.08}, {0.02, -0.17}, {0.11, -0.19}, {0.11, -0.21}}, 12);
    return (can + MadeOf("yellow plstc", lens + band)) * Forward() + stand * Translate(0, 0, 0.12);
}

} // namespace

void SaveTitle(const Palette& palette)
{
    SaveModel("disk.dat", Disk());
    SaveModel("lightbox.dat", Lightbox());
    SavePixelmap("banner.pix", palette.Match(Paint(512, 48, Banner)));
    SavePixelmap("galaxy.pix", palette.Match(Paint(256, 128, Galaxy)));
}

} // namespace kv::data
