# Writes OUTPUT with the program's VERSION and the git commit of SOURCE_DIR ("unknown" when the
# sources are not a git checkout or git is missing). Run with cmake -P at build time.
set(commit "unknown")
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
                    OUTPUT_VARIABLE head RESULT_VARIABLE failed ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT failed AND head)
        set(commit "${head}")
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} status --porcelain
                                --untracked-files=no
                        OUTPUT_VARIABLE changes RESULT_VARIABLE status_failed ERROR_QUIET)
        if(NOT status_failed AND changes)
            set(commit "${commit}-modified")
        endif()
    endif()
endif()
set(text "#pragma once\n\n// Written by the build (cmake/BuildInfo.cmake).\nnamespace app {\ninline constexpr const char* PROGRAM_VERSION = \"${VERSION}\";\ninline constexpr const char* PROGRAM_COMMIT = \"${commit}\";\n} // namespace app\n")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} existing)
else()
    set(existing "")
endif()
if(NOT existing STREQUAL text)
    file(WRITE ${OUTPUT} "${text}")
endif()
