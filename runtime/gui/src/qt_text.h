// The two ways program texts meet Qt's QString: captions and messages are
// UTF-8; card data and log text are byte strings, one character per byte
// (Latin-1), so that every byte survives a trip through a widget.
#pragma once

#include <QString>
#include <string>

namespace runtime {

inline QString caption_to_qt(const std::string& text) { return QString::fromUtf8(text); }
inline std::string caption_from_qt(const QString& text) { return text.toUtf8().toStdString(); }

inline QString bytes_to_qt(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
// Characters beyond Latin-1 (pasted by the user) become '?'.
inline std::string bytes_from_qt(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace runtime
