function(slapstreet_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                                             -Woverloaded-virtual -Wno-missing-field-initializers)
    if(SLAPSTREET_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(SLAPSTREET_SANITIZE)
        # Halts on the first report of either, so a soak cannot run past one.
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                                                 -fno-sanitize-recover=undefined
                                                 -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined
                                              -fno-sanitize-recover=undefined)
    endif()
endfunction()

# Files under a web/ folder replace, in the browser build, the file of the same name without
# the Web suffix (RumbleDeviceWeb.cpp for RumbleDevice.cpp); the desktop build leaves them out.
function(slapstreet_platform_sources list)
    set(sources ${${list}})
    if(EMSCRIPTEN)
        foreach(file IN LISTS sources)
            if(file MATCHES "/web/([A-Za-z0-9_]+)Web\\.cpp$")
                list(FILTER sources EXCLUDE REGEX "/${CMAKE_MATCH_1}\\.cpp$")
            endif()
        endforeach()
    else()
        list(FILTER sources EXCLUDE REGEX "/web/")
    endif()
    set(${list} ${sources} PARENT_SCOPE)
endfunction()

# A library built from every source file under its folder, so a new file needs no list edit.
function(slapstreet_library target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    slapstreet_platform_sources(sources)
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        set(LINK_SCOPE INTERFACE PARENT_SCOPE)
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    slapstreet_warnings(${target})
    set(LINK_SCOPE PUBLIC PARENT_SCOPE)
endfunction()
