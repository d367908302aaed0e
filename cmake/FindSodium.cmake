find_path(SODIUM_INCLUDE_DIR sodium.h)
find_library(SODIUM_LIBRARY sodium)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Sodium DEFAULT_MSG SODIUM_INCLUDE_DIR SODIUM_LIBRARY)
if(SODIUM_FOUND AND NOT TARGET Sodium::sodium)
  add_library(Sodium::sodium INTERFACE IMPORTED)
  set_target_properties(Sodium::sodium PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${SODIUM_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${SODIUM_LIBRARY}")
endif()
