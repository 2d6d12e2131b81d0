# kvt_link_static_qt_plugins(target): with a static Qt (the Windows program's), Qt links only its
# default platform plugin into a program; the SQL drivers (built after qtbase, so its Sql
# package does not list them) and the offscreen platform of the tests are linked in here. With a
# shared Qt, the plugins are loaded at run time and nothing is done.
function(kvt_link_static_qt_plugins target)
  get_target_property(qt_type Qt6::Core TYPE)
  if(NOT qt_type STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  # Each plugin with its _init object, which registers it at start-up, after the libraries it
  # links (which its package does not look for itself).
  find_package(SQLite3 REQUIRED)
  find_package(PostgreSQL REQUIRED)
  foreach(plugin QSQLiteDriverPlugin QPSQLDriverPlugin)
    find_package(Qt6${plugin} CONFIG REQUIRED HINTS "${Qt6Sql_DIR}" NO_CMAKE_FIND_ROOT_PATH)
    target_link_libraries(${target} PRIVATE Qt6::${plugin} Qt6::${plugin}_init)
  endforeach()
  qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
endfunction()
