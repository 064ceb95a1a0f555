# FreeType's lists look for libpng; in the browser build it is the one compiled beside it.
set(PNG_FOUND TRUE)
set(PNG_LIBRARIES slapstreet_png)
get_target_property(PNG_INCLUDE_DIRS slapstreet_png INTERFACE_INCLUDE_DIRECTORIES)
set(PNG_DEFINITIONS "")
