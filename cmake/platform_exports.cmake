# libvlplatform's exports and the C++ runtime inside it. Included once every
# binary on the platform is defined: their objects decide what it exports.

# The C++ runtime is part of the platform: the parts of libstdc++ that the
# platform and the binaries on it use are linked into libvlplatform (the
# EXTERN script that platform/exports.cmake writes names those the others
# take) and exported from there, and everything that links the platform takes
# them from there, so the process holds one copy, bound when the platform is
# linked. Loading the shared libstdc++ costs more at start-up (its thousands
# of symbol relocations) than the rest of the program's loading; linking the
# archive whole would carry over half a megabyte of code nothing calls, which spreads
# what does run over more pages. The sanitizers replace the allocation
# functions and keep the shared libstdc++.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.a
                OUTPUT_VARIABLE VL_LIBSTDCXX_A OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT VL_SANITIZE AND NOT VL_TSAN AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND IS_ABSOLUTE "${VL_LIBSTDCXX_A}")
  target_link_libraries(vlplatform PRIVATE ${CMAKE_BINARY_DIR}/vlplatform.wanted.ld ${VL_LIBSTDCXX_A})
  target_link_options(vlplatform PUBLIC -static-libstdc++)
  # libstdc++ wants three functions of libm: the rounding mode's two taken
  # from its archive, frexpl from libc (which has it too, and is named here,
  # and after libvlplatform in what links it, before the compiler's own -lm),
  # so that libm is not loaded for them.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libm.a
                  OUTPUT_VARIABLE VL_LIBM_A OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${VL_LIBM_A}")
    target_link_libraries(vlplatform PRIVATE ${VL_LIBM_A} PUBLIC -Wl,-lc)
  endif()
endif()
# libvlplatform exports what the binaries on it use and nothing more
# (platform/exports.cmake): its version script is written from their objects,
# and rewritten, relinking the library, only when that set of names changes.
set(VL_PLATFORM_EXPORTS ${CMAKE_BINARY_DIR}/vlplatform.map)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/vlplatform.map.stamp
                   BYPRODUCTS ${VL_PLATFORM_EXPORTS} ${CMAKE_BINARY_DIR}/vlplatform.wanted.ld
                   COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DOUTPUT=${VL_PLATFORM_EXPORTS}
                           -DEXTERN=${CMAKE_BINARY_DIR}/vlplatform.wanted.ld
                           -P ${CMAKE_CURRENT_SOURCE_DIR}/platform/exports.cmake --
                           $<TARGET_OBJECTS:vllib_objects> $<TARGET_FILE:torvel_core>
                           $<TARGET_OBJECTS:torvel_main> ${VL_MODULE_OBJECTS}
                   COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/vlplatform.map.stamp
                   DEPENDS platform/exports.cmake vllib_objects torvel_core torvel_main ${VL_MODULE_TARGETS}
                           $<TARGET_OBJECTS:vllib_objects> $<TARGET_FILE:torvel_core>
                           $<TARGET_OBJECTS:torvel_main> ${VL_MODULE_OBJECTS}
                   COMMAND_EXPAND_LISTS
                   COMMENT "Writing libvlplatform's export list")
add_custom_target(vlplatform_exports DEPENDS ${CMAKE_BINARY_DIR}/vlplatform.map.stamp)
add_dependencies(vlplatform vlplatform_exports)
target_link_options(vlplatform PRIVATE -Wl,--version-script=${VL_PLATFORM_EXPORTS})
set_target_properties(vlplatform PROPERTIES LINK_DEPENDS "${VL_PLATFORM_EXPORTS};${CMAKE_BINARY_DIR}/vlplatform.wanted.ld")
