# FreeType's lists look for zlib; in the browser build it is the one compiled beside it.
set(ZLIB_FOUND TRUE)
set(ZLIB_LIBRARIES slapstreet_zlib)
get_target_property(ZLIB_INCLUDE_DIRS slapstreet_zlib INTERFACE_INCLUDE_DIRECTORIES)
