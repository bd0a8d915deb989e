# cmake -DPROGRAM=... -DDATA=folder "-DARGS=..." [-DSCENARIO=name] [-DPROFILE=folder] -P
# EventSessionRun.cmake: an unattended session whose embedded server peer switches a timed event on
# (--server-scenario live-event, the box event, unless SCENARIO names battle-pass, rank-event or offers),
# from the saved game of PROFILE when given (its settings.db copied into the fresh data folder);
# fails unless the run ends with 0 (its ledger adds up) and its log shows what the player meets of
# that event: switched on for the player, its bundle in use and its icon on the world map; for the
# battle pass also the pass opened, its tiers climbed with the tokens the battles dropped and its
# rewards collected; for the rank event its screen's ranks shown and a gacha box of the crossbow's
# week 3 opened with its show's rewards taken; for the offers (SCENARIO offers) a purchase cancelled
# on the store's sheet, one the store could not take and one paid and granted; with AD_NETWORK (a
# script of --ad-network) the ad network answers that way and the map's video offer, standing in
# front of other popups, is taken; and no battle in it started with no waves.
if(NOT SCENARIO)
    set(SCENARIO live-event)
endif()
string(REPLACE "|" ";" arguments "${ARGS}")
file(REMOVE_RECURSE "${DATA}")
if(PROFILE)
    file(MAKE_DIRECTORY "${DATA}")
    file(COPY "${PROFILE}/settings.db" DESTINATION "${DATA}")
endif()
if(AD_NETWORK)
    list(APPEND arguments --ad-network ${AD_NETWORK})
endif()
# The player these sessions were written for buys in the bank.
if(NOT arguments MATCHES "--player-kind")
    list(APPEND arguments --player-kind payer)
endif()
execute_process(COMMAND ${PROGRAM} ${arguments} --data-dir ${DATA} --server-scenario ${SCENARIO}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}\n${err}")
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "exit status ${status}\nstdout: ${out}\nstderr: ${err}")
endif()
if(SCENARIO STREQUAL "battle-pass")
    set(expectations
        "live settings for this player: event true"
        "event spring2027 \\(18\\): bundle in use, form 4"
        "map: the event icon is shown \\(spring2027, form 4\\)"
        "session: opens the battle pass: tier [1-9][0-9]* of 6, [1-9][0-9]* tokens spent on tiers"
        "session: the battle pass: collects [1-9][0-9]* rewards")
elseif(SCENARIO STREQUAL "rank-event")
    set(expectations
        "live settings for this player: event true"
        "event stpatrick2027 \\(19\\): bundle in use, form 2"
        "map: the event icon is shown \\(stpatrick2027, form 2\\)"
        "session: the rank event shows 7 ranks"
        "session: the crossbow event's week 3 opens gacha box [12]"
        "session: the opened box shows reward 1 of [1-9]")
elseif(SCENARIO STREQUAL "offers")
    set(expectations
        "offers [^\n]*; the player taps buy and cancels it on the store's sheet"
        "offers [^\n]*; the player taps buy and meets a payment the store cannot take"
        "session: the store answers the purchase of [^\n]*: nothing is granted"
        "session: bought [^\n]* through the store for [^\n]* of real money, verified by the game server")
else()
    set(expectations
        "live settings for this player: event true"
        "event halloween2026 \\(17\\): bundle in use, form 1"
        "map: the event icon is shown \\(halloween2026, form 1\\)")
endif()
if(AD_NETWORK)
    list(APPEND expectations
        "session: the map offers a video for gold [0-9]+ and cash, with [0-9]+ more popup\\(s\\) waiting; watches it")
endif()
foreach(expected IN LISTS expectations)
    if(NOT log MATCHES "${expected}")
        message(FATAL_ERROR "the log does not show \"${expected}\"\nstdout: ${out}\nstderr: ${err}")
    endif()
endforeach()
# A battle with no waves would be lost at once with nothing shown: the game refuses to start it.
# The crossbow weeks' target battles have targets instead of waves.
string(REGEX MATCHALL "battle [0-9]+: mission [^\n]*, waves 0,[^\n]*" empties "${log}")
foreach(empty IN LISTS empties)
    if(NOT empty MATCHES "kind Crossbow(Targets|Bullseye),")
        message(FATAL_ERROR "a battle started with no waves: ${empty}\nstdout: ${out}\nstderr: ${err}")
    endif()
endforeach()
