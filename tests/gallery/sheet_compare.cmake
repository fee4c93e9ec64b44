# Writes the sample sheet as PDF, rasterises it with pdftoppm at the size of
# the on-screen panel, and has velduran-sheet-compare show both under Xvfb
# and write a screenshot. Run with cmake -P; XVFB_RUN, PDFTOPPM, PROGRAM,
# CHECKER and OUT_DIR are given with -D.
set(pdf "${OUT_DIR}/sheet-compare.pdf")
set(png_base "${OUT_DIR}/sheet-compare-pdf")
set(shot "${OUT_DIR}/velduran-sheet-compare.png")
file(MAKE_DIRECTORY "${OUT_DIR}")
file(REMOVE "${pdf}" "${png_base}.png" "${shot}")
execute_process(COMMAND "${PROGRAM}" "--write-pdf=${pdf}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "writing the PDF failed: ${rc}")
endif()
execute_process(COMMAND "${PDFTOPPM}" -png -singlefile -scale-to-x 900 -scale-to-y 636 "${pdf}" "${png_base}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pdftoppm could not render ${pdf}: ${rc}")
endif()
execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 1920x800x24"
    "${PROGRAM}" "--pdf-png=${png_base}.png" --frames=6 "--screenshot=${shot}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velduran-sheet-compare under Xvfb ended with ${rc}")
endif()
execute_process(COMMAND "${CHECKER}" "${shot}" 1860 720 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the screenshot ${shot} is not what the window should show")
endif()
message(STATUS "screenshot: ${shot}")
