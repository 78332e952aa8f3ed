# Runs a program as a session without a screen would start it and checks
# that it ends with status 1 and the one line saying why.
#   cmake -DPROGRAM=<executable> -DNAME=<Tessik|Quillory> -P withoutdisplay.cmake
# Two starts: an empty environment (no display named), and a display named
# that nothing serves, reached through the X11 plugin.

foreach(how IN ITEMS "none named" "out of reach")
    if(how STREQUAL "none named")
        set(environment)
    else()
        # No X server listens on display 59999: its socket is not there.
        set(environment DISPLAY=:59999 QT_QPA_PLATFORM=xcb)
    endif()
    execute_process(
        COMMAND env -i ${environment} ${PROGRAM}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output
        TIMEOUT 60)
    set(expected "${NAME} needs a graphical display.\n")
    if(NOT status STREQUAL "1" OR NOT output STREQUAL expected)
        message(FATAL_ERROR "${NAME}, display ${how}: status ${status}, output:\n${output}\n"
                            "expected status 1 and:\n${expected}")
    endif()
endforeach()
