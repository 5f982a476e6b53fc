# A start that must be refused: exit code 2 and a message on standard error
# holding every fragment of EXPECT (a list).
execute_process(COMMAND ${HOSPITAL} ${ARGS} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "hospital exited with ${rc}, not 2 (stderr: ${err})")
endif()
foreach(fragment ${EXPECT})
  string(FIND "${err}" "${fragment}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the message lacks '${fragment}': ${err}")
  endif()
endforeach()
