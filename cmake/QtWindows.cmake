# A library of windows: moc for its classes, uic for the Designer forms (.ui files) among its
# sources. A window's header includes its generated form, so every user of the library sees it.
function(kvt_qt_windows target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON)
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
endfunction()
