# Checks of a program's log for the session scripts: after include(LogLines.cmake),
# log_shows(LOG "a|b") fails unless LOG shows each text, and log_lacks(LOG "c|d") fails when it
# shows any of them (the texts separated by |).
function(log_shows log texts)
    string(REPLACE "|" ";" wanted "${texts}")
    foreach(line IN LISTS wanted)
        string(FIND "${log}" "${line}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the log does not show \"${line}\"\n${log}")
        endif()
    endforeach()
endfunction()

function(log_lacks log texts)
    string(REPLACE "|" ";" unwanted "${texts}")
    foreach(line IN LISTS unwanted)
        string(FIND "${log}" "${line}" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "the log shows \"${line}\"\n${log}")
        endif()
    endforeach()
endfunction()
