# Keystrokes (XTest), tray icon, sound (ALSA + libsndfile): each behind a
# small file of its own, added to runtime_gui.
