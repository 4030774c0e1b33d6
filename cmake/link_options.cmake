# How every binary is linked so that the process starts fast: only the
# libraries it uses, references bound inside each library, packed relative
# relocations, and no shared libgcc.
add_link_options(-Wl,--as-needed)
# Each library's references to its own names bind to the library itself
# when it is linked: fewer symbol lookups at start-up. Data too (the C++
# runtime's type information, virtual tables and facet ids are most of the
# platform's relocations), where the program reads other binaries' data
# through its GOT: a copy relocation would move a variable into the program
# and leave the library on its own copy.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-mno-direct-extern-access VL_INDIRECT_EXTERN_ACCESS)
if(VL_INDIRECT_EXTERN_ACCESS)
  set(CMAKE_SHARED_LINKER_FLAGS "${CMAKE_SHARED_LINKER_FLAGS} -Wl,-Bsymbolic")
else()
  set(CMAKE_SHARED_LINKER_FLAGS "${CMAKE_SHARED_LINKER_FLAGS} -Wl,-Bsymbolic-functions")
endif()
# Relative relocations packed (DT_RELR): the loader reads a few hundred bytes
# for them instead of a table of over a hundred kilobytes. Only where this
# system's loader runs such a program.
include(CheckCXXSourceRuns)
set(CMAKE_REQUIRED_LINK_OPTIONS -Wl,-z,pack-relative-relocs)
check_cxx_source_runs("int main() { return 0; }" VL_PACKED_RELOCATIONS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(VL_PACKED_RELOCATIONS)
  add_link_options(-Wl,-z,pack-relative-relocs)
endif()

# The unwinder and the compiler's helpers are linked into each binary (libgcc's
# are hidden there), found through each binary's unwind table: the process
# loads no libgcc_s. The sanitizers' runtimes need the shared C++ runtime,
# and with it libgcc_s.
if(NOT VL_SANITIZE AND NOT VL_TSAN AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_link_options(-static-libgcc)
endif()
