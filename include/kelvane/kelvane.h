// The whole public interface of Kelvane.
#pragma once

#include <kelvane/datafile.h>
#include <kelvane/types.h>
