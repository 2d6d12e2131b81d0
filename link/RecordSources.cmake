# The sources of the clock's records and of how a clock's answers turn into them: plain code that
# the library, the clock simulator and the fuzz targets share.
set(QUORLINK_RECORD_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/records/clock_replies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records/data_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records/liberation_points.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records/race_data_set.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records/record_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records/tolvex_frame.cpp)
