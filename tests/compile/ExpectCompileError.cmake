# Compiles SOURCE with CXX (include folder ROOT) and passes only when the compiler refuses it
# with an error and names EXPECT in what it says: cmake -DCXX=... -DROOT=... -DSOURCE=...
# -DEXPECT=... -P ExpectCompileError.cmake
execute_process(
  COMMAND ${CXX} -std=c++20 -Wall -Wextra -fsyntax-only -I${ROOT} ${SOURCE}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiles, and must not")
endif()
string(FIND "${out}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE} does not compile, but the compiler does not name ${EXPECT}:\n${out}")
endif()
