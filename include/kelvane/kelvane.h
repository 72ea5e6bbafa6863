// The whole public interface of Kelvane.
#pragma once

#include <kelvane/datafile.h>
#include <kelvane/lighting.h>
#include <kelvane/rendering.h>
#include <kelvane/types.h>
#include <kelvane/zbuffer.h>
#include <kelvane/zsort.h>
