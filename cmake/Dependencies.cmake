# Finds every library the project uses; a missing one stops the configure step at once.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(OPENMPT REQUIRED IMPORTED_TARGET libopenmpt)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
find_path(GLES2_INCLUDE_DIR GLES2/gl2.h REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

add_library(tarvon_deps INTERFACE)
add_library(tarvon::deps ALIAS tarvon_deps)
target_include_directories(tarvon_deps INTERFACE ${GLES2_INCLUDE_DIR})
target_link_libraries(tarvon_deps INTERFACE PkgConfig::SDL2 PkgConfig::SDL2_MIXER
  PkgConfig::OPENMPT PkgConfig::VORBISFILE PNG::PNG JPEG::JPEG ZLIB::ZLIB Threads::Threads)
