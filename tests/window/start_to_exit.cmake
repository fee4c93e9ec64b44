# Starts the program under Xvfb with a script of steps: the household
# example, every tab, an edit of the customer name and its undo, a save to a
# file in the build folder, and the menu's exit. Then checks that the program
# ended well and that the file it saved is a project that reads back whole,
# with the customer name from before the edit. Run with cmake -P; XVFB_RUN,
# PROGRAM, CHECKER and WORK are given with -D.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(saved "${WORK}/woning.velduran")
set(script "${WORK}/stappen.txt")

set(steps "# from start to exit, as a user would go\nexample woning\nframes 2\n")
foreach(tab 0 1 2 3 4 5 6 7 8)
  string(APPEND steps "tab ${tab}\nframes 2\n")
endforeach()
string(APPEND steps
  "expect-changed no\n"
  "edit-name Start tot einde\n"
  "frames 2\n"
  "expect-changed yes\n"
  "undo\n"
  "frames 2\n"
  "expect-name Familie Vormelin\n"
  "save ${saved}\n"
  "frames 2\n"
  "expect-changed no\n"
  "exit\n")
file(WRITE "${script}" "${steps}")

# --frames only bounds a run whose script would not reach its exit.
execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 1600x1000x24"
    "${PROGRAM}" "--script=${script}" --frames=2000
  RESULT_VARIABLE program_result
  ERROR_VARIABLE program_errors)
if(NOT program_result EQUAL 0)
  message(FATAL_ERROR "velduran under Xvfb ended with ${program_result}:\n${program_errors}")
endif()
if(NOT EXISTS "${saved}")
  message(FATAL_ERROR "the script's save left no file at ${saved}")
endif()

# The saved file reads as a project, and writing it again gives the same text.
execute_process(COMMAND "${CHECKER}" roundtrip "${saved}" "${WORK}/opnieuw.velduran"
  RESULT_VARIABLE check_result ERROR_VARIABLE check_errors)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the saved file is no readable project:\n${check_errors}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${saved}" "${WORK}/opnieuw.velduran"
  RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "the saved project does not read back to the same file")
endif()
file(READ "${saved}" text)
string(FIND "${text}" "\"name\": \"Familie Vormelin\"" customer)
string(FIND "${text}" "Start tot einde" edited)
if(customer EQUAL -1 OR NOT edited EQUAL -1)
  message(FATAL_ERROR "the saved project does not hold the customer name from before the undone edit")
endif()
message(STATUS "saved: ${saved}")
