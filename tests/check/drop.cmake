# One velduran-check drop: exit code 0 and exactly EXPECT on stdout; then,
# with TREE, that the written file's tree matches that regular expression.
# Arguments: CHECK, IN, OUT, DRAGGED, TARGET, POSITION, EXPECT, TREE.
execute_process(COMMAND ${CHECK} drop ${IN} ${OUT} ${DRAGGED} ${TARGET} ${POSITION}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "${EXPECT}\n")
  message(FATAL_ERROR "drop gave ${rc}: ${out} ${err}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "drop wrote no ${OUT}")
endif()
if(DEFINED TREE)
  execute_process(COMMAND ${CHECK} tree ${OUT} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "${TREE}")
    message(FATAL_ERROR "the written tree is not as expected (${rc}): ${out} ${err}")
  endif()
endif()
