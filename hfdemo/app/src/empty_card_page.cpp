#include "hfdemo/app/empty_card_page.h"

namespace hfdemo::app {

empty_card_page::empty_card_page() : page_(new QWidget) {}

empty_card_page::~empty_card_page() { delete page_; }

}  // namespace hfdemo::app
