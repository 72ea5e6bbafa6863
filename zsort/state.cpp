#include "zsort/state.h"

namespace kv {

ZsState zs_state;

} // namespace kv
