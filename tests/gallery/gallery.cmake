# Runs the gallery for 10 frames under Xvfb, has it write a screenshot of its
# last frame, and checks the picture. Run with cmake -P; XVFB_RUN, PROGRAM,
# CHECKER and SCREENSHOT are given with -D.
file(REMOVE "${SCREENSHOT}")
execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 2100x1700x24"
    "${PROGRAM}" --frames=10 "--screenshot=${SCREENSHOT}"
  RESULT_VARIABLE program_result)
if(NOT program_result EQUAL 0)
  message(FATAL_ERROR "velduran-gallery under Xvfb ended with ${program_result}")
endif()
execute_process(COMMAND "${CHECKER}" "${SCREENSHOT}" 2000 1640 RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the gallery screenshot ${SCREENSHOT} is not what the window should show")
endif()
message(STATUS "screenshot: ${SCREENSHOT}")
