# Exports a kept season over the sample installation as CSV and iCalendar with calendora-cli and
# reads both back with the independent readers (readcalendar.py).
foreach(format csv ics)
    execute_process(
        COMMAND ${CLI} export ${SEASON} --format ${format} --start 2027-03-21T19:00
                --zone Europe/Berlin --rfactor ${SAMPLE} --output ${WORK}/season.${format}
        RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "calendora-cli export --format ${format} ended with ${result}: ${errors}")
    endif()
endforeach()
execute_process(COMMAND ${PYTHON} ${READER} ${WORK}/season.csv ${WORK}/season.ics ${ROUNDS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the exported calendar does not read back")
endif()
