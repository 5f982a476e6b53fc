# Checks shared by the scenario scripts.

# Runs the executable with the given arguments; fails unless it exits 0.
function(run_hospital)
  execute_process(COMMAND ${HOSPITAL} ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "hospital exited with ${rc}")
  endif()
endfunction()

# Fails unless `path` exists and is a PNG; `what` names it in the message.
function(expect_png path what)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "no ${what}")
  endif()
  file(READ ${path} head LIMIT 8 HEX)
  if(NOT head STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "the ${what} is not a PNG")
  endif()
endfunction()
