# The loader looks every symbol up in a program's libraries in the order the program names them. Naming Qt's core
# libraries and the C++ library first, which define most of what the client's and Qt's own libraries look up, makes
# each of those look-ups pass fewer libraries.
function(corvantile_name_qt_first target)
  target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed"
    $<TARGET_LINKER_FILE:Qt6::Core> $<TARGET_LINKER_FILE:Qt6::Gui> $<TARGET_LINKER_FILE:Qt6::Widgets> -lstdc++
    "LINKER:--pop-state")
endfunction()
