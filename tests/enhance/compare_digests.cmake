# Runs the digest program (through the emulator when cross-built) and compares its lines
# with the digests kept in the repository.
execute_process(COMMAND ${EMULATOR} ${DIGEST} OUTPUT_VARIABLE actual RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "digest program failed: ${status}")
endif()
string(REPLACE "\r" "" actual "${actual}")
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${OUTPUT} "${actual}")
  message(FATAL_ERROR "digests differ from ${EXPECTED}; this build's are in ${OUTPUT}")
endif()
