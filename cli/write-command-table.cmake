# cmake -DDESCRIPTIONS=<a.json|b.json|...> -DHANDLERS=<x.cpp|y.cpp|...> -DOUTPUT=<file> -P write-command-table.cmake
#
# Writes the CLI's table of tools and subcommands (command.h) from the skill
# descriptions: a tool per description, with its `cli.summary`, and a
# subcommand per entry of its tools' `cli` lists, in the order of the
# navigation. The subcommand `<skill> <command>` runs the handler
# define<Skill><Command> (define + both names in PascalCase), which one of
# the handler sources must define; a missing one stops the build here, by
# name, rather than at the linker.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/skill-descriptions.cmake)

foreach(required DESCRIPTIONS HANDLERS OUTPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "write-command-table.cmake needs -D${required}=...")
  endif()
endforeach()
string(REPLACE "|" ";" descriptions "${DESCRIPTIONS}")
string(REPLACE "|" ";" handlers "${HANDLERS}")

set(handler_text "")
foreach(handler IN LISTS handlers)
  file(READ "${handler}" text)
  string(APPEND handler_text "${text}\n")
endforeach()

# A C++ string literal of `text`.
function(quillmere_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(quillmere_require_kebab file what id)
  if(NOT id MATCHES "^[a-z][a-z0-9]*(-[a-z0-9]+)*$")
    message(FATAL_ERROR "${file}: ${what} `${id}` must be lower-case words joined by hyphens")
  endif()
endfunction()

set(declarations "")
set(tool_rows "")
set(command_rows "")
set(seen_tools "")
quillmere_descriptions_in_order(ordered ${descriptions})
foreach(file IN LISTS ordered)
  file(READ "${file}" json)
  quillmere_description_member(skill "${file}" "${json}" id)
  quillmere_require_kebab("${file}" "the id" "${skill}")
  if(skill IN_LIST seen_tools)
    message(FATAL_ERROR "${file}: a second description of `${skill}`")
  endif()
  list(APPEND seen_tools "${skill}")
  quillmere_description_member(summary "${file}" "${json}" cli summary)
  quillmere_literal(skill_literal "${skill}")
  quillmere_literal(summary_literal "${summary}")
  string(APPEND tool_rows "    {${skill_literal}, ${summary_literal}},\n")
  quillmere_pascal_case(skill_name "${skill}")

  set(commands_of_skill 0)
  quillmere_description_length(tool_count "${json}" tools)
  foreach(tool RANGE ${tool_count})
    if(tool EQUAL tool_count)
      break()
    endif()
    quillmere_description_length(command_count "${json}" tools ${tool} cli)
    foreach(index RANGE ${command_count})
      if(index EQUAL command_count)
        break()
      endif()
      quillmere_description_member(command "${file}" "${json}" tools ${tool} cli ${index} command)
      quillmere_description_member(command_summary "${file}" "${json}" tools ${tool} cli ${index} summary)
      quillmere_require_kebab("${file}" "the subcommand" "${command}")
      quillmere_pascal_case(command_name "${command}")
      set(handler "define${skill_name}${command_name}")
      string(REGEX MATCH "Run ${handler}\\(CLI::App&" defined "${handler_text}")
      if(NOT defined)
        message(FATAL_ERROR
          "${file}: the subcommand `${skill} ${command}` has no handler: no source in cli/src/commands "
          "defines `Run ${handler}(CLI::App& command)`")
      endif()
      quillmere_literal(command_literal "${command}")
      quillmere_literal(command_summary_literal "${command_summary}")
      string(APPEND declarations "Run ${handler}(CLI::App& command);\n")
      string(APPEND command_rows
        "    {${skill_literal}, ${command_literal}, ${command_summary_literal}, ${handler}},\n")
      math(EXPR commands_of_skill "${commands_of_skill} + 1")
    endforeach()
  endforeach()
  if(commands_of_skill EQUAL 0)
    message(FATAL_ERROR "${file}: `${skill}` names no subcommand (a `cli` list in one of its tools)")
  endif()
endforeach()

set(table "// Written by cli/write-command-table.cmake from the skill descriptions; edit those.
#include \"command.h\"

namespace quillmere::cli {

${declarations}
namespace {

constexpr Tool TOOLS[] = {
${tool_rows}};

constexpr Command COMMANDS[] = {
${command_rows}};

}  // namespace

std::span<const Tool> tools() { return TOOLS; }
std::span<const Command> commands() { return COMMANDS; }

}  // namespace quillmere::cli
")

quillmere_write_if_changed("${OUTPUT}" "${table}")
