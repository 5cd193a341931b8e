# Holds the layer order of src/: a folder includes only folders on a floor below its own, so no
# file includes upwards and no two folders of one floor include each other. Run as a script:
#   cmake -DSOURCE_DIR=<folder holding src/> -P CheckLayers.cmake
# It prints every include that breaks the order and fails when there is any.

# The floors from the bottom; folders joined by a comma share a floor.
set(floors platform "cards,solver" files convention bidding scoring settings network table
    "measure,ui" app)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: set SOURCE_DIR")
endif()

set(floor 0)
foreach(names IN LISTS floors)
  string(REPLACE "," ";" names "${names}")
  foreach(name IN LISTS names)
    set(floor_of_${name} ${floor})
  endforeach()
  math(EXPR floor "${floor} + 1")
endforeach()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(broken "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(NOT DEFINED floor_of_${folder})
    if(source MATCHES "/")
      list(APPEND broken "${source}: folder ${folder} has no floor")
    endif()
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/src/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^/\"]+/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^/\"]+)/.*" "\\1" target "${line}")
    if(target STREQUAL folder OR NOT DEFINED floor_of_${target})
      continue()
    endif()
    if(NOT floor_of_${target} LESS floor_of_${folder})
      list(APPEND broken "${source} (${folder}) includes ${target}/")
    endif()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "Includes against the layer order:\n  ${text}")
endif()
