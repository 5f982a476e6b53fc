# Shared compile settings and helpers for every target of the project.

add_library(hospital_warnings INTERFACE)
target_compile_options(hospital_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror
  # GCC 12 reports std::string concatenation falsely at -O3.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

add_library(hospital_options INTERFACE)
target_compile_definitions(hospital_options INTERFACE
  HOSPITAL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  HOSPITAL_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
if(HOSPITAL_SANITIZE)
  target_compile_options(hospital_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(hospital_options INTERFACE -fsanitize=address,undefined)
endif()

# hospital_library(NAME SOURCES... [DEPS ...]): a static library of our own code.
function(hospital_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC hospital_options ${ARG_DEPS} PRIVATE hospital_warnings)
endfunction()

# hospital_test(NAME SOURCES... [DEPS ...]): a GoogleTest executable registered with CTest.
function(hospital_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main hospital_options hospital_warnings)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()

# hospital_bench(NAME SOURCES... [DEPS ...]): a benchmark executable (not run by CTest).
function(hospital_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} hospital_options hospital_warnings)
endfunction()
