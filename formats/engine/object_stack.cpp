/*
 * Keeps the objects that chunk handlers have built but not yet handed on. A push gives an object
 * to the stack, a pop gives it to the caller, and a drop frees it. Entries hold untyped pointers,
 * so the type stored beside each one decides how it is freed and is checked before it is handed
 * out. Misuse fails the datafile.
 */
#include "formats/engine/object_stack.h"

#include "formats/engine/datafile.h"

#include <kelvane/actor.h>
#include <kelvane/pixelmap.h>
#include <kelvane/resource.h>

#include <algorithm>
#include <utility>

namespace kv {
namespace {

void Free(const df_stack_entry& entry)
{
    const ObjectDeleter deleter;
    // The casts select the overload. Without them, an actor or a pixelmap would be freed as a
    // plain resource.
    if (entry.type == DF_TYPE_ACTOR)
        deleter(static_cast<kv_actor*>(entry.value));
    else if (entry.type == DF_TYPE_PIXELMAP)
        deleter(static_cast<kv_pixelmap*>(entry.value));
    else
        deleter(entry.value);
}

} // namespace

void ObjectDeleter::operator()(kv_actor* actor) const
{
    KvActorFree(actor);
}

void ObjectDeleter::operator()(kv_pixelmap* pixelmap) const
{
    while (pixelmap)
        KvResourceFree(std::exchange(pixelmap, pixelmap->map));
}

void ObjectDeleter::operator()(void* resource) const
{
    KvResourceFree(resource);
}

bool DfStackPush(kv_datafile& datafile, df_stack_type type, void* value, std::uint32_t count)
{
    if (!DfChecked(datafile, value))
        return false;

    df_stack& stack = datafile.stack;
    const df_stack_entry entry{type, count, value};
    if (stack.size == stack_capacity) {
        // The stack owns the object even when there is no room for it, so the caller must not free
        // it after a false return.
        Free(entry);
        DfFail(datafile, "DatafileStack Overflow");
        return false;
    }
    stack.entries[stack.size++] = entry;
    return true;
}

df_stack_type DfStackTopType(const kv_datafile& datafile)
{
    const df_stack& stack = datafile.stack;
    return stack.size == 0 ? DF_TYPE_NONE : stack.entries[stack.size - 1].type;
}

std::size_t DfStackCount(const kv_datafile& datafile, df_stack_type type)
{
    const df_stack& stack = datafile.stack;
    return std::count_if(stack.entries.begin(), stack.entries.begin() + stack.size,
                         [&](const df_stack_entry& entry) { return entry.type == type; });
}

void DfStackDrop(kv_datafile& datafile)
{
    // The stack must not be empty, since the size is lowered before the entry is read.
    Free(datafile.stack.entries[--datafile.stack.size]);
}

void* DfStackTop(kv_datafile& datafile, df_stack_type type, std::uint32_t* count)
{
    const df_stack_type found = DfStackTopType(datafile);
    if (found == DF_TYPE_NONE)
        DfFail(datafile, "DatafileStack Underflow");
    else if (found != type)
        DfFail(datafile, "DatafileStack type mismatch, wanted %d, got %d", type, found);
    // An earlier failure also gives null, even if the type matches, and `count` is then left
    // unset.
    if (datafile.failed)
        return nullptr;

    const df_stack_entry& top = datafile.stack.entries[datafile.stack.size - 1];
    if (count)
        *count = top.count;
    return top.value;
}

void* DfStackPop(kv_datafile& datafile, df_stack_type type, std::uint32_t* count)
{
    void* value = DfStackTop(datafile, type, count);
    // After a mismatch the entry stays on the stack, where `DfClose` will still find and free it.
    if (value)
        --datafile.stack.size;
    return value;
}

} // namespace kv
