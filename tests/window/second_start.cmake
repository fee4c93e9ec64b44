# A second start hands its request to the program already running, which
# takes it although nobody touches its window (it draws nothing then): the
# café is open, a second start asks for the household example and ends at
# once, and the first program, ended by SIGTERM, leaves the household
# example in its autosave. Run with cmake -P; XVFB_RUN, RUNNER, PROGRAM and
# WORK are given with -D.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 1600x1000x24"
    sh "${RUNNER}" "${PROGRAM}" "${WORK}" 0 TERM "velduran://open?example=woning" "velduran://open?example=zaak"
  RESULT_VARIABLE run_result
  OUTPUT_VARIABLE run_output
  ERROR_VARIABLE run_errors)
if(NOT run_result EQUAL 0)
  message(FATAL_ERROR "the run under Xvfb failed (${run_result}):\n${run_output}\n${run_errors}")
endif()
if(NOT run_output MATCHES "second-status 0")
  message(FATAL_ERROR "the second start did not hand its request over:\n${run_output}\n${run_errors}")
endif()
if(NOT run_output MATCHES "exit-status 0")
  message(FATAL_ERROR "the program did not end with status 0 on SIGTERM:\n${run_output}\n${run_errors}")
endif()
set(autosave "${WORK}/data/Velduran/klant/autosave.velduran")
if(NOT EXISTS "${autosave}")
  message(FATAL_ERROR "no autosave at ${autosave}:\n${run_output}\n${run_errors}")
endif()
file(READ "${autosave}" text)
if(NOT text MATCHES "\"household\": *true")
  message(FATAL_ERROR "the running program did not take the household example handed over:\n${run_output}")
endif()
