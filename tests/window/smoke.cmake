# Starts the program for 30 frames under Xvfb, has it write a screenshot of
# its last frame, and checks the picture. Run with cmake -P; XVFB_RUN,
# PROGRAM, CHECKER and SCREENSHOT are given with -D.
#
# The screenshot is kept in the build folder so that a person can look at it.

file(REMOVE "${SCREENSHOT}")
execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 1600x1000x24"
    "${PROGRAM}" --frames=30 "--screenshot=${SCREENSHOT}"
  RESULT_VARIABLE program_result)
if(NOT program_result EQUAL 0)
  message(FATAL_ERROR "velduran under Xvfb ended with ${program_result}")
endif()

execute_process(COMMAND "${CHECKER}" "${SCREENSHOT}" 1440 900 RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the screenshot ${SCREENSHOT} is not what the window should show")
endif()
message(STATUS "screenshot: ${SCREENSHOT}")
