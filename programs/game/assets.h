// The game's models and materials, and loading them and the palette from its data files.
#pragma once

#include <kelvane/material.h>
#include <kelvane/model.h>

#include <array>

namespace game {

inline constexpr std::size_t asteroid_sizes = 3;

/// Largest first.
using AsteroidModels = std::array<kv_model*, asteroid_sizes>;

struct Models {
    kv_model* ship;
    kv_model* bullet;
    AsteroidModels asteroids;
    AsteroidModels coarse_asteroids;
    kv_model* dish;
    kv_model* barrier;
    kv_model* frame;
    kv_model* flame;
    kv_model* porthole;
    kv_model* light_box;
    kv_model* disk;
    kv_model* alien;
    kv_model* star;
    kv_model* planet;
    kv_model* arrow;
};

/// A material that the script does not define is null, and its actors draw with the default one.
struct Materials {
    kv_material* rock;
    kv_material* rosewood;
    kv_material* barrier;
    kv_material* jupiter;
    kv_material* flame;
    kv_material* banner;
    kv_material* zigzag;
    kv_material* planet;
    kv_material* box_field;
    kv_material* box;
    kv_material* arrow;
    std::array<kv_material*, 3> stars; ///< Farthest first.
};

/// Has the registries load the maps and tables that they lack from files of the same names.
void FindHooksInstall();

/// Loads the colour table of the screen, and registers the shade table.
void PaletteAndShadeTableLoad();

Materials GameMaterialsLoad();
Models GameModelsLoad();

} // namespace game
