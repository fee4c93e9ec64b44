# One velduran-check tree: its exit code and the start of its output.
# Arguments: CHECK, IN, SEL (may be empty), RC, and OUT (a regular
# expression on stdout) or ERR (one on stderr).
set(command ${CHECK} tree ${IN})
if(NOT SEL STREQUAL "")
  list(APPEND command ${SEL})
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL RC)
  message(FATAL_ERROR "tree gave ${rc}, expected ${RC}: ${out} ${err}")
endif()
if(DEFINED OUT AND NOT out MATCHES "${OUT}")
  message(FATAL_ERROR "unexpected output: ${out}")
endif()
if(DEFINED ERR AND NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "unexpected message: ${err}")
endif()
