// Starting and ending the library, and the state that it keeps in between. Nothing in it is thread-safe.
#pragma once

#include <kelvane/diagnostics.h>
#include <kelvane/file.h>
#include <kelvane/material.h>
#include <kelvane/memory.h>
#include <kelvane/model.h>
#include <kelvane/registry.h>
#include <kelvane/resource.h>

/// How many lights and clip planes can be enabled at once.
inline constexpr std::size_t KV_MAX_LIGHTS = 16;
inline constexpr std::size_t KV_MAX_CLIP_PLANES = 6;

/// The type of `kv_library_state`.
struct kv_library {
    const kv_diag_handler* diag_handler;
    const kv_filesystem* filesystem;
    const kv_allocator* allocator;

    void* anchor; ///< The parent of every resource that the library makes for the program.
    const kv_resource_class* class_table[256];

    kv_registry models;
    kv_registry materials;
    kv_registry maps;
    kv_registry tables;
    kv_registry resource_classes;

    /// A cube from -1.0 to 1.0, for actors that inherit no model. Null if `KvBegin` had no memory for it.
    kv_model* default_model;
    kv_material* default_material; ///< Lit, flat and white, with palette indices 0 to 63.
    kv_model_update_fn model_update_hook;
    kv_material_update_fn material_update_hook;

    // A free slot is null.
    kv_actor* enabled_lights[KV_MAX_LIGHTS];
    kv_actor* enabled_clip_planes[KV_MAX_CLIP_PLANES];
    kv_actor* environment_actor;
    bool scene_open; ///< One of the renderers is between the start and the end of a scene.

    std::int32_t datafile_write_mode; ///< `KV_FILE_MODE_BINARY` or `KV_FILE_MODE_TEXT`.

    void* scratch_block;
    std::uint32_t scratch_size; ///< In bytes.
    bool scratch_in_use;
};

/// All zero before `KvBegin` and after `KvEnd`. Programs may read it; the library writes it.
extern kv_library kv_library_state;

/// Starts the library, with the standard handlers where the program has installed none of its own.
void KvBegin();

/// Frees everything under the anchor, which closes open files, and forgets the installed handlers.
void KvEnd();
