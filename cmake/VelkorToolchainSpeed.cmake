# Build time spent outside the compiler's front end: debug information and the linker.

# Line tables and function names only: a sanitizer report or a backtrace still names every
# frame's function, file and line, but the objects are a fraction of the size, so writing,
# archiving and linking them is faster. Without local variables and types a debugger shows
# less: leave it off in a build folder kept for debugging. `make test` and the fuzz build turn it on.
option(VELKOR_LINE_DEBUG "Debug information of line tables and function names only" OFF)
if(VELKOR_LINE_DEBUG)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(velkor_line_debug -gline-tables-only)
  else()
    set(velkor_line_debug -g1)
  endif()
  # Comes after the configuration's own -g, and the last level given wins.
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:${velkor_line_debug}>)
endif()

# A linker that uses every core and links the large sanitizer programs several times faster than
# the default one: lld where the compiler can use it (scripts/packages.txt installs it), else the
# default linker.
set(VELKOR_LINKER "lld" CACHE STRING "Linker the compiler is told to use (-fuse-ld=...); empty for the default")
if(VELKOR_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=${VELKOR_LINKER}" VELKOR_HAVE_LINKER_${VELKOR_LINKER})
  if(VELKOR_HAVE_LINKER_${VELKOR_LINKER})
    add_link_options("-fuse-ld=${VELKOR_LINKER}")
  else()
    message(STATUS "Linker ${VELKOR_LINKER} not found: using the default linker")
  endif()
endif()

# Sanitizer programs carry a large table of pointers (the checks' source locations, the
# instrumented globals): as position-independent executables the loader patches it, page by
# page, at every start, and each test starts a process of its own. A fixed-address program has
# it patched by the linker once. The objects stay position-independent (Qt asks for that), so
# calls into Qt and Qt's data are reached through the same tables as before.
if(VELKOR_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()
