// The runtime's save dialog, and the text save that uses it.
#pragma once

#include <functional>
#include <string>

namespace runtime {

// Asks the user for a file to save to; the empty text when cancelled.
std::string save_file_dialog();

// Tests answer the dialog in its place (a path, or "" for a cancel); an
// empty function restores the real dialog.
void install_save_dialog_answer(std::function<std::string()> answer);

// Saves a one-column text under a file that the user names in the dialog:
// the text's bytes exactly as they are.  1 when written, -1 when the dialog
// was cancelled or the file could not be written.
int save_as_text(const std::string& text);

}  // namespace runtime
