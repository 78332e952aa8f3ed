# Checks that a program does not load, as it starts, libraries it needs only
# later (speech, sound) or never: each one costs start-up time and memory
# before the first window. Those are loaded on first use instead.
#   cmake -DPROGRAM=<executable> -DNOT_AT_START=<lib;lib...> -P startlibraries.cmake

execute_process(
    COMMAND ldd ${PROGRAM}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE libraries
    ERROR_VARIABLE libraries
    TIMEOUT 60)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "ldd ${PROGRAM} failed (${status}):\n${libraries}")
endif()
foreach(library IN LISTS NOT_AT_START)
    string(FIND "${libraries}" "${library}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "${PROGRAM} loads ${library} as it starts:\n${libraries}")
    endif()
endforeach()
