add_library(runtime_core STATIC
  clock.cpp
  external_library.cpp
  pause.cpp
  text.cpp
)
target_link_libraries(runtime_core PUBLIC ${CMAKE_DL_LIBS})
# Nothing here uses Qt, so no moc pass.
set_target_properties(runtime_core PROPERTIES AUTOMOC OFF)
