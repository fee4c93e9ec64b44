# The window draws only when something happens: with the café example open
# and nobody touching it, the program may use at most 2 % of one processor
# over 10 seconds. It runs as a user starts it (an unattended run draws its
# frames without pause), with its data folder in the build folder, and ends
# through SIGTERM. Run with cmake -P; XVFB_RUN, RUNNER, PROGRAM and WORK are
# given with -D.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(idle_seconds 10)

execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 1600x1000x24"
    sh "${RUNNER}" "${PROGRAM}" "${WORK}" ${idle_seconds} TERM - "velduran://open?example=zaak"
  RESULT_VARIABLE run_result
  OUTPUT_VARIABLE run_output
  ERROR_VARIABLE run_errors)
if(NOT run_result EQUAL 0)
  message(FATAL_ERROR "the run under Xvfb failed (${run_result}):\n${run_output}\n${run_errors}")
endif()
string(REGEX MATCH "idle-ticks ([0-9]+) ([0-9]+)" idle "${run_output}")
if(NOT idle)
  message(FATAL_ERROR "the program did not stay up to be measured:\n${run_output}\n${run_errors}")
endif()
set(ticks ${CMAKE_MATCH_1})
set(hz ${CMAKE_MATCH_2})
# 2 % of one processor over the idle time, in ticks.
math(EXPR allowed "${hz} * ${idle_seconds} * 2 / 100")
message(STATUS "idle: ${ticks} ticks of 1/${hz} s in ${idle_seconds} s (at most ${allowed})")
if(ticks GREATER allowed)
  message(FATAL_ERROR "the idle window used ${ticks} ticks of 1/${hz} s in ${idle_seconds} s, more than 2 % of a processor:\n${run_output}")
endif()
if(NOT run_output MATCHES "exit-status 0")
  message(FATAL_ERROR "the program did not end well on SIGTERM:\n${run_output}\n${run_errors}")
endif()
