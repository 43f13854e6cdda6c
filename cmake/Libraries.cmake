# The Debian libraries that we call. packages.txt names the packages that bring them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_library(LPEG liblua5.4-lpeg.a REQUIRED)

# moonleaf_library(name module...): the target lib::name for some pkg-config modules. Their other
# compiler flags are left out, since they would not match the precompiled header.
function(moonleaf_library name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(lib::${name} INTERFACE IMPORTED)
  target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

moonleaf_library(media sdl2 SDL2_image SDL2_mixer SDL2_ttf libunibreak)
moonleaf_library(data sqlite3 libzip nettle)
moonleaf_library(curl libcurl)
moonleaf_library(lua lua5.4-c++)

set(ENGINE_LIBRARIES lib::media lib::data lib::curl ${LPEG} lib::lua Threads::Threads)
set(GAME_LIBRARIES Threads::Threads)
