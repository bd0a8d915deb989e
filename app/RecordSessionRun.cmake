# cmake -DPROGRAM=... -DDATA=folder -DBATTLES=6 -DARGS=... -P RecordSessionRun.cmake: the unattended
# session on a fresh data folder, with its night away from the phone. Every battle it fights has
# its battle record (a battle line never reads "(battle 0)"), and a gun trial whose day ended in
# the night leaves the map with its point.
string(REPLACE "|" ";" arguments "${ARGS}")
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${PROGRAM} --battles ${BATTLES} --data-dir ${DATA} ${arguments}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}\n${out}\n${err}")
endif()
string(REGEX MATCHALL "\nbattle [0-9]+: mission [^\n]*" battles "${out}")
list(LENGTH battles count)
if(NOT count EQUAL ${BATTLES})
    message(FATAL_ERROR "${count} battle lines, wanted ${BATTLES}\n${out}")
endif()
foreach(line IN LISTS battles)
    if(line MATCHES "\\(battle 0\\)")
        message(FATAL_ERROR "a battle without its battle record: ${line}\n${out}")
    endif()
endforeach()
string(REPLACE "|" ";" expected "${EXPECT}")
foreach(wanted IN LISTS expected)
    string(FIND "${out}${err}" "${wanted}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no \"${wanted}\"\n${out}\n${err}")
    endif()
endforeach()
