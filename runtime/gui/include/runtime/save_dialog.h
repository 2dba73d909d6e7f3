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

// What became of a save: the file the user named, empty when the dialog was
// cancelled, and why it could not be written, empty when it was.
struct save_result {
  std::string path;
  std::string error;
};

// Saves a one-column text under a file that the user names in the dialog:
// the text's bytes exactly as they are.  A file is replaced only by the
// complete text: on any failure the file that was there stays as it was,
// and nothing is left beside it.  A device (/dev/null, a terminal) is
// written into; a folder or a pipe is refused.
save_result save_as_text(const std::string& text);

}  // namespace runtime
