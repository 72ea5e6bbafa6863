#include "data/common/palettes.h"

#include <iterator>

namespace kv::data {
namespace {

using Stops = std::vector<kv_colour>;

// Most ramps run from black through their colour toward white, so that they hold shadows and highlights.
const Stops grey = {0x000000, 0xFFFFFF};
const Stops ocean = {0x000208, 0x06205C, 0x1048B0, 0x4C98E8, 0xD8F0FF};
const Stops forest = {0x000400, 0x143C14, 0x2C7828, 0x78B850, 0xE8FCC8};
const Stops olive = {0x040400, 0x383C14, 0x74802C, 0xB4C068, 0xF8FCD8};
const Stops sand = {0x060400, 0x4C3818, 0xA07C3C, 0xE4C078, 0xFFF8E0};
const Stops steel = {0x020208, 0x242C48, 0x586890, 0xA4B8DC, 0xF4FAFF};
const Stops copper = {0x080200, 0x54200C, 0xB0501C, 0xF0A050, 0xFFF0D0};
const Stops ruby = {0x100004, 0x640818, 0xC81828, 0xFF6858, 0xFFF0E0};
const Stops cream = {0x181020, 0x605060, 0xB49C98, 0xECD8C0, 0xFFFAEC};
const Stops violet = {0x2C2048, 0x4C3468, 0x80507C, 0xC87C88};
const Stops emerald = {0x043828, 0x088850, 0x28D088, 0xC8FFE0};
const Stops stone = {0x040302, 0x383028, 0x786858, 0xBCA890, 0xFFF4E0};
const Stops alloy = {0x1C2438, 0x54688C, 0xA0B4D4, 0xECF4FF};
const Stops fire = {0x300400, 0xA01400, 0xF05808, 0xFFA818, 0xFFE058, 0xFFFFE8};
const Stops neon = {0x000810, 0x04486C, 0x10A8D8, 0x60F0FF, 0xF0FFFF};

} // namespace

Palette StandardPalette()
{
    return Palette({{0, 63, grey},
                    {64, 103, ocean},
                    {104, 131, forest},
                    {132, 155, olive},
                    {156, 183, sand},
                    {184, 223, steel},
                    {224, 255, copper}});
}

Palette SamplePalette()
{
    return Palette({{0, 15, grey},
                    {16, 31, emerald},
                    {sample_dusk_ramp, 87, {std::begin(dusk), std::end(dusk)}},
                    {88, 119, cream},
                    {120, 143, steel},
                    {144, 167, ocean},
                    {168, 191, forest},
                    {192, 211, sand},
                    {212, 241, ruby},
                    {242, 255, violet}});
}

Palette GamePalette()
{
    const Ramp reserved[] = {
        {67, 67, {0x07071F, 0x07071F}}, // Space, which the game flashes.
        {68, 73, {0x1C3C84, 0x70C8FF}}, // The pulse of the arena's edges.

        // The arrow, from the farthest target to the nearest. The game writes in 175 too.
        {113, 119, {0x4058D0, 0x30A8F0}},
        {110, 112, {0x30C0E8, 0x30E0B0}},
        {169, 175, {0x40E880, 0xA0F040, 0xFFD840}},
        {176, 178, {0xFFA030, 0xFF3030}},
    };
    // The prompts are written in 140, and the crosshair is drawn in 250.
    return Palette({{0, 63, grey},
                    {74, 93, stone},
                    {94, 109, alloy},
                    {game_fire_ramp, 143, fire},
                    {144, 168, ruby},
                    {179, 202, ocean},
                    {203, 220, forest},
                    {221, 238, sand},
                    {239, 255, neon}},
                   reserved);
}

} // namespace kv::data
