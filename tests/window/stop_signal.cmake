# A logout, a shutdown or Ctrl+C ends the program as its close button does:
# started as a user starts it, with the café example and its data folder in
# the build folder, it gets SIGNAL once it has settled, must end with status
# 0, and leaves the session's autosave, which reads back as the café. Run
# with cmake -P; XVFB_RUN, RUNNER, PROGRAM, CHECKER, WORK and SIGNAL are
# given with -D.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 1600x1000x24"
    sh "${RUNNER}" "${PROGRAM}" "${WORK}" 0 ${SIGNAL} - "velduran://open?example=zaak"
  RESULT_VARIABLE run_result
  OUTPUT_VARIABLE run_output
  ERROR_VARIABLE run_errors)
if(NOT run_result EQUAL 0)
  message(FATAL_ERROR "the run under Xvfb failed (${run_result}):\n${run_output}\n${run_errors}")
endif()
if(NOT run_output MATCHES "exit-status 0")
  message(FATAL_ERROR "the program did not end with status 0 on SIG${SIGNAL}:\n${run_output}\n${run_errors}")
endif()

set(autosave "${WORK}/data/Velduran/klant/autosave.velduran")
if(NOT EXISTS "${autosave}")
  message(FATAL_ERROR "SIG${SIGNAL} left no autosave at ${autosave}:\n${run_output}\n${run_errors}")
endif()
execute_process(COMMAND "${CHECKER}" roundtrip "${autosave}" "${WORK}/opnieuw.velduran"
  RESULT_VARIABLE check_result ERROR_VARIABLE check_errors)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the autosave is no readable project:\n${check_errors}")
endif()
# The café, not the empty project of a run that never drew a frame.
file(READ "${autosave}" text)
if(NOT text MATCHES "\"household\": *false")
  message(FATAL_ERROR "the autosave does not hold the café example")
endif()
