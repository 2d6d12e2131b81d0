# kvt_version: the generated header quorkvt_version.h, for whatever tells the version (the
# program's title and --version, the tools' --version, the library's version query).
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorkvt_version.h.in
               ${PROJECT_BINARY_DIR}/generated/quorkvt_version.h @ONLY)
add_library(kvt_version INTERFACE)
target_include_directories(kvt_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
