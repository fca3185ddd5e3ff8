# Plays one journey script headless on a fresh data folder and fails on a failed check:
#   cmake -DGAME=<pocket-critter> -DSCRIPT=<journey.txt> -DDATA=<folder> -P run_journey.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${GAME}" --headless --data-dir "${DATA}" --script "${SCRIPT}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "journey ${SCRIPT} ended with ${result}")
endif()
