# One velduran-check pick: its exit code and output, then the same pick
# again on the written file, which must change nothing (so the value is in
# the file). Arguments: CHECK, IN, OUT, SEL, ROW, VALUE, EXPECT (stdout, or
# "not offered" for a refused pick).
execute_process(COMMAND ${CHECK} pick ${IN} ${OUT} ${SEL} ${ROW} ${VALUE}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(EXPECT STREQUAL "not offered")
  if(NOT rc EQUAL 2 OR NOT err STREQUAL "not offered: ${VALUE}\n" OR NOT out STREQUAL "")
    message(FATAL_ERROR "expected a refusal, got ${rc}: ${out} ${err}")
  endif()
  return()
endif()
if(NOT rc EQUAL 0 OR NOT out STREQUAL "${EXPECT}\n")
  message(FATAL_ERROR "pick gave ${rc}: ${out} ${err}")
endif()
execute_process(COMMAND ${CHECK} pick ${OUT} ${OUT}.again ${SEL} ${ROW} ${VALUE}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^{\"changed\":false,")
  message(FATAL_ERROR "the pick did not stay in the file: ${rc}: ${out} ${err}")
endif()
