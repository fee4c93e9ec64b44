# Starts the program under Xvfb with a script of steps: the household
# example, group 12 selected on the single-line tab so that the right-hand
# panel shows its editor, a pick of 300 mA in that editor, a save, the
# undo, a second save and the menu's exit. Then checks that the program
# ended well, that the first file holds the pick and the second the
# group's own 30 mA again, and that the second reads back whole. Run with
# cmake -P; XVFB_RUN, PROGRAM, CHECKER and WORK are given with -D.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(picked "${WORK}/gekozen.velduran")
set(saved "${WORK}/woning.velduran")
set(script "${WORK}/stappen.txt")

file(WRITE "${script}"
  "# a pick in the group editor of the right-hand panel, and its undo\n"
  "example woning\n"
  "frames 2\n"
  "tab 1\n"
  "select 3:12\n"
  "frames 2\n"
  "expect-changed no\n"
  "pick rcd_ma 300\n"
  "frames 2\n"
  "expect-changed yes\n"
  "save ${picked}\n"
  "frames 2\n"
  "undo\n"
  "frames 2\n"
  "expect-changed yes\n"
  "save ${saved}\n"
  "frames 2\n"
  "expect-changed no\n"
  "exit\n")

# --frames only bounds a run whose script would not reach its exit.
execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 1600x1000x24"
    "${PROGRAM}" "--script=${script}" --frames=2000
  RESULT_VARIABLE program_result
  ERROR_VARIABLE program_errors)
if(NOT program_result EQUAL 0)
  message(FATAL_ERROR "velduran under Xvfb ended with ${program_result}:\n${program_errors}")
endif()
foreach(file "${picked}" "${saved}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "the script's save left no file at ${file}")
  endif()
endforeach()

# The sensitivity of group 12 in a saved project file.
function(group_ma file out)
  file(READ "${file}" text)
  string(JSON count LENGTH "${text}" rcds)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON id GET "${text}" rcds ${i} id)
    if(id EQUAL 12)
      string(JSON ma GET "${text}" rcds ${i} ma)
      set(${out} "${ma}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${file} holds no group 12")
endfunction()

group_ma("${picked}" ma_picked)
if(NOT ma_picked EQUAL 300)
  message(FATAL_ERROR "after the pick group 12 has ${ma_picked} mA, not 300")
endif()
group_ma("${saved}" ma_saved)
if(NOT ma_saved EQUAL 30)
  message(FATAL_ERROR "after the undo group 12 has ${ma_saved} mA, not its own 30")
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
message(STATUS "saved: ${saved}")
