#include "zbuffer/state.h"

namespace kv {

ZbState zb_state;

} // namespace kv
