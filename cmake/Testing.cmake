include(GoogleTest)

# What every test runs with: the leak checker knows what system libraries keep for themselves.
set(KVT_TEST_ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp")

if(WIN32 AND CMAKE_CROSSCOMPILING)
  # A Windows build's tests run under Wine, all under the label "wine", in a Wine prefix of the
  # build's own (never the user's), which the fixture "wine" makes before the first test.
  set(KVT_TEST_LABEL wine)
  set(QUORKVT_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE
                 @ONLY)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
  add_test(NAME Wine.PrefixOfTheBuild COMMAND ${CMAKE_BINARY_DIR}/wine-run --prepare)
  set_tests_properties(Wine.PrefixOfTheBuild PROPERTIES LABELS wine FIXTURES_SETUP wine
                                                        TIMEOUT 300)
else()
  set(KVT_TEST_LABEL link)
endif()

# kvt_add_test(name SOURCES ... LIBS ... [LABELS ...] [FIXTURES ...] [SERIAL filter] [OWN_MAIN]
# [SERVER] [NOT_UNDER_WINE filter] [COM_PORTS]): one GoogleTest program, its cases registered with
# ctest. FIXTURES: the ctest fixtures its cases need set up first. SERIAL: the cases (a GoogleTest
# filter) that judge times on a clock's line; ctest runs each of them alone, so that the suite's
# own cases add no load under them. OWN_MAIN: the sources bring their own main. SERVER: the cases
# need the tests' database server (app/shell/tests). Under Wine the program is one test: a Wine
# start per case would cost more than the cases; NOT_UNDER_WINE names the cases (a GoogleTest
# filter) that cannot run there, and COM_PORTS says that the program plugs clocks in on the COM
# ports, which all programs in the build's Wine prefix share, so that no two such run at once.
function(kvt_add_test name)
  cmake_parse_arguments(ARG "OWN_MAIN;SERVER;COM_PORTS" "SERIAL;NOT_UNDER_WINE"
                        "SOURCES;LIBS;LABELS;FIXTURES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  if("program" IN_LIST ARG_LABELS)
    kvt_link_static_qt_plugins(${name})
  endif()
  if(CMAKE_CROSSCOMPILING)
    set(filter "")
    if(ARG_NOT_UNDER_WINE)
      set(filter --gtest_filter=-${ARG_NOT_UNDER_WINE})
    endif()
    add_test(NAME ${name} COMMAND ${name} ${filter})
    set_tests_properties(${name} PROPERTIES LABELS wine FIXTURES_REQUIRED wine TIMEOUT 300)
    if(ARG_COM_PORTS)
      set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wine_com_ports)
    endif()
    return()
  endif()
  set(environment "${KVT_TEST_ENVIRONMENT}")
  if("program" IN_LIST ARG_LABELS)
    # Qt is built without frame pointers: the leak checker unwinds its frames the slow way, so
    # that a leak inside Qt shows, and is suppressed, by the Qt function that made it.
    string(APPEND environment ":fast_unwind_on_malloc=0")
  endif()
  set(fixtures ${ARG_FIXTURES})
  if(ARG_SERVER)
    list(APPEND fixtures test_server)
  endif()
  # Each property with its value: an empty LABELS would vanish from the list and make the next
  # word, ENVIRONMENT, a label, and the environment a property name.
  set(properties TIMEOUT 120 ENVIRONMENT "${environment}")
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  if(fixtures)
    list(APPEND properties FIXTURES_REQUIRED "${fixtures}")
  endif()
  set(others "")
  if(ARG_SERIAL)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${ARG_SERIAL}"
      PROPERTIES ${properties} RUN_SERIAL TRUE)
    set(others "-${ARG_SERIAL}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${others}"
    PROPERTIES ${properties})
endfunction()

# The cases on the tests' database server (kvt_add_test SERVER), left out under Wine: the server
# is a Linux one that scripts/test-server.sh starts, reached through a Unix socket only, which
# the Windows client library under Wine cannot reach.
set(KVT_SERVER_CASES "*/Servidor:RegisterServerTest.*")

# kvt_add_unprivileged_test(name target filter): the cases of a GoogleTest program that filter
# picks, once more as the user nobody when ctest runs as root, for the cases in which a file's
# mode must count (it never does for root).
function(kvt_add_unprivileged_test name target filter)
  add_test(NAME ${name}
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/unprivileged.sh $<TARGET_FILE:${target}>
            --gtest_filter=${filter})
  set_tests_properties(${name} PROPERTIES TIMEOUT 60 ENVIRONMENT "${KVT_TEST_ENVIRONMENT}")
endfunction()

# kvt_check_layer(library header): a test that a file linking library cannot include header,
# which belongs to a layer the library may not use. It builds such a file and passes only on the
# compiler's "no such file".
function(kvt_check_layer library header)
  set(name layer_${library}_without_${header})
  string(MAKE_C_IDENTIFIER ${name} name)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp "#include \"${header}\"\n")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${library})
  add_test(NAME Layers.${library}.Without.${header}
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${name})
  set_tests_properties(Layers.${library}.Without.${header} PROPERTIES
    LABELS layers PASS_REGULAR_EXPRESSION "${header}: No such file or directory")
endfunction()
