add_library(runtime_gui STATIC
  event_boundary.cpp
  message_box.cpp
  window_handles.cpp
)
target_link_libraries(runtime_gui PUBLIC runtime_core Qt6::Widgets PRIVATE api232_ports)
