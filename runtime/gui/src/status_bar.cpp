#include "runtime/status_bar.h"

#include <qdrawutil.h>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "qt_text.h"

namespace runtime {
namespace {

constexpr std::uint32_t simple_part = 255;

}  // namespace

status_bar::status_bar(QWidget* window, const char* name) : QWidget(window) {
  setObjectName(QString::fromLatin1(name));
  // A new bar has one part across its width, as the Windows control has.
  parts_.push_back(part{});
  if (window) window->installEventFilter(this);
  place();
}

std::int32_t status_bar::send_message(std::uint16_t msg, std::uint32_t wparam,
                                      std::int32_t lparam) {
  switch (msg) {
    case sb_gettextlength: return text_answer(wparam, nullptr);
    case sb_setminheight:
      min_height_ = static_cast<int>(std::min<std::uint32_t>(wparam, 1000));
      place();
      return 1;
    case sb_simple:
      simple_mode_ = wparam != 0;
      update();
      return 1;
    case sb_settext: return set_text(wparam, "");
    default: break;
  }
  (void)lparam;
  return 0;
}

std::int32_t status_bar::send_message(std::uint16_t msg, std::uint32_t wparam,
                                      std::vector<std::int32_t>& longs) {
  switch (msg) {
    case sb_setparts: return set_parts(wparam, longs);
    case sb_getparts: return get_parts(wparam, longs);
    case sb_getborders:
      longs.resize(std::max<std::size_t>(longs.size(), 3));
      longs[0] = horizontal_border_;
      longs[1] = vertical_border_;
      longs[2] = gap_;
      return 1;
    default: break;
  }
  return send_message(msg, wparam, 0);
}

std::int32_t status_bar::send_message(std::uint16_t msg, std::uint32_t wparam, std::string& text) {
  switch (msg) {
    case sb_settext: return set_text(wparam, text);
    case sb_gettext: return text_answer(wparam, &text);
    default: break;
  }
  return send_message(msg, wparam, 0);
}

std::int32_t status_bar::send_message(std::uint16_t msg, std::uint32_t wparam, runtime::rect& r) {
  if (msg == sb_getrect) return part_rect(wparam, r) ? 1 : 0;
  return send_message(msg, wparam, 0);
}

std::int32_t status_bar::set_text(std::uint32_t wparam, const std::string& text) {
  const std::uint32_t index = wparam & 0xFF;
  const std::uint32_t flags = wparam & 0xFF00;
  part* target = nullptr;
  if (index == simple_part) {
    target = &simple_;
  } else if (index < parts_.size()) {
    target = &parts_[index];
  } else {
    return 0;
  }
  target->text = text;
  target->flags = flags;
  update();
  return 1;
}

std::int32_t status_bar::text_answer(std::uint32_t wparam, std::string* buffer) const {
  const std::uint32_t index = wparam & 0xFF;
  const part* source = nullptr;
  if (simple_mode_ || index == simple_part) {
    source = &simple_;
  } else if (index < parts_.size()) {
    source = &parts_[index];
  } else {
    return 0;
  }
  // Windows writes into the caller's buffer; the copy here never runs past
  // the buffer's length.
  if (buffer) *buffer = source->text.substr(0, buffer->size());
  const auto length =
      static_cast<std::uint32_t>(std::min<std::size_t>(source->text.size(), 0xFFFF));
  return static_cast<std::int32_t>(length | (source->flags << 16));
}

std::int32_t status_bar::set_parts(std::uint32_t count, const std::vector<std::int32_t>& edges) {
  if (count == 0 || count > 256 || count > edges.size()) return 0;
  parts_.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) parts_[i].right = edges[i];
  update();
  return 1;
}

std::int32_t status_bar::get_parts(std::uint32_t count, std::vector<std::int32_t>& edges) const {
  const auto copied = std::min<std::size_t>(count, parts_.size());
  if (edges.size() < copied) edges.resize(copied);
  for (std::size_t i = 0; i < copied; ++i) edges[i] = parts_[i].right;
  return static_cast<std::int32_t>(parts_.size());
}

bool status_bar::part_rect(std::uint32_t index, runtime::rect& r) const {
  const int top = vertical_border_;
  const int bottom = height() - vertical_border_;
  if (simple_mode_) {
    r = runtime::rect{horizontal_border_, top, width() - horizontal_border_, bottom};
    return true;
  }
  if (index >= parts_.size()) return false;
  int left = horizontal_border_;
  for (std::uint32_t i = 0; i < index; ++i) {
    const int right = parts_[i].right < 0 ? width() - horizontal_border_ : parts_[i].right;
    left = right + gap_;
  }
  const int right = parts_[index].right < 0 ? width() - horizontal_border_ : parts_[index].right;
  r = runtime::rect{left, top, right, bottom};
  return true;
}

void status_bar::place() {
  const int text_height = std::max(min_height_, fontMetrics().height() + 2);
  const int bar_height = text_height + 2 * vertical_border_;
  if (const QWidget* window = parentWidget()) {
    setGeometry(0, window->height() - bar_height, window->width(), bar_height);
  } else {
    resize(width(), bar_height);
  }
}

bool status_bar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) place();
  return QWidget::eventFilter(watched, event);
}

void status_bar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(this->rect(), palette().window());
  auto draw = [&](const runtime::rect& r, const part& p) {
    const QRect area(r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top));
    qDrawShadePanel(&painter, area, palette(), true, 1);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area.adjusted(3, 0, -2, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_to_qt(p.text));
  };
  runtime::rect r;
  if (simple_mode_) {
    part_rect(0, r);
    draw(r, simple_);
    return;
  }
  for (std::uint32_t i = 0; i < parts_.size(); ++i) {
    if (part_rect(i, r)) draw(r, parts_[i]);
  }
}

}  // namespace runtime
