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

# A library built from every source file under its folder, so a new file needs no list edit.
function(slapstreet_library target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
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
