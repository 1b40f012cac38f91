# The web build: the same engine, game and SDL platform compiled with
# emscripten, linked against the libraries that tools/web/build_libs.py made
# from Debian's sources (listed in QV_WEB_LIBS, by path: a -l flag would turn
# into an emscripten port that wants a download). The data folder comes from
# the native build (QV_WEB_DATA), whose tools made it.
if(NOT QV_WEB_LIBS OR NOT QV_WEB_DATA)
  message(FATAL_ERROR "The web build needs -DQV_WEB_LIBS=<libs.txt> and -DQV_WEB_DATA=<data folder>; use scripts/web")
endif()
file(STRINGS ${QV_WEB_LIBS} QV_WEB_LINES)
set(QV_WEB_INCLUDES)
set(QV_WEB_ARCHIVES)
foreach(line ${QV_WEB_LINES})
  if(line MATCHES "^include (.+)$")
    list(APPEND QV_WEB_INCLUDES ${CMAKE_MATCH_1})
  elseif(line MATCHES "^lib (.+)$")
    list(APPEND QV_WEB_ARCHIVES ${CMAKE_MATCH_1})
  endif()
endforeach()

set(QV_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror)
# The engine catches the errors of a bad scene file; those need real exceptions.
set(QV_WEB_FLAGS -fexceptions)
# EM_ASM names its arguments $0, $1, ...
set(QV_WEB_WARNINGS -Wno-dollar-in-identifier-extension)

file(GLOB_RECURSE QV_WEB_SOURCES CONFIGURE_DEPENDS
  engine/*.cpp game/*.cpp platform/sdl/*.cpp platform/web/*.cpp app/*.cpp)
add_executable(quorvantel ${QV_WEB_SOURCES} ${QV_FONT_SHEET_CPP})
set(QV_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the page and the game go")
set_target_properties(quorvantel PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${QV_WEB_SITE})
target_include_directories(quorvantel PRIVATE ${CMAKE_SOURCE_DIR})
target_include_directories(quorvantel SYSTEM PRIVATE ${QV_WEB_INCLUDES})
target_compile_options(quorvantel PRIVATE ${QV_WARNINGS} ${QV_WEB_WARNINGS} ${QV_WEB_FLAGS})
target_compile_definitions(quorvantel PRIVATE QV_DEFAULT_DATA_DIR="/data" QV_VERSION="${PROJECT_VERSION}"
                                              QV_DATA_FROM_BINARY="data")
# Most of the compile time goes into these headers: parsed once.
target_precompile_headers(quorvantel PRIVATE <nlohmann/json.hpp> <string> <vector> <map> <memory> <functional>)

set(QV_WEB_PRE ${CMAKE_SOURCE_DIR}/platform/web/pre.js)
target_link_options(quorvantel PRIVATE
  ${QV_WEB_FLAGS}
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString']
  # SDL's audio wakes the browser's audio on a tap through these (in a file:
  # their "$" survives no build tool's quoting)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/platform/web/library_funcs.json
  -lidbfs.js
  --pre-js ${QV_WEB_PRE}
  # The music is not packed: each track is fetched when it first plays
  # (tools/web/make_site.py puts the tracks beside the page, pre.js fetches).
  --preload-file ${QV_WEB_DATA}@/data
  "--exclude-file=*.ogg"
  "--exclude-file=*.mp3"
  ${QV_WEB_ARCHIVES})
# The data folder is packed at link time: link again when the native build remade it.
file(GLOB QV_WEB_DATA_STAMPS ${QV_WEB_DATA}/../*.stamp)
set_property(TARGET quorvantel APPEND PROPERTY LINK_DEPENDS ${QV_WEB_PRE} ${QV_WEB_ARCHIVES} ${QV_WEB_DATA_STAMPS})
