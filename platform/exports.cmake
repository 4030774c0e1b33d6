# Writes libvlplatform's version script: the library exports exactly the names
# that the binaries built on it take from it (the program, VLLIB and the
# terminal driver), found as the undefined names of their objects, and binds
# everything else inside itself. Its API, the few internals the terminal
# driver calls, and the pieces of the C++ runtime linked into it are exported
# as far as they are used. The rest of the runtime (thousands of names, some
# of them unique symbols that the loader looks up at every start whatever the
# binding) stays out of the dynamic symbol table. The unit tests link the
# platform's objects directly.
#
# With EXTERN=file it also writes a linker script that names the same names
# as wanted (EXTERN), so that the platform's link takes from the C++
# runtime's archive the members that define them, and only those.
#
#   cmake -DNM=nm -DOUTPUT=file [-DEXTERN=file] -P exports.cmake -- object-or-archive...
set(inputs)
set(take OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(take)
    list(APPEND inputs "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(take ON)
  endif()
endforeach()
if(NOT inputs)
  message(FATAL_ERROR "exports.cmake: no objects given")
endif()
execute_process(COMMAND ${NM} --undefined-only ${inputs}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exports.cmake: ${NM} failed")
endif()
string(REGEX MATCHALL "[ \t][Uwv] [^ \t\r\n]+" lines "${listing}")
set(names)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[ \t][Uwv] " "" name "${line}")
  list(APPEND names "${name}")
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
set(text "/* Written by platform/exports.cmake from the objects that link libvlplatform. */\n{\n  global:\n")
foreach(name IN LISTS names)
  string(APPEND text "    \"${name}\";\n")
endforeach()
string(APPEND text "  local:\n    *;\n};\n")
# Each file is rewritten only when it changes, so that the library is
# relinked only then.
function(write_if_changed path text)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${text}")
endfunction()
write_if_changed("${OUTPUT}" "${text}")
if(EXTERN)
  set(wanted "/* Written by platform/exports.cmake: the names libvlplatform exports. */\nEXTERN(\n")
  foreach(name IN LISTS names)
    string(APPEND wanted "  ${name}\n")
  endforeach()
  string(APPEND wanted ")\n")
  write_if_changed("${EXTERN}" "${wanted}")
endif()
