# Warnings for our own targets (not for third-party sources compiled in).
function(velduran_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
  if(VELDURAN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
