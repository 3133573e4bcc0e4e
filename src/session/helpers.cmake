# Date and amount helpers shared by every subsystem; included from this folder's CMakeLists.txt.
add_library(session_helpers
  ${CMAKE_CURRENT_LIST_DIR}/ShamsiDate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AmountWords.cpp
)
target_include_directories(session_helpers PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_features(session_helpers PUBLIC cxx_std_20)
