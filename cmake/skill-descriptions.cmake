# Reading the skill descriptions (web/src/lib/registry/skills/<skill>.json),
# for the scripts that derive the C++ and declaration lists from them. Every
# failure names the file and the member, since it stops a build.

# <out> = every skill description, for a configuring CMakeLists.txt; a file
# added or removed there configures the tree again.
function(quillmere_skill_description_files out)
  get_filename_component(root "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.." ABSOLUTE)
  file(GLOB files CONFIGURE_DEPENDS ${root}/web/src/lib/registry/skills/*.json)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# <out> = the member at the path given after <file> and <json>, or a stop
# naming what is missing.
function(quillmere_description_member out file json)
  string(JSON value ERROR_VARIABLE error GET "${json}" ${ARGN})
  if(error)
    string(REPLACE ";" "." member "${ARGN}")
    message(FATAL_ERROR "${file}: needs `${member}` (${error})")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# <out> = how many entries the array at the path holds (0 when it is absent).
function(quillmere_description_length out json)
  string(JSON length ERROR_VARIABLE error LENGTH "${json}" ${ARGN})
  if(error)
    set(length 0)
  endif()
  set(${out} ${length} PARENT_SCOPE)
endfunction()

# The files in the order their sections stand in the navigation: by
# `position`, lowest first; a description without one (the core's) leads.
function(quillmere_descriptions_in_order out)
  set(keyed "")
  foreach(file IN LISTS ARGN)
    file(READ "${file}" json)
    string(JSON position ERROR_VARIABLE error GET "${json}" position)
    if(error)
      set(position 0)
    endif()
    if(NOT position MATCHES "^([0-9]+)(\\.([0-9]+))?$")
      message(FATAL_ERROR "${file}: `position` must be a number of at least 0, not ${position}")
    endif()
    # Whole part padded, then the digits after the point: compared as text,
    # that is the numbers' order, since "!" sorts before every digit.
    set(whole "${CMAKE_MATCH_1}")
    set(fraction "${CMAKE_MATCH_3}")
    string(LENGTH "${whole}" digits)
    math(EXPR padding "12 - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    list(APPEND keyed "${zeros}${whole}.${fraction}!${file}")
  endforeach()
  list(SORT keyed)
  list(TRANSFORM keyed REPLACE "^[0-9.]+!" "")
  set(${out} "${keyed}" PARENT_SCOPE)
endfunction()

# "logs-to-level" -> "LogsToLevel": how an id is spelt in a C++ or TypeScript name.
function(quillmere_pascal_case out id)
  string(REPLACE "-" ";" parts "${id}")
  set(name "")
  foreach(part IN LISTS parts)
    string(SUBSTRING "${part}" 0 1 first)
    string(SUBSTRING "${part}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    string(APPEND name "${first}${rest}")
  endforeach()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# Writes a generated file only when its text changes, so that an unchanged
# file compiles nothing again.
function(quillmere_write_if_changed file text)
  if(EXISTS "${file}")
    file(READ "${file}" previous)
    if(previous STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${text}")
endfunction()
