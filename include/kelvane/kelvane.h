// The whole public interface of Kelvane.
#pragma once

#include <kelvane/types.h>
