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

# Fails unless the trace has at least `least` censuses and each finds every one
# of the thirteen characters in exactly one place; sets `census_places` to the
# places they stood in.
function(check_censuses trace least)
  file(STRINGS ${trace} censuses REGEX "^\\[census\\] ")
  list(LENGTH censuses count)
  if(count LESS least OR count EQUAL 0)
    message(FATAL_ERROR "the run traced ${count} censuses, fewer than ${least} (${trace})")
  endif()
  set(places "")
  foreach(census IN LISTS censuses)
    string(REGEX MATCHALL " [0-9]+=[^ ]+" entries "${census}")
    list(LENGTH entries n)
    if(NOT n EQUAL 13 OR census MATCHES "=nowhere|=twice:| extra=")
      message(FATAL_ERROR "a census lost or doubled a character (${trace}):\n${census}")
    endif()
    foreach(entry IN LISTS entries)
      string(REGEX REPLACE "^ [0-9]+=(kept:)?([^/]+)/.*" "\\2" place "${entry}")
      list(APPEND places ${place})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES places)
  list(SORT places)
  message(STATUS "${count} censuses, the characters stood in: ${places}")
  set(census_places "${places}" PARENT_SCOPE)
endfunction()
