# cmake -DDESCRIPTIONS=<a.json|b.json|...> -DFILE=<quillmere-engine.d.ts> -DMODE=write|check -P write-engine-declaration.cmake
#
# The engine object's declaration has a member per skill, `readonly <skill>:
# <Skill>Bindings` from `<skill>.d.ts`, and re-exports each skill's types: it
# is written from the skill descriptions. The file is committed, since the
# pages' typecheck reads it without a native build; `check` fails, naming
# each line that differs, when the committed file is not what `write` writes.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/skill-descriptions.cmake)

foreach(required DESCRIPTIONS FILE MODE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "write-engine-declaration.cmake needs -D${required}=...")
  endif()
endforeach()
if(NOT MODE MATCHES "^(write|check)$")
  message(FATAL_ERROR "write-engine-declaration.cmake: MODE is write or check, not ${MODE}")
endif()
string(REPLACE "|" ";" descriptions "${DESCRIPTIONS}")

set(skills "")
foreach(file IN LISTS descriptions)
  file(READ "${file}" json)
  quillmere_description_member(skill "${file}" "${json}" id)
  if(NOT skill MATCHES "^[a-z][a-z0-9]*(-[a-z0-9]+)*$")
    message(FATAL_ERROR "${file}: the id `${skill}` must be lower-case words joined by hyphens")
  endif()
  list(APPEND skills "${skill}")
endforeach()
# By name, as the areas are bound: the navigation's order is the pages' concern.
list(SORT skills)

set(imports "")
set(exports "")
set(members "")
foreach(skill IN LISTS skills)
  quillmere_pascal_case(name "${skill}")
  string(APPEND imports "import type { ${name}Bindings } from \"./${skill}\";\n")
  string(APPEND exports "export type * from \"./${skill}\";\n")
  string(APPEND members "  readonly ${skill}: ${name}Bindings;\n")
endforeach()

set(declaration "// Written from the skill descriptions (web/src/lib/registry/skills) by
// engine/wasm/write-engine-declaration.cmake:
//   cmake --build build/native --target declarations
//
// This Emscripten cannot emit declarations for embind modules. The records
// the bindings hand out are generated from the engine's field lists into
// records/<area>.d.ts (engine/wasm/declarations); each area declares its
// bindings by hand in <area>.d.ts, in terms of those records, and has its own
// member of the engine object; the core sits at the top.
import type { CoreBindings } from \"./core\";
${imports}
export type { CoreBindings } from \"./core\";
${exports}
export interface QuillmereEngine extends CoreBindings {
${members}}

declare function createQuillmereEngine(options?: Record<string, unknown>): Promise<QuillmereEngine>;
export default createQuillmereEngine;
")

if(MODE STREQUAL "write")
  quillmere_write_if_changed("${FILE}" "${declaration}")
  return()
endif()

if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "${FILE}: missing; write it with `cmake --build build/native --target declarations`")
endif()
file(READ "${FILE}" committed)
if(committed STREQUAL declaration)
  return()
endif()
# Each line one side has and the other lacks, as what to add or remove.
string(REPLACE ";" "\\;" fresh_text "${declaration}")
string(REPLACE ";" "\\;" committed_text "${committed}")
string(REPLACE "\n" ";" fresh_lines "${fresh_text}")
string(REPLACE "\n" ";" committed_lines "${committed_text}")
set(report "")
foreach(line IN LISTS fresh_lines)
  if(NOT line IN_LIST committed_lines)
    string(APPEND report "  lacks    `${line}`\n")
  endif()
endforeach()
foreach(line IN LISTS committed_lines)
  if(NOT line IN_LIST fresh_lines)
    string(APPEND report "  has more `${line}`\n")
  endif()
endforeach()
if(report STREQUAL "")
  set(report "  the same lines in another order\n")
endif()
message(FATAL_ERROR
  "${FILE} differs from what the skill descriptions declare:\n${report}"
  "Write it again with `cmake --build build/native --target declarations`.")
