# The browser build: dice-delve.js / .wasm from the rules and screens, the SDL-free part
# of the headless backend (for the automation's JSON) and the web backend. The pictures, fonts
# and sounds come from a native build's asset folder, since the asset forge runs natively.
set(DD_NATIVE_ASSETS ${CMAKE_SOURCE_DIR}/build/assets CACHE PATH
  "The asset folder of a native build, packed into the site")

dd_library(dd_web DIRS src/platform/web
  LINKS dd_automation dd_text dd_input dd_web_common dd_engine dd_stb)
add_executable(dice-delve src/app/web/web_main.cpp)
set_target_properties(dice-delve PROPERTIES SUFFIX ".js")
target_link_libraries(dice-delve PRIVATE dd_web dd_scenes dd_game)
dd_strict(dice-delve)

# The packed asset folder: pictures and the font as they are, effects as WAV, music as MP3
# (every browser decodes it; the desktop keeps its own files).
set(DD_WEB_PACK ${CMAKE_BINARY_DIR}/pack)
set(pack_stamp ${CMAKE_BINARY_DIR}/pack.stamp)
add_custom_command(OUTPUT ${pack_stamp}
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/web_pack.sh ${DD_NATIVE_ASSETS} ${DD_WEB_PACK}
  COMMAND ${CMAKE_COMMAND} -E touch ${pack_stamp}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web_pack.sh ${DD_NATIVE_ASSETS}/.forged
  COMMENT "Packing the assets for the browser"
  VERBATIM)
add_custom_target(dd_web_pack DEPENDS ${pack_stamp})
add_dependencies(dice-delve dd_web_pack)
set_property(TARGET dice-delve APPEND PROPERTY LINK_DEPENDS ${pack_stamp})

# The page's module carries no assets: the page writes them into its file system in two packs
# (what the title needs first, the rest while it plays); the benchmark's preloads them all.
set(DD_WEB_LINK_OPTIONS
  -sMODULARIZE=1 -sEXPORT_NAME=createDiceDelve -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall,cwrap,FS
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1)
target_link_options(dice-delve PRIVATE ${DD_WEB_LINK_OPTIONS}
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall,cwrap,FS,callMain
  -sEXPORTED_FUNCTIONS=_main,_dd_web_state,_dd_web_events,_dd_web_frames,_dd_web_draws,_dd_web_redraw,_dd_web_rest_arrived)

# The benchmark page's module: the busiest battle frame on the real renderer (see
# bench/web/); it loads the site's packed assets.
add_executable(dice-delve-bench bench/web/meteo_bench.cpp)
set_target_properties(dice-delve-bench PROPERTIES SUFFIX ".js")
target_link_libraries(dice-delve-bench PRIVATE dd_web dd_game)
target_include_directories(dice-delve-bench PRIVATE ${CMAKE_SOURCE_DIR}/bench)
dd_strict(dice-delve-bench)
add_dependencies(dice-delve-bench dd_web_pack)
target_link_options(dice-delve-bench PRIVATE ${DD_WEB_LINK_OPTIONS} --preload-file ${DD_WEB_PACK}@/assets
  -sEXPORTED_FUNCTIONS=_main,_dd_bench_report,_dd_bench_quads,_dd_bench_reset)

# The generator check: the game's draws for a seed, run under node by a native test. The
# package file keeps node from reading emcc's output as an ES module, which the repository's
# own package file would make it.
file(WRITE ${CMAKE_BINARY_DIR}/package.json "{\"type\": \"commonjs\"}\n")
add_executable(lrand48-draws tests/web/draw_check/lrand48_draws.cpp)
set_target_properties(lrand48-draws PROPERTIES SUFFIX ".js")
target_link_libraries(lrand48-draws PRIVATE dd_engine)
target_link_options(lrand48-draws PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sSINGLE_FILE=1)
dd_strict(lrand48-draws)
