#include "fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace runtime {
namespace {

const QString& simsun() {
  static const QString name = QString::fromUtf8("宋体");
  return name;
}

void register_substitutes() {
  // fonts-wqy-microhei is what the setup installs; the others are what a
  // desktop may have instead.
  const QStringList substitutes{
      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
      QStringLiteral("AR PL UMing CN"), QStringLiteral("Droid Sans Fallback")};
  QFont::insertSubstitutions(simsun(), substitutes);
  QFont::insertSubstitutions(QStringLiteral("SimSun"), substitutes);
}

}  // namespace

QFont control_font() {
  static const bool registered = (register_substitutes(), true);
  (void)registered;
  return QFont(simsun(), 10);
}

}  // namespace runtime
