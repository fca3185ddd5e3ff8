# Plays one journey script headless on a fresh data folder and fails on a failed check:
#   cmake -DGAME=<pocket-critter> -DSCRIPT=<journey.txt> -DDATA=<folder> -P run_journey.cmake
# A script whose play depends on chance names its seed on a line of its own: "# seed 16".
# A line "# restart" ends one run of the game: what follows is played by a new run on the same
# data folder, so a journey can check what a restart finds. Each later run's file keeps the
# script's line numbers, so a failed check still names the line to look at.
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE "${DATA}")
set(seed)
file(STRINGS "${SCRIPT}" seedLine REGEX "^# seed [0-9]+$" LIMIT_COUNT 1)
if(seedLine)
  string(REGEX REPLACE "^# seed " "" number "${seedLine}")
  set(seed --seed ${number})
endif()

function(play script)
  execute_process(COMMAND "${GAME}" --headless --data-dir "${DATA}" ${seed} --script "${script}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "journey ${script} ended with ${result}")
  endif()
endfunction()

set(marker "\n# restart\n")
string(LENGTH "${marker}" markerLength)
file(READ "${SCRIPT}" rest)
set(linesBefore "")
set(run 0)
while(TRUE)
  string(FIND "${rest}" "${marker}" at)
  if(at EQUAL -1 AND run EQUAL 0)
    play("${SCRIPT}")
    break()
  endif()
  if(at EQUAL -1)
    set(piece "${rest}")
  else()
    string(SUBSTRING "${rest}" 0 ${at} piece)
    math(EXPR next "${at} + ${markerLength}")
    string(SUBSTRING "${rest}" ${next} -1 rest)
  endif()
  set(part "${DATA}.run${run}.txt")
  file(WRITE "${part}" "${linesBefore}${piece}\n")
  play("${part}")
  if(at EQUAL -1)
    break()
  endif()
  # The piece, its own line end and the marker's line are lines the next run skips.
  string(REGEX REPLACE "[^\n]" "" newlines "${piece}")
  string(APPEND linesBefore "${newlines}\n\n")
  math(EXPR run "${run} + 1")
endwhile()
