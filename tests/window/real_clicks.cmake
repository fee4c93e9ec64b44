# Real clicks in the real window under Xvfb (real_clicks.sh drives them with
# xdotool): a document tab opens its tab and no web page, the compliance
# badge opens the compliance tab, the help centre's link does reach the
# desktop's xdg-open, and the menu's exit ends the run well. The xdg-open
# the program finds first on PATH is a fake that only logs its arguments.
# Run with cmake -P; XVFB_RUN, XDOTOOL, PROGRAM, DRIVER and WORK are given
# with -D.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/bin")
set(url_log "${WORK}/xdg-open.log")
set(items "${WORK}/items.txt")
set(script "${WORK}/stappen.txt")

file(WRITE "${WORK}/bin/xdg-open" "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '${url_log}'\n")
file(CHMOD "${WORK}/bin/xdg-open" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The driver's clicks open the tabs the script waits for.
file(WRITE "${script}"
  "example woning\n"
  "items ${items}\n"
  "wait-tab 3\n"
  "wait-tab 5\n")

get_filename_component(xdotool_dir "${XDOTOOL}" DIRECTORY)
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "PATH=${WORK}/bin:${xdotool_dir}:$ENV{PATH}"
    "${XVFB_RUN}" -a -s "-screen 0 1600x1000x24"
    bash "${DRIVER}" "${PROGRAM}" "${script}" "${items}" "${url_log}"
  RESULT_VARIABLE driver_result
  OUTPUT_VARIABLE driver_output
  ERROR_VARIABLE driver_errors)
if(NOT driver_result EQUAL 0)
  message(FATAL_ERROR "the run with real clicks ended with ${driver_result}:\n${driver_output}${driver_errors}")
endif()

# Only the help centre's link reached xdg-open, once.
file(STRINGS "${url_log}" urls)
list(LENGTH urls url_count)
if(NOT url_count EQUAL 1 OR NOT urls MATCHES "/hulp$")
  message(FATAL_ERROR "xdg-open was asked for: ${urls}")
endif()
message(STATUS "xdg-open was asked for ${urls} only")
