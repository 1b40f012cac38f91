# What keeps the build short on a small machine.
#
# Precompiled headers for the desktop, test and sanitizer builds. Nearly
# every file includes nlohmann/json (through engine/Node.hpp), and parsing it
# took most of each file's compile time; now each group of targets parses it
# once. One header per group of targets built with the same flags and macros
# (GCC and clang refuse a header precompiled with other ones): qv_tests' (SDL's
# macros, and GoogleTest), and qv_engine's, shared by qv_game. The few files
# of the other targets compile faster without one.
# GCC 12 forgets, for code that comes from a precompiled header, that
# libstdc++'s inlined string copies lie in a system header, and reports its
# known false positives there (-Warray-bounds, -Wstringop-overflow) as errors
# in our files; our libraries at -O3 meet them, the tests at -O1 do not. So
# with GCC only the tests use one.
# -DQV_PCH=OFF builds without them, as each file stands on its own.
option(QV_PCH "Precompile the heavy headers (nlohmann/json, GoogleTest, the standard library)" ON)
if(QV_PCH)
  set(QV_PCH_COMMON <nlohmann/json.hpp> <algorithm> <functional> <map> <memory> <optional> <set> <string>
                    <vector>)
  if(TARGET qv_tests)
    target_precompile_headers(qv_tests PRIVATE ${QV_PCH_COMMON} <gtest/gtest.h> <filesystem> <fstream> <sstream>)
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_precompile_headers(qv_engine PRIVATE ${QV_PCH_COMMON})
    target_precompile_headers(qv_game REUSE_FROM qv_engine)
  endif()
endif()

# The tests' own files at -O1: GCC at -O3 spent most of its time on them
# (the bodies GoogleTest's macros expand to), while the game's code they test
# stays as optimised as the build type says.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND TARGET qv_tests)
  target_compile_options(qv_tests PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>)
endif()
