# add_rtlib_program(<name> <sources>...)
# Builds a freestanding static executable that the kernel enters at the
# runtime's start; no C library is linked.
function(add_rtlib_program name)
  add_executable(${name} ${ARGN})
  target_compile_options(${name} PRIVATE
    -fno-stack-protector -fno-asynchronous-unwind-tables -fno-builtin
    "$<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions;-fno-rtti;-fno-threadsafe-statics>")
  target_link_options(${name} PRIVATE
    -nostdlib -static -no-pie -Wl,-e,start -Wl,-u,start -Wl,--gc-sections)
  target_link_libraries(${name} PRIVATE rtlib::start rtlib::rtlib rtlib::freestanding)
endfunction()
