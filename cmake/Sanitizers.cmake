# The sanitizer configuration: every target built with AddressSanitizer and
# UndefinedBehaviorSanitizer, which stop the program at their first finding, so a test that meets
# one fails. Optimised lightly (-O1) with line tables only, which keeps the build fast and stack
# traces readable. The fuzz targets (fuzz/) need clang's libFuzzer and build only here; with them
# on, all code is compiled for coverage so the fuzzers see inside the library.
if(KASSIO_BUILD_FUZZERS AND NOT KASSIO_SANITIZE)
  message(FATAL_ERROR "KASSIO_BUILD_FUZZERS needs KASSIO_SANITIZE")
endif()
if(NOT KASSIO_SANITIZE)
  return()
endif()
if(KASSIO_BUILD_FUZZERS AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "the fuzz targets need clang (libFuzzer), e.g. -DCMAKE_CXX_COMPILER=clang++-16")
endif()

set(sanitizers -fsanitize=address,undefined)
add_compile_options(${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer -O1)
add_link_options(${sanitizers})
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-gline-tables-only)
  if(KASSIO_BUILD_FUZZERS)
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()
