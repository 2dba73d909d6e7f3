// The keyboard wedge: texts typed as Windows key events into whatever
// window holds the keyboard focus (the polling timer, the card-frame
// receiver and trpdemo's receiver type their lines with it).
#pragma once

#include <string>

namespace common {

// Types each byte of text as its key events: ',' '.' ';' '/' by their US
// keys, ':' as Shift with the ';' key, '&' as the Tab key, CR as Enter,
// capital letters with Shift, and every other byte as the virtual key of
// its own code (so digits, blanks and TAB are their keys).  One text is one
// keystroke batch: characters the layout lacks keep their spare keys for
// the whole text.
void type_text(const std::string& text);

// Enter: 13 down, 13 up.
void type_enter();

}  // namespace common
