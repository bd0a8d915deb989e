# cmake -DPROGRAM=... -DDATA=folder "-DARGS=..." -P EventSessionRun.cmake: an unattended session
# whose embedded server peer switches the timed event on (--server-scenario live-event); fails
# unless the run ends with 0 and its log shows the event switched on for the player, its bundle in
# use and its icon on the world map.
string(REPLACE "|" ";" arguments "${ARGS}")
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${PROGRAM} ${arguments} --data-dir ${DATA} --server-scenario live-event
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}\n${err}")
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "exit status ${status}\nstdout: ${out}\nstderr: ${err}")
endif()
foreach(expected
        "live settings for this player: event true"
        "event halloween2026 \\(17\\): bundle in use, form 1"
        "map: the event icon is shown \\(halloween2026, form 1\\)")
    if(NOT log MATCHES "${expected}")
        message(FATAL_ERROR "the log does not show \"${expected}\"\nstdout: ${out}\nstderr: ${err}")
    endif()
endforeach()
