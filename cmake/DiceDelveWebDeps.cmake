# The browser build finds nothing of the host system on its own (the toolchain keeps to its own
# sysroot), so the header-only libraries come in from the host's include folder one by one:
# linking the whole of /usr/include would bring glibc's headers in over emscripten's.
set(DD_HOST_INCLUDE ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${DD_HOST_INCLUDE})
foreach(dir nlohmann stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${DD_HOST_INCLUDE}/${dir} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${DD_HOST_INCLUDE})
add_library(dd_stb INTERFACE)
target_include_directories(dd_stb SYSTEM INTERFACE ${DD_HOST_INCLUDE})
