// The source vertices of a model are as they were given, unless preparation has put the prepared vertices
// in their place: those are relative to the pivot.
#pragma once

#include "core/math/vector.h"

#include <kelvane/model.h>

namespace kv {

/// Where the pivot lies among the source vertices.
constexpr kv_vector3 SourcePivot(const kv_model& model)
{
    return model.vertices == model.prepared_vertices ? Sub(model.pivot, model.prepared_pivot) : model.pivot;
}

} // namespace kv
