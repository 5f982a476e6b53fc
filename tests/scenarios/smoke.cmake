# A short headless run must exit 0 and write a PNG.
include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)
file(REMOVE ${OUT})
run_hospital(--headless --fast --frames 48 --screenshot ${OUT})
expect_png(${OUT} "screenshot")
