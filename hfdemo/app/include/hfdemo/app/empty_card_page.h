// A tab page with nothing on it, for a card page that a build leaves out.
#pragma once

#include <QWidget>
#include <memory>

#include "hfdemo/app/card_page.h"

namespace hfdemo::app {

class empty_card_page : public card_page {
 public:
  empty_card_page();
  ~empty_card_page() override;

  QWidget* widget() override { return page_; }
  void select_startup_items() override {}
  void end_automatic_reading() override {}

 private:
  // Owned by Qt once the tab control shows it; deleted here otherwise.
  QWidget* page_;
};

}  // namespace hfdemo::app
