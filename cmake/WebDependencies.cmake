# The browser build's libraries: the same versions as the desktop's packages, compiled from their
# sources with emscripten. Each is declared with its upstream release; a copy of the archive in
# SLAPSTREET_THIRD_PARTY_DIR is used instead when it is there, so a machine without internet builds
# the same sources. The targets keep the desktop's names, so the module lists in src/ stay one.
include(FetchContent)

set(SLAPSTREET_THIRD_PARTY_DIR "${PROJECT_SOURCE_DIR}/../shared/third_party"
    CACHE PATH "Folder holding the library archives of the browser build")

# slapstreet_web_source(<name> <archive> <sha256> <upstream url> [OWN_LISTS] [PATCH <file>])
# Without OWN_LISTS the library is compiled by the lists below, not its own.
function(slapstreet_web_source name archive hash upstream)
    cmake_parse_arguments(SOURCE "OWN_LISTS" "PATCH" "" ${ARGN})
    set(local "${SLAPSTREET_THIRD_PARTY_DIR}/${archive}")
    if(EXISTS "${local}")
        set(url "${local}")
    else()
        set(url "${upstream}")
    endif()
    set(extra "")
    if(NOT SOURCE_OWN_LISTS)
        list(APPEND extra SOURCE_SUBDIR no-lists)
    endif()
    if(SOURCE_PATCH)
        list(APPEND extra PATCH_COMMAND patch -p1 -i "${SOURCE_PATCH}")
    endif()
    FetchContent_Declare(${name} URL "${url}" URL_HASH SHA256=${hash}
                         DOWNLOAD_EXTRACT_TIMESTAMP ON ${extra})
    FetchContent_MakeAvailable(${name})
    string(TOLOWER ${name} lower)
    set(${name}_SOURCE_DIR "${${lower}_SOURCE_DIR}" PARENT_SCOPE)
    set(${name}_BINARY_DIR "${${lower}_BINARY_DIR}" PARENT_SCOPE)
endfunction()

# Libraries from other projects are compiled without our warnings and without exception catching,
# which only our own code needs.
function(slapstreet_web_library target)
    add_library(${target} STATIC ${ARGN})
    target_compile_options(${target} PRIVATE -w)
endfunction()

# ---- zlib, libpng (colour emoji strikes are PNG)
slapstreet_web_source(zlib zlib-1.2.13.tar.gz
    82ff19bf77a3cfc52e82eea6d752c282947cf419f69634727a685b0e54290c5b
    https://github.com/madler/zlib/releases/download/v1.2.13/zlib-1.2.13.tar.gz)
set(zlib_files adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate
               inftrees trees uncompr zutil)
list(TRANSFORM zlib_files PREPEND "${zlib_SOURCE_DIR}/")
list(TRANSFORM zlib_files APPEND ".c")
slapstreet_web_library(slapstreet_zlib ${zlib_files})
target_compile_definitions(slapstreet_zlib PRIVATE HAVE_UNISTD_H)
target_include_directories(slapstreet_zlib SYSTEM PUBLIC "${zlib_SOURCE_DIR}")

slapstreet_web_source(libpng libpng-1.6.39.tar.gz
    370570c04c30bb097e508da42f23677f46cc36cb655635f4bd57dc971527751d
    https://github.com/pnggroup/libpng/archive/refs/tags/v1.6.39.tar.gz)
set(png_config_dir "${CMAKE_BINARY_DIR}/_headers/png")
configure_file("${libpng_SOURCE_DIR}/scripts/pnglibconf.h.prebuilt"
               "${png_config_dir}/pnglibconf.h" COPYONLY)
set(png_files png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset pngtrans
              pngwio pngwrite pngwtran pngwutil)
list(TRANSFORM png_files PREPEND "${libpng_SOURCE_DIR}/")
list(TRANSFORM png_files APPEND ".c")
slapstreet_web_library(slapstreet_png ${png_files})
target_include_directories(slapstreet_png SYSTEM PUBLIC "${libpng_SOURCE_DIR}" "${png_config_dir}")
target_compile_definitions(slapstreet_png PRIVATE PNG_ARM_NEON_OPT=0)
target_link_libraries(slapstreet_png PUBLIC slapstreet_zlib)
add_library(PkgConfig::PNG INTERFACE IMPORTED)
target_link_libraries(PkgConfig::PNG INTERFACE slapstreet_png)

# ---- FreeType, through its own lists, finding the libpng and zlib above (web/cmake)
list(PREPEND CMAKE_MODULE_PATH "${PROJECT_SOURCE_DIR}/web/cmake")
set(FT_DISABLE_HARFBUZZ ON CACHE BOOL "" FORCE)
set(FT_DISABLE_BZIP2 ON CACHE BOOL "" FORCE)
set(FT_DISABLE_BROTLI ON CACHE BOOL "" FORCE)
set(FT_DISABLE_ZLIB OFF CACHE BOOL "" FORCE)
set(FT_REQUIRE_PNG ON CACHE BOOL "" FORCE)
set(SKIP_INSTALL_ALL ON CACHE BOOL "" FORCE)
slapstreet_web_source(freetype freetype-2.12.1.tar.gz
    153972792b37d62d8ef74e7fa88086728cc0db85a7ccf6767e372a9bc6b12bcb
    https://github.com/freetype/freetype/archive/refs/tags/VER-2-12-1.tar.gz OWN_LISTS)
target_compile_options(freetype PRIVATE -w)
add_library(PkgConfig::FREETYPE INTERFACE IMPORTED)
target_link_libraries(PkgConfig::FREETYPE INTERFACE freetype)

# ---- SQLite: the amalgamation; no threads in the page, and no write-ahead log, which needs
# shared memory the browser's file system does not have (the journal keeps commits atomic).
slapstreet_web_source(sqlite sqlite-amalgamation-3.53.2.tar.gz
    3d5da6e77dab1e793ee41aca7d16763fdf08c366b9461f895a65d842d66b2fc9
    https://sqlite.org/2026/sqlite-amalgamation-3530200.zip)
slapstreet_web_library(slapstreet_sqlite "${sqlite_SOURCE_DIR}/sqlite3.c")
target_compile_definitions(slapstreet_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_WAL
                                                     SQLITE_OMIT_LOAD_EXTENSION)
target_include_directories(slapstreet_sqlite SYSTEM PUBLIC "${sqlite_SOURCE_DIR}")
add_library(PkgConfig::SQLITE INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SQLITE INTERFACE slapstreet_sqlite)

# ---- Bullet: its three single-file builds of the parts the game uses
slapstreet_web_source(bullet bullet3-3.24.tar.gz
    ab9c97dbdda51024571b8dd8794dec534e96038dd53f801b17d5daf3979e35b9
    https://github.com/bulletphysics/bullet3/archive/refs/tags/3.24.tar.gz)
slapstreet_web_library(slapstreet_bullet "${bullet_SOURCE_DIR}/src/btLinearMathAll.cpp"
                                         "${bullet_SOURCE_DIR}/src/btBulletCollisionAll.cpp"
                                         "${bullet_SOURCE_DIR}/src/btBulletDynamicsAll.cpp")
target_include_directories(slapstreet_bullet SYSTEM PUBLIC "${bullet_SOURCE_DIR}/src")
add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_link_libraries(PkgConfig::BULLET INTERFACE slapstreet_bullet)

# ---- Recast/Detour. The desktop's packaged 1.5.1 is a later snapshot with box obstacles, which
# the release lacks; the patch adds them and the tile cache's up-to-date answer as it has them.
slapstreet_web_source(recast recastnavigation-1.5.1.tar.gz
    c508cdd094824c193d9718b6e3f22929b4aade2f5075af00428cfee1657553d3
    https://github.com/recastnavigation/recastnavigation/archive/refs/tags/1.5.1.tar.gz
    PATCH "${PROJECT_SOURCE_DIR}/web/patches/recastnavigation-box-obstacles.patch")
add_library(recastnavigation INTERFACE)
foreach(component Recast Detour DetourCrowd DetourTileCache)
    file(GLOB component_sources "${recast_SOURCE_DIR}/${component}/Source/*.cpp")
    slapstreet_web_library(slapstreet_${component} ${component_sources})
    target_include_directories(slapstreet_${component} SYSTEM PUBLIC
                               "${recast_SOURCE_DIR}/${component}/Include")
    target_link_libraries(recastnavigation INTERFACE slapstreet_${component})
endforeach()
target_link_libraries(slapstreet_DetourCrowd PUBLIC slapstreet_Detour)
target_link_libraries(slapstreet_DetourTileCache PUBLIC slapstreet_Detour)

# ---- SDL2 through its own lists: its emscripten video, input and events
set(SDL_SHARED OFF CACHE BOOL "" FORCE)
set(SDL_STATIC ON CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
set(SDL2_DISABLE_SDL2MAIN ON CACHE BOOL "" FORCE)
set(SDL2_DISABLE_INSTALL ON CACHE BOOL "" FORCE)
set(SDL_AUDIO OFF CACHE BOOL "" FORCE)
slapstreet_web_source(SDL2 SDL2-2.26.5.tar.gz
    fda822de0330af41fb0ad0ef0c24c4f202a6a03e86fa0ad38442c1adf9438c11
    https://github.com/libsdl-org/SDL/releases/download/release-2.26.5/SDL2-2.26.5.tar.gz OWN_LISTS)
target_compile_options(SDL2-static PRIVATE -w)

# ---- GL and OpenAL come with emscripten: WebGL2 and its Web Audio OpenAL
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
target_link_options(PkgConfig::EPOXY INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
target_link_libraries(PkgConfig::OPENAL INTERFACE openal)
add_library(Threads::Threads INTERFACE IMPORTED)

# ---- Header-only libraries from the build machine's packages, copied into the build so the
# wasm compile never sees the machine's C library headers beside them.
set(web_headers "${CMAKE_BINARY_DIR}/_headers/include")
foreach(header glm/glm.hpp nlohmann/json.hpp CLI/CLI.hpp spdlog/spdlog.h fmt/format.h)
    string(MAKE_C_IDENTIFIER ${header} variable)
    find_path(WEB_${variable} ${header} HINTS /usr/include /usr/local/include
              NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    get_filename_component(folder ${header} DIRECTORY)
    file(COPY "${WEB_${variable}}/${folder}" DESTINATION "${web_headers}")
endforeach()
add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE "${web_headers}")
foreach(target glm::glm nlohmann_json::nlohmann_json CLI11::CLI11)
    add_library(${target} INTERFACE IMPORTED)
    target_link_libraries(${target} INTERFACE web_headers)
endforeach()
add_library(spdlog::spdlog INTERFACE IMPORTED)
target_link_libraries(spdlog::spdlog INTERFACE web_headers)
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_HEADER_ONLY FMT_HEADER_ONLY
                                                    SPDLOG_FMT_EXTERNAL)
