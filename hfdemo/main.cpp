// hfdemo's composition root: the main window with its card pages.
#include <utility>

#include "hfdemo/app/application.h"

int main(int argc, char** argv) {
  // The card pages and the receiver come with their own folders; until
  // they are wired in here, the window shows empty pages and an idle receiver.
  hfdemo::app::window_parts parts;
  return hfdemo::app::run_application(argc, argv, std::move(parts));
}
