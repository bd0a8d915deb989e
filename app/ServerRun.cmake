# cmake -DPROGRAM=... "-DARGS=--frames|1500" -P ServerRun.cmake: runs the program as a player would,
# with its embedded local server peer, and fails unless the run ends with 0 and its log shows the
# peer started and real requests answered by it.
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}\n${err}")
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "exit status ${status}\nstdout: ${out}\nstderr: ${err}")
endif()
foreach(expected
        "server: local server peer at https://127\\.0\\.0\\.1:[0-9]+"
        "game server: command 101 answered"
        "network check: the status file says the servers are alive")
    if(NOT log MATCHES "${expected}")
        message(FATAL_ERROR "the log does not show \"${expected}\"\nstdout: ${out}\nstderr: ${err}")
    endif()
endforeach()
message(STATUS "stderr: ${err}")
