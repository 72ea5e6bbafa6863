// The model and the material of actors that inherit none.
#pragma once

#include <kelvane/material.h>
#include <kelvane/model.h>

namespace kv {

/// An unprepared cube from -1.0 to 1.0, as a resource under the anchor. Null after a failure.
kv_model* NewDefaultModel();

/// The one static record, which outlives `KvEnd` with the values that a program gave it. What it referred
/// to has been freed, so its name is "default" again and it has no maps or tables.
kv_material* ResetDefaultMaterial();

} // namespace kv
