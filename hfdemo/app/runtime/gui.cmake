add_library(runtime_gui STATIC
  buttons.cpp
  control_placement.cpp
  dropdown.cpp
  end_signals.cpp
  event_boundary.cpp
  fonts.cpp
  group_box.cpp
  layout_units.cpp
  message_box.cpp
  multiline_edit.cpp
  program.cpp
  registry.cpp
  save_dialog.cpp
  single_line_edit.cpp
  static_text.cpp
  status_bar.cpp
  tab_control.cpp
  timing.cpp
  window.cpp
  window_handles.cpp
)
target_link_libraries(runtime_gui PUBLIC runtime_core Qt6::Widgets PRIVATE api232_ports)
