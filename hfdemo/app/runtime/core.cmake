add_library(runtime_core STATIC
  clock.cpp
  external_library.cpp
  pause.cpp
  text.cpp
)
target_link_libraries(runtime_core PUBLIC ${CMAKE_DL_LIBS})
