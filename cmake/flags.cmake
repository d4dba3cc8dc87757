# Compiler flags shared by every target.
add_compile_options(-Wall -Wextra -ffp-contract=off)

if(WIN32)
  # i686: SSE2 arithmetic, never x87, so that both builds round alike.
  add_compile_options(-msse2 -mfpmath=sse)
  # Only Windows system DLLs may be needed at run time.
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()

if(KYR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Instruction-set flags for the files of one processor form.
function(kyr_isa_sources isa)
  if(isa STREQUAL "avx2")
    set(flags -mavx2)
    if(WIN32)
      # The Windows stack cannot be aligned to 32 bytes.
      list(APPEND flags -Wa,-muse-unaligned-vector-move)
    endif()
  elseif(isa STREQUAL "sse2")
    set(flags -msse2)
  endif()
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "${flags}")
endfunction()
