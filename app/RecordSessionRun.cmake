# cmake -DPROGRAM=... -DDATA=folder -DBATTLES=6 -DARGS=... [-DEXPECT=a|b] [-DREFUSE=c|d]
#       -P RecordSessionRun.cmake: the unattended session on a fresh data folder, with its night away
# from the phone. Every battle it fights has its battle record (a battle line never reads
# "(battle 0)"), and a gun trial whose day ended in the night leaves the map with its point. Each
# text of EXPECT is printed, none of REFUSE.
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
include(${CMAKE_CURRENT_LIST_DIR}/LogLines.cmake)
log_shows("${out}${err}" "${EXPECT}")
log_lacks("${out}${err}" "${REFUSE}")
