# The browser build's program: index.html, slapstreet.js, slapstreet.wasm and slapstreet.data
# (assets/ and the game's fonts cut down to its own characters) in the build folder.
set(web_fonts_dir "${CMAKE_BINARY_DIR}/_fonts")
set(font_names Mplus1-Black.otf NotoSans-Bold.ttf NotoSansCJK-Bold.ttc DejaVuSans-Bold.ttf
               NotoColorEmoji.ttf)

find_program(WEB_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
execute_process(COMMAND "${WEB_FONT_PYTHON}" -c "import fontTools" RESULT_VARIABLE no_fonttools
                OUTPUT_QUIET ERROR_QUIET)
if(no_fonttools)
    message(FATAL_ERROR "the browser build cuts its fonts with fontTools: scripts/setup --web")
endif()

set(font_sources)
set(font_outputs)
foreach(name IN LISTS font_names)
    string(MAKE_C_IDENTIFIER ${name} variable)
    find_file(WEB_FONT_${variable} ${name} PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES opentype/mplus truetype/noto opentype/noto truetype/dejavu
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    list(APPEND font_sources "${WEB_FONT_${variable}}")
    list(APPEND font_outputs "${web_fonts_dir}/${name}")
endforeach()

set(text_folders "${PROJECT_SOURCE_DIR}/src/content" "${PROJECT_SOURCE_DIR}/src/game"
                 "${PROJECT_SOURCE_DIR}/assets")
file(GLOB_RECURSE game_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/content/*
     ${PROJECT_SOURCE_DIR}/src/game/*)
file(GLOB_RECURSE game_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set(subset_script "${PROJECT_SOURCE_DIR}/web/subset_fonts.py")
add_custom_command(OUTPUT ${font_outputs}
    COMMAND "${WEB_FONT_PYTHON}" "${subset_script}" "${web_fonts_dir}" ${text_folders}
            -- ${font_sources}
    DEPENDS "${subset_script}" ${font_sources} ${game_texts} ${game_assets}
    COMMENT "Cutting the fonts down to the game's characters")
add_custom_target(web_fonts DEPENDS ${font_outputs})

set(page "${CMAKE_BINARY_DIR}/index.html")
add_custom_command(OUTPUT "${page}"
    COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/web/index.html" "${page}"
    DEPENDS "${PROJECT_SOURCE_DIR}/web/index.html")
add_custom_target(web_page ALL DEPENDS "${page}")

add_dependencies(slapstreet web_fonts web_page)
set_target_properties(slapstreet PROPERTIES SUFFIX ".js"
                                            RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
set_property(TARGET slapstreet APPEND PROPERTY LINK_DEPENDS ${font_outputs} ${game_assets})
target_link_options(slapstreet PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=134217728
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=[FS,ENV,addRunDependency,removeRunDependency]"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${web_fonts_dir}@/usr/share/fonts/slapstreet")
