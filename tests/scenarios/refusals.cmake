# Bad command lines, input scripts and asset folders: each is refused with
# exit code 2 and a short message naming the fault on standard error, before
# the run where it can be known then.
#   HOSPITAL  the executable     OUTDIR  a scratch folder     ASSETS  the shipped asset folder
cmake_policy(VERSION 3.20)
file(REMOVE_RECURSE ${OUTDIR})
file(MAKE_DIRECTORY ${OUTDIR}/empty/art)
file(COPY ${ASSETS}/app.json DESTINATION ${OUTDIR}/empty)

# A line of 10 MB, a script that starts with a byte-order mark, art without the root's class.
string(REPEAT "x" 1000000 long)
string(REPEAT "${long}" 10 long)
file(WRITE ${OUTDIR}/long.input "1 ${long}\n")
string(ASCII 239 187 191 bom)
file(WRITE ${OUTDIR}/bom.input "${bom}1 down 10 10\n2 up 10 10\n")
file(COPY ${ASSETS}/ DESTINATION ${OUTDIR}/no-root)
file(REMOVE ${OUTDIR}/no-root/art/MainApplication.svg)
file(COPY ${ASSETS}/ DESTINATION ${OUTDIR}/no-promo)
file(REMOVE ${OUTDIR}/no-promo/art/ui/CrossPromo.svg)

set(run "--headless --fast --frames 5")
# name | arguments | what standard error must say
set(cases
  "folder as input|--input ${OUTDIR}|is a folder, not an input script"
  "device as input|--input /dev/zero|/dev/zero: is not a regular file"
  "trace on a full device|${run} --trace /dev/full|cannot write the trace to /dev/full: No space left on device"
  "screenshot after the end|--frames 10 --screenshot-at 11:${OUTDIR}/x.png|--screenshot-at 11 lies beyond the last frame"
  "screenshot into no folder|${run} --screenshot ${OUTDIR}/none/x.png|cannot write the screenshot ${OUTDIR}/none/x.png"
  "a huge bad line|--input ${OUTDIR}/long.input|line 1: unknown event 'xxxx"
  "no asset folder|${run} --assets ${OUTDIR}/nothing|cannot serve the game: there is no asset folder"
  "an empty art folder|${run} --assets ${OUTDIR}/empty|cannot serve the game: its art/ folder holds no artwork"
  "the root's art deleted|${run} --assets ${OUTDIR}/no-root|missing artwork MainApplication in")
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 arguments)
  list(GET parts 2 expected)
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  execute_process(COMMAND ${HOSPITAL} ${arguments} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 120)
  string(LENGTH "${err}" length)
  string(FIND "${err}" "${expected}" at)
  if(NOT rc EQUAL 2 OR at EQUAL -1 OR length GREATER 4000)
    string(SUBSTRING "${err}" 0 300 shown)
    message(FATAL_ERROR "${name}: expected exit 2 and '${expected}', got ${rc} and '${shown}'")
  endif()
endforeach()

# Missing art the game can do without is named, and the run goes on.
separate_arguments(run UNIX_COMMAND "${run}")
execute_process(COMMAND ${HOSPITAL} ${run} --assets ${OUTDIR}/no-promo --trace ${OUTDIR}/trace.txt
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err MATCHES "missing artwork ui.CrossPromo in")
  message(FATAL_ERROR "missing promotion art: expected exit 0 and the name on standard error, got ${rc} and '${err}'")
endif()
# A byte-order mark is no fault.
execute_process(COMMAND ${HOSPITAL} ${run} --input ${OUTDIR}/bom.input --trace ${OUTDIR}/trace.txt
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a script with a byte-order mark: exit ${rc}, '${err}'")
endif()
