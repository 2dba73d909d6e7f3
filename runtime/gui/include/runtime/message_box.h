// The runtime's message box: title, text, one OK button, modal.
#pragma once

#include <functional>
#include <string>

namespace runtime {

// Texts are UTF-8.
void messagebox(const std::string& title, const std::string& text);

// Tests put a recorder in the box's place; an empty function restores the
// real box.  The recorder is called where the box would have been shown.
using message_box_recorder = std::function<void(const std::string& title, const std::string& text)>;
void install_message_box_recorder(message_box_recorder recorder);

}  // namespace runtime
