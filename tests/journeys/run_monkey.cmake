# Writes the monkey's input script from its seed and plays it headless as a journey, so the
# script in the test is always the one the generator writes now:
#   cmake -DPYTHON=<python3> -DGENERATOR=<make_monkey_script.py> -DGAME=<pocket-critter>
#         -DDATA=<folder> [-DSEED=N] [-DINPUTS=N] -P run_monkey.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT SEED)
  set(SEED 20261224)
endif()
if(NOT INPUTS)
  set(INPUTS 2000)
endif()
set(SCRIPT "${DATA}.monkey.txt")
execute_process(COMMAND "${PYTHON}" "${GENERATOR}" --seed ${SEED} --inputs ${INPUTS} --out "${SCRIPT}"
                RESULT_VARIABLE written)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "the monkey's script could not be written (${written})")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/run_journey.cmake")
