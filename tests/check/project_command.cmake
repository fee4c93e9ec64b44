# Runs `velduran-check <COMMAND> <IN> <OUT>` and compares OUT with EXPECTED
# byte for byte; with EXPECT_ERROR, requires exit code 1 and that message on
# stderr instead.
execute_process(COMMAND ${CHECK} ${COMMAND} ${IN} ${OUT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(DEFINED EXPECT_ERROR)
  if(NOT rc EQUAL 1 OR NOT err STREQUAL "${EXPECT_ERROR}\n")
    message(FATAL_ERROR "expected exit 1 and '${EXPECT_ERROR}', got ${rc}: ${err}")
  endif()
  return()
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velduran-check ${COMMAND} failed (${rc}): ${err}")
endif()
file(READ ${OUT} got)
file(READ ${EXPECTED} want)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "${OUT} differs from ${EXPECTED}")
endif()
