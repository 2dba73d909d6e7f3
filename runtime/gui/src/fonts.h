// The font of every control that shows text: "宋体" (SimSun) at 10 points.
// Linux has no such family; the first call registers installed CJK fonts as
// its substitutes, so that the full-width "！" and "：" of the programs'
// texts draw as they should.
#pragma once

class QFont;

namespace runtime {

QFont control_font();

}  // namespace runtime
