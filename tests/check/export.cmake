# The exports on real projects, validated by independent readers.
find_program(QPDF qpdf)
find_program(PDFTOTEXT pdftotext)
find_program(XMLLINT xmllint)
if(QPDF AND PDFTOTEXT AND XMLLINT)
  foreach(case IN ITEMS "small|${fixtures}/project_small.velduran|Stopcontacten"
                        "hostile|${fixtures}/export_hostile.velduran|VOORBEELD"
                        "woning|${PROJECT_SOURCE_DIR}/src/model/examples/woning.velduran|Familie Vormelin"
                        "zaak|${PROJECT_SOURCE_DIR}/src/model/examples/zaak.velduran|Kerkplein 3")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 name)
    list(GET parts 1 project)
    list(GET parts 2 expect)
    add_test(NAME check.export_${name}
      COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/export_check.sh ${check} ${project}
              ${CMAKE_CURRENT_BINARY_DIR}/export_${name} ${expect})
    set_tests_properties(check.export_${name} PROPERTIES PASS_REGULAR_EXPRESSION "exports ok")
  endforeach()
  # The examples as the program opens them, named instead of read from
  # their stored files.
  foreach(example IN ITEMS woning zaak)
    add_test(NAME check.export_${example}_opened
      COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/example_export_check.sh ${check} ${example}
              ${CMAKE_CURRENT_BINARY_DIR}/export_${example}_opened)
    set_tests_properties(check.export_${example}_opened PROPERTIES PASS_REGULAR_EXPRESSION "example exports ok")
  endforeach()
else()
  message(STATUS "qpdf, pdftotext or xmllint missing: the export checks are skipped")
endif()

add_test(NAME check.export_refuses_unknown_example
  COMMAND ${check} export-pdf example:villa ${CMAKE_CURRENT_BINARY_DIR}/villa.pdf)
set_tests_properties(check.export_refuses_unknown_example PROPERTIES PASS_REGULAR_EXPRESSION
  "^no built-in example villa \\(woning or zaak\\)\n$")

add_test(NAME check.export_csv_quotes_and_neutralises
  COMMAND ${check} export-csv ${fixtures}/export_hostile.velduran /dev/stdout)
