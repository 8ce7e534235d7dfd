# The helper that runs the real development service for end-to-end tests (devservice.h).
include_guard(GLOBAL)
target_sources(vellora_testsupport PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/devservice.h ${CMAKE_CURRENT_LIST_DIR}/devservice.cpp)
target_compile_definitions(vellora_testsupport PRIVATE
  VELLORA_DEVSERVER_EXE="$<TARGET_FILE:vellora-devserver>")
add_dependencies(vellora_testsupport vellora-devserver)
