#include "runtime/multiline_edit.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "control_placement.h"

namespace runtime {
namespace {

// The box shows a CR LF as the end of a paragraph.  A lone CR (the "Enter"
// separator inside a logged line) shows as a line break within it and a
// lone LF as its control picture, so that what is shown maps back to the
// exact bytes.  Qt's own line break within a paragraph is that same LINE
// SEPARATOR, so the user's line breaks are kept from ever making one.
constexpr char16_t lone_cr = 0x2028;  // LINE SEPARATOR
constexpr char16_t lone_lf = 0x240A;  // SYMBOL FOR LINE FEED

QString shown_form(const std::string& bytes, std::size_t from = 0) {
  QString shown;
  shown.reserve(static_cast<qsizetype>(bytes.size() - from));
  for (std::size_t i = from; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      shown += QChar(u'\n');
      ++i;
    } else if (c == '\r') {
      shown += QChar(lone_cr);
    } else if (c == '\n') {
      shown += QChar(lone_lf);
    } else {
      shown += QChar(static_cast<unsigned char>(c));
    }
  }
  return shown;
}

std::string bytes_of(const QString& raw) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(raw.size()) + 64);
  for (const QChar ch : raw) {
    const char16_t u = ch.unicode();
    if (u == QChar::ParagraphSeparator) {
      bytes += "\r\n";
    } else if (u == lone_cr) {
      bytes += '\r';
    } else if (u == lone_lf) {
      bytes += '\n';
    } else if (u <= 0xFF) {
      bytes += static_cast<char>(u);
    } else {
      bytes += '?';
    }
  }
  return bytes;
}

}  // namespace

multiline_edit::multiline_edit(QWidget* parent, const char* name, const layout_rect& where)
    : QPlainTextEdit(parent) {
  place_control(*this, name, where);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Every append would otherwise leave an undo step behind, and a log of a
  // day's reading would keep them all.
  setUndoRedoEnabled(false);
  // The selection stays visible when the box loses the focus.
  QPalette colours = palette();
  for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
    colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
  }
  setPalette(colours);
  connect(document(), &QTextDocument::contentsChange, this, [this](int, int, int) {
    if (!writing_) take_user_edit();
  });
}

multiline_edit::~multiline_edit() { disconnect(document(), nullptr, this, nullptr); }

void multiline_edit::set_text(const std::string& text) {
  writing_ = true;
  setPlainText(shown_form(text));
  text_ = text;
  writing_ = false;
}

void multiline_edit::append_line(const std::string& line) { append(line + "\r\n"); }

void multiline_edit::append(const std::string& added) {
  if (added.empty()) return;
  writing_ = true;
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  std::size_t from = 0;
  if (!text_.empty() && text_.back() == '\r' && added.front() == '\n') {
    // The text's last CR and the line's first LF make one line end now.
    end.deletePreviousChar();
    end.insertText(QStringLiteral("\n"));
    from = 1;
  }
  end.insertText(shown_form(added, from));
  text_ += added;
  writing_ = false;
}

void multiline_edit::keyPressEvent(QKeyEvent* event) {
  if (!event->matches(QKeySequence::InsertLineSeparator)) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  // Shift+Enter: the same key without Shift ends the paragraph, through
  // Qt's own handling (read-only box, caret kept in view).
  QKeyEvent enter(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                  event->text(), event->isAutoRepeat(), event->count());
  QPlainTextEdit::keyPressEvent(&enter);
  event->setAccepted(enter.isAccepted());
}

void multiline_edit::insertFromMimeData(const QMimeData* source) {
  // A pasted LF, CR LF or CR already ends a paragraph; a LINE SEPARATOR
  // (copied from a word processor or a web page) is made to end one too.
  QString text = source->text();
  if (!text.contains(QChar::LineSeparator)) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  QMimeData plain;
  plain.setText(text.replace(QChar::LineSeparator, QChar(u'\n')));
  QPlainTextEdit::insertFromMimeData(&plain);
}

long multiline_edit::line_count() const { return document()->blockCount(); }

void multiline_edit::scroll_to_line(long line) {
  QScrollBar* bar = verticalScrollBar();
  const long lines = line_count();
  if (line >= lines) {
    bar->setValue(bar->maximum());
    return;
  }
  const QTextBlock block = document()->findBlockByNumber(static_cast<int>(std::max(1L, line) - 1));
  // The bar counts visual lines: a wrapped paragraph takes several.
  const int first = block.firstLineNumber();
  const int last = first + std::max(1, block.lineCount()) - 1;
  if (first < bar->value()) {
    bar->setValue(first);
  } else if (last >= bar->value() + bar->pageStep()) {
    bar->setValue(last - bar->pageStep() + 1);
  }
}

void multiline_edit::take_user_edit() { text_ = bytes_of(document()->toRawText()); }

}  // namespace runtime
