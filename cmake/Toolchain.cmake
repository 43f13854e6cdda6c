# Compiler settings, and the one way to declare a target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# Thin archives: a library is only a list of its object files.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Without fused multiply-add, the same seed gives the same run on every processor.
add_compile_options(-ffp-contract=off -fno-math-errno)
# GCC 12 reports overlapping copies inside std::string that are not there, hence -Wno-restrict.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

set(MOONLEAF_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(MOONLEAF_SANITIZE)
  add_compile_options(-fsanitize=${MOONLEAF_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${MOONLEAF_SANITIZE})
  # The sanitizers watch each object's memory best when the heap hands it out.
  add_compile_definitions(MOONLEAF_PLAIN_HEAP)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let clones of the project share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE})
endif()

# Nearly every file needs these, so they are compiled once.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
add_compile_definitions(FMT_SHARED GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
set(COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
  <mutex> <optional> <span> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)
target_precompile_headers(precompiled PRIVATE ${COMMON_HEADERS})

# moonleaf_target(LIBRARY|PROGRAM name folder...): a target made of every source below the folders.
# Engine and game are linked whole, because classes describe themselves in files that nothing calls.
function(moonleaf_target kind name)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  if(patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  endif()
  if(kind STREQUAL LIBRARY)
    add_library(${name} STATIC ${sources})
  else()
    add_executable(${name} ${sources})
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,engine,game")
  endif()
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
