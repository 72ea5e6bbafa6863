// The whole public interface of Kelvane.
#pragma once

#include <kelvane/actor.h>
#include <kelvane/datafile.h>
#include <kelvane/diagnostics.h>
#include <kelvane/file.h>
#include <kelvane/fixed.h>
#include <kelvane/font.h>
#include <kelvane/host.h>
#include <kelvane/library.h>
#include <kelvane/lighting.h>
#include <kelvane/list.h>
#include <kelvane/material.h>
#include <kelvane/matrix.h>
#include <kelvane/memory.h>
#include <kelvane/model.h>
#include <kelvane/pixelmap.h>
#include <kelvane/pixelmap_context.h>
#include <kelvane/registry.h>
#include <kelvane/rendering.h>
#include <kelvane/resource.h>
#include <kelvane/rotation.h>
#include <kelvane/transform.h>
#include <kelvane/types.h>
#include <kelvane/zbuffer.h>
#include <kelvane/zsort.h>
