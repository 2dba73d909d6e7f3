#include "runtime/tray_service.h"

#include "runtime/event_boundary.h"
#include "runtime/window_handles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace runtime {
namespace {

// The icon and its menu belong to the window whose icon they are, and go
// with it; an entry whose icon has gone counts as no entry.
struct shown_icon {
  QPointer<QSystemTrayIcon> icon;
  QPointer<QMenu> menu;
  std::int32_t callback = 0;
};

struct tray_state {
  std::int32_t next_handle = 1;
  // The images are kept rather than a QIcon, so that loading works before
  // (and without) a GUI application.
  std::map<std::int32_t, std::vector<QImage>> icons;
  std::map<std::pair<std::int32_t, std::int32_t>, shown_icon> shown;
  notify_icon_recorder recorder;
  bool recorder_available = true;
};

tray_state& tray() {
  static tray_state t;
  return t;
}

QString executable_dir() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

std::optional<QString> find_file(const std::string& name) {
  const QFileInfo here(QString::fromUtf8(name));
  if (here.isFile()) return here.absoluteFilePath();
  if (here.isAbsolute() || name.empty()) return std::nullopt;
  const QFileInfo beside(QDir(executable_dir()).filePath(QString::fromUtf8(name)));
  if (beside.isFile()) return beside.absoluteFilePath();
  return std::nullopt;
}

std::vector<QImage> read_images(const QString& path) {
  std::vector<QImage> images;
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  do {
    QImage image = reader.read();
    if (image.isNull()) break;
    images.push_back(std::move(image));
  } while (reader.jumpToNextImage());
  return images;
}

QIcon icon_of(std::int32_t handle) {
  QIcon icon;
  const auto it = tray().icons.find(handle);
  if (it == tray().icons.end()) return icon;
  for (const QImage& image : it->second) icon.addPixmap(QPixmap::fromImage(image));
  return icon;
}

QString tip_of(const notifyicondata& record) {
  const std::size_t length = strnlen(record.sztip, sizeof record.sztip);
  return QString::fromUtf8(record.sztip, static_cast<qsizetype>(length));
}

void apply(shown_icon& shown, const notifyicondata& record) {
  if (record.uflags & nif_icon) shown.icon->setIcon(icon_of(record.hicon));
  if (record.uflags & nif_tip) shown.icon->setToolTip(tip_of(record));
  if (record.uflags & nif_message) shown.callback = record.ucallbackmessage;
}

shown_icon* find_shown(std::int32_t hwnd, std::int32_t uid) {
  auto& shown = tray().shown;
  const auto it = shown.find({hwnd, uid});
  if (it == shown.end()) return nullptr;
  if (!it->second.icon) {
    shown.erase(it);
    return nullptr;
  }
  return &it->second;
}

// The click reaches the window the way the shell's callback message did:
// as a mouse-move event, which the window tells from a real one by ypos 0
// and the remainder of xpos.
void deliver_click(std::int32_t hwnd, std::int32_t uid) {
  const shown_icon* shown = find_shown(hwnd, uid);
  if (!shown || shown->callback != wm_mousemove) return;
  run_event([hwnd] {
    if (handle_target* target = find_handle(hwnd)) target->mousemove(0, tray_click_xpos, 0);
  });
}

std::int32_t add_icon(const notifyicondata& record) {
  handle_target* target = find_handle(record.hwnd);
  QWidget* owner = target ? target->handle_widget() : nullptr;
  if (!owner || find_shown(record.hwnd, record.uid)) return 0;
  shown_icon shown;
  shown.icon = new QSystemTrayIcon(owner);
  shown.icon->setObjectName(QStringLiteral("tray_icon"));
  // Some tray hosts open the icon's menu on every click and never report
  // the click itself: the menu's one entry does what the click does.
  shown.menu = new QMenu(owner);
  QAction* restore = shown.menu->addAction(QStringLiteral("Restore"));
  const std::int32_t hwnd = record.hwnd, uid = record.uid;
  QObject::connect(restore, &QAction::triggered, shown.icon,
                   [hwnd, uid] { deliver_click(hwnd, uid); });
  shown.icon->setContextMenu(shown.menu);
  QObject::connect(shown.icon, &QSystemTrayIcon::activated, shown.icon,
                   [hwnd, uid](QSystemTrayIcon::ActivationReason reason) {
                     if (reason == QSystemTrayIcon::Trigger ||
                         reason == QSystemTrayIcon::DoubleClick ||
                         reason == QSystemTrayIcon::MiddleClick)
                       deliver_click(hwnd, uid);
                   });
  apply(shown, record);
  shown.icon->show();
  tray().shown.insert_or_assign({hwnd, uid}, shown);
  return tray_available() ? 1 : 0;
}

std::int32_t delete_icon(const notifyicondata& record) {
  shown_icon* shown = find_shown(record.hwnd, record.uid);
  if (!shown) return 0;
  // Usually called from the icon's own click: the icon and its menu go
  // once that signal has returned.
  shown->icon->hide();
  shown->icon->deleteLater();
  if (shown->menu) shown->menu->deleteLater();
  tray().shown.erase({record.hwnd, record.uid});
  return 1;
}

QWidget* widget_of(long hwnd) {
  handle_target* target = find_handle(hwnd);
  return target ? target->handle_widget() : nullptr;
}

}  // namespace

std::int32_t LoadImageA(std::int32_t /*hinst*/, const std::string& name, std::int32_t type,
                        std::int32_t /*cx*/, std::int32_t /*cy*/, std::int32_t /*flags*/) {
  if (type != image_icon) return 0;
  const std::optional<QString> path = find_file(name);
  if (!path) return 0;
  std::vector<QImage> images = read_images(*path);
  if (images.empty()) return 0;
  auto& t = tray();
  const std::int32_t handle = t.next_handle++;
  t.icons.emplace(handle, std::move(images));
  return handle;
}

std::int32_t DestroyIcon(std::int32_t hicon) { return tray().icons.erase(hicon) > 0 ? 1 : 0; }

std::int32_t Shell_NotifyIconA(std::int32_t message, const notifyicondata& record) {
  auto& t = tray();
  if (t.recorder) {
    t.recorder(message, record);
    return 1;
  }
  switch (message) {
    case nim_add: return add_icon(record);
    case nim_modify: {
      shown_icon* shown = find_shown(record.hwnd, record.uid);
      if (!shown) return 0;
      apply(*shown, record);
      return 1;
    }
    case nim_delete: return delete_icon(record);
    default: return 0;
  }
}

bool tray_available() {
  const auto& t = tray();
  if (t.recorder) return t.recorder_available;
  return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
         QSystemTrayIcon::isSystemTrayAvailable();
}

void install_notify_icon_recorder(notify_icon_recorder recorder, bool available) {
  auto& t = tray();
  t.recorder = std::move(recorder);
  t.recorder_available = available;
}

std::int32_t OpenIcon(long hwnd) {
  QWidget* w = widget_of(hwnd);
  if (!w) return 0;
  if (w->isMinimized()) w->showNormal();
  return 1;
}

std::int32_t SetForegroundWindow(long hwnd) {
  QWidget* w = widget_of(hwnd);
  if (!w) return 0;
  w->raise();
  w->activateWindow();
  return 1;
}

std::int32_t ShowWindow(long hwnd, std::int32_t cmd) {
  QWidget* w = widget_of(hwnd);
  if (!w) return 0;
  switch (cmd) {
    case sw_hide:
      w->hide();
      // Shown again while still minimised, the window would come back
      // minimised, and where no window manager answers the restore Qt
      // takes it for minimised again a moment later: a window hidden in
      // the tray comes back as a normal window.
      if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
      return 1;
    case sw_showminimized: w->showMinimized(); return 1;
    default: return 0;
  }
}

}  // namespace runtime
