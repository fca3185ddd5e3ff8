# Plays one journey script headless on a fresh data folder and fails on a failed check:
#   cmake -DGAME=<pocket-critter> -DSCRIPT=<journey.txt> -DDATA=<folder> -P run_journey.cmake
# A script whose play depends on chance names its seed on a line of its own: "# seed 16".
file(REMOVE_RECURSE "${DATA}")
set(seed)
file(STRINGS "${SCRIPT}" seedLine REGEX "^# seed [0-9]+$" LIMIT_COUNT 1)
if(seedLine)
  string(REGEX REPLACE "^# seed " "" number "${seedLine}")
  set(seed --seed ${number})
endif()
execute_process(COMMAND "${GAME}" --headless --data-dir "${DATA}" ${seed} --script "${SCRIPT}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "journey ${SCRIPT} ended with ${result}")
endif()
