# Binds a shared library's references to its own definitions at link time: its functions, as -Bsymbolic-functions
# does, and its vtables, type information and meta-objects too, so that loading it takes fewer symbol look-ups. The
# data that may be defined twice in the process stays preemptible (cmake/preemptible_data_list). Archives linked
# whole into the library are named after the target.
function(corvantile_bind_locally target)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.dynamic-list)
  add_custom_command(TARGET ${target} PRE_LINK
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/preemptible_data_list ${CMAKE_NM} ${list_file} $<TARGET_OBJECTS:${target}> ${ARGN}
    COMMAND_EXPAND_LISTS VERBATIM)
  target_link_options(${target} PRIVATE -Wl,--dynamic-list=${list_file})
endfunction()
