// The program's one serial object, created by the main window's open event.
#pragma once

#include "link/uo_232.h"
#include "runtime/object_ref.h"

namespace reader_link {

extern runtime::object_ref<uo_232> guo;

}  // namespace reader_link
