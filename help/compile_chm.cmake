# Compiles <SRC>/verbix.hhp with chmcmd into OUT. Any warning of chmcmd (a broken link, a
# missing file) fails the build.
execute_process(COMMAND ${CHMCMD} verbix.hhp WORKING_DIRECTORY ${SRC}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR "${out}${err}" MATCHES "Warning:")
  message(FATAL_ERROR "chmcmd failed (${rc}):\n${out}${err}")
endif()
file(COPY_FILE ${SRC}/verbix.chm ${OUT})
