#include "link/guo.h"

namespace reader_link {

runtime::object_ref<uo_232> guo;

}  // namespace reader_link
