// hfdemo's composition root: the main window with its card pages.
#include "hfdemo/app/application.h"
#include "hfdemo/hfdemo_parts.h"

int main(int argc, char** argv) {
  return hfdemo::app::run_application(argc, argv, hfdemo::hfdemo_parts());
}
