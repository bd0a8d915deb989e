# cmake -DPROGRAM=... -DEXPECTED=2 "-DARGS=--frames|abc" -P ExpectExit.cmake: runs the program with
# the arguments (separated by '|') and fails unless it ends with the expected exit status; a
# status of 2 must come with a message on standard error. -DOUTPUT=regex: what the run must print
# (standard output or error).
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "${EXPECTED}")
    message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED}\nstdout: ${out}\nstderr: ${err}")
endif()
if(EXPECTED STREQUAL "2" AND err STREQUAL "")
    message(FATAL_ERROR "exit status 2 without a message on standard error")
endif()
if(DEFINED OUTPUT AND NOT "${out}${err}" MATCHES "${OUTPUT}")
    message(FATAL_ERROR "the run printed nothing matching \"${OUTPUT}\"\nstdout: ${out}\nstderr: ${err}")
endif()
message(STATUS "stdout: ${out}")
message(STATUS "stderr: ${err}")
