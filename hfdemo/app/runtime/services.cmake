# Keystrokes (XTest), tray icon, sound (ALSA + libsndfile): each platform
# behind one small file (x11_keyboard.cpp, tray_service.cpp,
# alsa_player.cpp), added to runtime_gui.
target_sources(runtime_gui PRIVATE
  alsa_player.cpp
  keybd_event.cpp
  keysym_table.cpp
  sound.cpp
  tray_service.cpp
  x11_keyboard.cpp
)
target_link_libraries(runtime_gui PRIVATE X11::X11 X11::Xtst PkgConfig::ALSA PkgConfig::SNDFILE)
