// The whole public interface of Kelvane.
#pragma once

#include <kelvane/datafile.h>
#include <kelvane/fixed.h>
#include <kelvane/font.h>
#include <kelvane/lighting.h>
#include <kelvane/matrix.h>
#include <kelvane/pixelmap.h>
#include <kelvane/pixelmap_context.h>
#include <kelvane/rendering.h>
#include <kelvane/rotation.h>
#include <kelvane/transform.h>
#include <kelvane/types.h>
#include <kelvane/zbuffer.h>
#include <kelvane/zsort.h>
