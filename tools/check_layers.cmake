# The include direction of engine/ and game/: every folder is a layer, listed lowest first.
# A file may include its own folder and folders listed before it, never one listed after it,
# so no two folders can depend on each other, directly or in a ring. Folders named together in
# one entry (a|b) are peers: neither may include the other. A subfolder not listed belongs to
# the nearest listed folder above it. A folder missing from the lists fails the check: add it
# where it belongs before writing code there.
#
#   cmake -DROOT=<source dir> -P tools/check_layers.cmake
#
# Besides the order: engine/ never includes game/ or app/, and game/ never includes a backend
# (engine/backend/...), which the app picks.

set(ENGINE_LAYERS
  core
  platform
  prefs
  resources
  input
  audio
  animation
  ui
  pictures
  render
  physics3d
  physics2d
  backend/headless
  backend/sdl)

# base: what every folder shares (the registry, the manager contract and the views that
#   folders below a manager read of it, start-up errors, scene ids, UI helpers).
# data < needs < plugin < core < rooms: the house's managers; rooms moves the pet between rooms
#   and is used by every feature above it.
# The features and the mini-games sit on the house; scenes/ composes every scene.
set(GAME_LAYERS
  base
  data
  needs
  plugin
  core
  rooms
  character
  hygiene
  feeding
  makeup
  customization
  voice
  minigames
  "minigames/whackamole|minigames/towerjump|minigames/numbershooter|minigames/dropthebox|minigames/colorswitch"
  scenes)

get_filename_component(ROOT "${ROOT}" ABSOLUTE)
if(NOT ROOT)
  message(FATAL_ERROR "pass -DROOT=<source dir>")
endif()

# rank_<top>_<folder> = position in its list; peers share one.
function(index_layers top)
  set(rank 0)
  foreach(entry IN LISTS ARGN)
    string(REPLACE "|" ";" peers "${entry}")
    foreach(folder IN LISTS peers)
      set(rank_${top}_${folder} ${rank} PARENT_SCOPE)
    endforeach()
    math(EXPR rank "${rank} + 1")
  endforeach()
endfunction()
index_layers(engine ${ENGINE_LAYERS})
index_layers(game ${GAME_LAYERS})

# The listed folder a path (engine/... or game/...) belongs to, in out_folder; empty if none.
function(layer_of path out_top out_folder)
  string(REGEX MATCH "^[^/]+" top "${path}")
  get_filename_component(dir "${path}" DIRECTORY)
  # Everything after the first component (REGEX REPLACE would strip every component in turn).
  string(FIND "${dir}/" "/" slash)
  math(EXPR slash "${slash} + 1")
  string(SUBSTRING "${dir}/" ${slash} -1 dir)
  string(REGEX REPLACE "/$" "" dir "${dir}")
  set(${out_top} "${top}" PARENT_SCOPE)
  while(NOT dir STREQUAL "")
    if(DEFINED rank_${top}_${dir})
      set(${out_folder} "${dir}" PARENT_SCOPE)
      return()
    endif()
    get_filename_component(dir "${dir}" DIRECTORY)
  endwhile()
  set(${out_folder} "" PARENT_SCOPE)
endfunction()

set(faults 0)
file(GLOB_RECURSE sources RELATIVE "${ROOT}"
  "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp" "${ROOT}/game/*.h" "${ROOT}/game/*.cpp")
list(SORT sources)
foreach(file IN LISTS sources)
  layer_of("${file}" top folder)
  if(folder STREQUAL "")
    message("${file}: its folder is not in the layer lists of tools/check_layers.cmake")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    if(NOT target MATCHES "^(engine|game|app)/")
      continue()
    endif()
    set(why "")
    if(top STREQUAL "engine" AND target MATCHES "^(game|app)/")
      set(why "the engine knows nothing of the game or the app")
    elseif(top STREQUAL "game" AND target MATCHES "^(app|engine/backend)/")
      set(why "the game runs on either backend and never sees the app")
    elseif(target MATCHES "^${top}/")
      layer_of("${target}" ttop tfolder)
      if(tfolder STREQUAL "")
        set(why "${target} is in no listed folder")
      elseif(NOT tfolder STREQUAL folder)
        set(from ${rank_${top}_${folder}})
        set(to ${rank_${top}_${tfolder}})
        if(to GREATER from)
          set(why "${folder} is below ${tfolder}")
        elseif(to EQUAL from)
          set(why "${folder} and ${tfolder} are peers")
        endif()
      endif()
    endif()
    if(NOT why STREQUAL "")
      message("${file} includes ${target}: ${why}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the layer order in tools/check_layers.cmake")
endif()
list(LENGTH sources checked)
message("Include direction: ${checked} files of engine/ and game/ follow the layer order")
