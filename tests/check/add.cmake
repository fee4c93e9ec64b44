# One velduran-check add: its exit code and its output line, matched against
# EXPECT (a regular expression); with RC 1 or 2 a refusal, whose stdout must
# stay empty. Arguments: CHECK, IN, OUT, WHAT, SEL (may be empty), EXPECT,
# RC (0 unless told).
if(NOT DEFINED RC)
  set(RC 0)
endif()
if(SEL STREQUAL "")
  execute_process(COMMAND ${CHECK} add ${IN} ${OUT} ${WHAT} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND ${CHECK} add ${IN} ${OUT} ${WHAT} ${SEL}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if(NOT rc EQUAL RC)
  message(FATAL_ERROR "add gave ${rc}, expected ${RC}: ${out} ${err}")
endif()
if(NOT RC EQUAL 0)
  if(NOT out STREQUAL "" OR err STREQUAL "" OR NOT err MATCHES "${EXPECT}")
    message(FATAL_ERROR "expected a refusal matching ${EXPECT}: ${out} ${err}")
  endif()
  return()
endif()
if(NOT out MATCHES "^${EXPECT}\n$")
  message(FATAL_ERROR "add gave: ${out} ${err}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "add wrote no ${OUT}")
endif()
