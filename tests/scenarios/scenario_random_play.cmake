# A seeded random mix of fingers, the mouse, backgrounding and resizes (also to
# extreme sizes), with a window on SDL's dummy video driver so that every frame
# is drawn. Fails on a sanitizer report, an error line in the trace, or memory
# that grows by more than MARGIN_MB from the warm-up to the end (both at
# 1280 x 720), or a census of the characters (every CENSUS frames) that
# does not find each of the thirteen in exactly one place.
#   HOSPITAL   the executable        GENERATOR  random_input
#   FRAMES     frames to run         SEED       seed of the input
#   OUTDIR     where the input, the trace and standard error go
#   MARGIN_MB  the memory margin (0: memory not checked)
#   CENSUS     frames between two censuses (none when not given)
cmake_policy(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)
set(census_option "")
if(CENSUS)
  set(census_option --census ${CENSUS})
endif()
file(REMOVE_RECURSE ${OUTDIR})
file(MAKE_DIRECTORY ${OUTDIR})
set(input ${OUTDIR}/random.input)
execute_process(COMMAND ${GENERATOR} ${FRAMES} ${SEED} ${input} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "random_input exited with ${rc}")
endif()

set(ENV{SDL_VIDEODRIVER} dummy)
execute_process(COMMAND ${HOSPITAL} --fast --platform android --frames ${FRAMES} --input ${input} ${census_option}
                        --trace ${OUTDIR}/trace.txt
                RESULT_VARIABLE rc ERROR_FILE ${OUTDIR}/stderr.txt)
file(READ ${OUTDIR}/stderr.txt err)
if(err MATCHES "Sanitizer|runtime error:")
  message(FATAL_ERROR "a sanitizer report (see ${OUTDIR}/stderr.txt):\n${err}")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "hospital exited with ${rc} (seed ${SEED}): ${err}")
endif()

# Fault lines of the platform and the display tree.
set(fault "^(\\[(assets|audio|render|runtime|tween)\\]|ClassRegistry:|DisplayObject|MovieClip '|TextField:|WARNING)")
# Classes the art links before they are built are the library test's business (its awaited classes).
file(STRINGS ${OUTDIR}/trace.txt faults REGEX "${fault}")
list(FILTER faults EXCLUDE REGEX "the class [^ ]+ is not registered$|^ClassRegistry: no class '[^']+'")
list(SUBLIST faults 0 10 faults)
if(faults)
  string(REPLACE ";" "\n" faults "${faults}")
  message(FATAL_ERROR "error lines in the trace (seed ${SEED}, ${OUTDIR}/trace.txt):\n${faults}")
endif()

# The child never leaves the game: the run must reach its last frame.
file(STRINGS ${OUTDIR}/trace.txt left REGEX "^\\[native\\] leave the application")
if(left)
  message(FATAL_ERROR "the run left the application before its last frame (seed ${SEED})")
endif()

# Every census names the thirteen characters, each in one place.
if(CENSUS)
  math(EXPR expected "${FRAMES} / ${CENSUS} / 2")
  check_censuses(${OUTDIR}/trace.txt ${expected})
endif()

if(NOT MARGIN_MB)
  return()
endif()
file(STRINGS ${OUTDIR}/trace.txt probes REGEX "^\\[memory\\] ")
list(LENGTH probes count)
if(count LESS 2)
  message(FATAL_ERROR "the run traced ${count} memory probes")
endif()
list(GET probes 0 first)
list(GET probes -1 last)
string(REGEX REPLACE ".*rss_kb=([0-9]+).*" "\\1" warm "${first}")
string(REGEX REPLACE ".*rss_kb=([0-9]+).*" "\\1" end "${last}")
math(EXPR growth "(${end} - ${warm}) / 1024")
message(STATUS "memory after the warm-up ${warm} kB, at the end ${end} kB: ${growth} MB more (margin ${MARGIN_MB} MB)")
if(growth GREATER MARGIN_MB)
  message(FATAL_ERROR "memory grew by ${growth} MB over the run (seed ${SEED}), more than ${MARGIN_MB} MB")
endif()
