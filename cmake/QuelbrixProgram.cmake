# add_quelbrix_program(<name> <source.bas>)
# Compiles a Quelbrix program with qxc into the static executable <name> in
# the current binary directory. Inside the runtime's own build the qxc
# target is used; from an installed package, the qxc installed with it.
function(add_quelbrix_program name source)
  get_filename_component(source_path ${source} ABSOLUTE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${name})
  if(TARGET qxc)
    set(compiler $<TARGET_FILE:qxc>)
    set(compiler_dependencies qxc rtlib rtlib_start rtlib_freestanding)
  elseif(QXC_EXECUTABLE)
    set(compiler ${QXC_EXECUTABLE})
    set(compiler_dependencies ${QXC_EXECUTABLE})
  else()
    message(FATAL_ERROR "add_quelbrix_program: qxc not found (set QXC_EXECUTABLE)")
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${compiler} -o ${output} ${source_path}
    DEPENDS ${source_path} ${compiler_dependencies}
    COMMENT "Compiling Quelbrix program ${name}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${output})
endfunction()
