// The stack on which chunk handlers build objects and hand them to one another. It owns what it holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

struct kv_actor;
struct kv_pixelmap;

namespace kv {

struct kv_datafile;

/// What an entry holds. Failures name these by number.
enum df_stack_type : std::uint32_t {
    DF_TYPE_NONE = 0, ///< The top of an empty stack.
    DF_TYPE_PIXELMAP = 2,
    DF_TYPE_MATERIAL = 3,
    DF_TYPE_ACTOR = 4,
    DF_TYPE_MATERIAL_LIST = 5, ///< An array of `kv_material*`.
    DF_TYPE_VERTICES = 6,
    DF_TYPE_FACES = 7,
    DF_TYPE_MODEL = 8,
    DF_TYPE_TRANSFORM = 16,
    DF_TYPE_LIGHT = 17,
    DF_TYPE_CAMERA = 18,
    DF_TYPE_BOUNDS = 19,
    DF_TYPE_PLANE = 20,
    DF_TYPE_DATAFILE = 21, ///< The datafile itself, at the bottom.
};

struct df_stack_entry {
    df_stack_type type;
    std::uint32_t count; ///< The elements of an array, else 1.
    void* value;
};

inline constexpr std::size_t stack_capacity = 1024;

/// How many levels of actors or of maps can be read, and so saved: the datafile lies under them, and a
/// transform or a type record may lie on top.
inline constexpr std::size_t max_nesting = stack_capacity - 2;

struct df_stack {
    std::array<df_stack_entry, stack_capacity> entries;
    std::size_t size;
};

/// Frees an object with all that was read into it: an actor's subtree, a pixelmap's chain of maps.
struct ObjectDeleter {
    void operator()(kv_actor* actor) const;
    void operator()(kv_pixelmap* pixelmap) const;
    void operator()(void* resource) const;
};

template <typename Object>
using Owned = std::unique_ptr<Object, ObjectDeleter>;

/// Takes over a resource. Returns false for null, and after failing and freeing it when the stack is full.
bool DfStackPush(kv_datafile& datafile, df_stack_type type, void* value, std::uint32_t count = 1);

df_stack_type DfStackTopType(const kv_datafile& datafile);

/// How many entries are of `type`.
std::size_t DfStackCount(const kv_datafile& datafile, df_stack_type type);

/// Removes the top entry and frees its object.
void DfStackDrop(kv_datafile& datafile);

/// The top entry's object and count. It is a failure, and gives null, when the entry is not of `type`.
void* DfStackTop(kv_datafile& datafile, df_stack_type type, std::uint32_t* count = nullptr);

/// The same, and the object is the caller's from now on.
void* DfStackPop(kv_datafile& datafile, df_stack_type type, std::uint32_t* count = nullptr);

template <typename Object>
Object* DfStackTop(kv_datafile& datafile, df_stack_type type, std::uint32_t* count = nullptr)
{
    return static_cast<Object*>(DfStackTop(datafile, type, count));
}

template <typename Object>
Owned<Object> DfStackPop(kv_datafile& datafile, df_stack_type type, std::uint32_t* count = nullptr)
{
    return Owned<Object>(static_cast<Object*>(DfStackPop(datafile, type, count)));
}

} // namespace kv
