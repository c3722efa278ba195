# Build time: precompiled headers shared between targets whose flags match.
#
# Every file still compiles on its own: configure with -DVELKOR_PCH=OFF to check that no file
# leans on a header it does not include itself.

option(VELKOR_PCH "Precompile the Qt, GoogleTest and standard headers the targets share" ON)
if(VELKOR_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # A header GCC cannot use would be parsed again in silence: say so.
  add_compile_options(-Winvalid-pch)
endif()

# The standard headers most files use.
set(VELKOR_PCH_STD
  <algorithm> <array> <cmath> <cstddef> <cstdint> <deque> <functional> <map> <memory>
  <optional> <span> <utility> <vector>)

# Qt Core: the mixer state and the link.
set(VELKOR_PCH_CORE
  ${VELKOR_PCH_STD}
  <QByteArray> <QHash> <QList> <QMap> <QObject> <QPointer> <QString> <QStringList> <QTimer>
  <QVariant>)

# Widgets: controls, graphs, dialogs and screens.
set(VELKOR_PCH_WIDGETS
  ${VELKOR_PCH_CORE}
  <QColor> <QEvent> <QFont> <QFontMetricsF> <QHBoxLayout> <QImage> <QLabel> <QMouseEvent>
  <QPainter> <QPainterPath> <QPixmap> <QPointF> <QRectF> <QScrollArea> <QSizeF> <QVBoxLayout>
  <QWidget>)

# Tests: GoogleTest and QtTest on top of the widgets.
set(VELKOR_PCH_TESTS
  ${VELKOR_PCH_WIDGETS}
  <QHostAddress> <QTcpServer> <QTcpSocket> <QUdpSocket>
  <gtest/gtest.h> <gmock/gmock.h> <QSignalSpy> <QTest>)

# One precompiled header per group of targets, built by the group's lowest library and reused
# by the rest. GCC takes a header precompiled with the same options when every definition it
# was built with is given again (more are fine if its headers do not test them), so the owner
# is a library whose Qt modules every user of the group links too. Other compilers check
# definitions strictly, and there each target precompiles its own.
function(velkor_pch owner)
  if(NOT VELKOR_PCH)
    return()
  endif()
  set_property(GLOBAL PROPERTY VELKOR_PCH_HEADERS_${owner} "${ARGN}")
  target_precompile_headers(${owner} PRIVATE ${ARGN})
endfunction()

# Gives each target the owner's precompiled header.
function(velkor_pch_use owner)
  if(NOT VELKOR_PCH)
    return()
  endif()
  get_property(headers GLOBAL PROPERTY VELKOR_PCH_HEADERS_${owner})
  foreach(target IN LISTS ARGN)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
      target_precompile_headers(${target} PRIVATE ${headers})
    endif()
  endforeach()
endfunction()

# Unity build: each target's files are compiled a batch at a time, so the Qt and GoogleTest
# headers are read and their inline code generated once per batch instead of once per file.
#
# Files that define the same file-local name (a helper in an anonymous namespace, a static
# function, a macro, a type alias to another type, a test of the same name) go to different
# batches, and so do files whose file-scope `using namespace` lines differ, since those leak
# into the files after them. The names are read from the top-level lines of each file (the
# column-0 style the sources keep); a new file needs no edit here. Off by default: batches are
# sorted when CMake configures (make test always does), not after each edit, and an edit
# recompiles its whole batch.
option(VELKOR_UNITY "Compile each target's files in batches (unity build; make test turns it on)" OFF)
set(VELKOR_UNITY_BATCH 8 CACHE STRING "Largest number of files in one unity batch")

# The file-local names a .cpp file declares at its top level, and its `using namespace` lines.
function(velkor_unity_scan file out_names out_usings)
  file(READ ${file} text)
  # Semicolons and brackets would split or glue CMake list items: stand-ins keep lines whole.
  string(REPLACE ";" "@S@" text "${text}")
  string(REPLACE "[" "@B@" text "${text}")
  string(REPLACE "]" "@E@" text "${text}")
  string(REGEX MATCHALL "\n[A-Za-z_#~][^\n]*" lines "\n${text}")
  set(names)
  set(usings)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^#|^template|^namespace|^extern|^public|^private|^protected|^friend|^return")
    elseif(line MATCHES "^using[ \t]+namespace[ \t]+([A-Za-z0-9_:]+)")
      list(APPEND usings "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^using[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=[ \t]*([^@]*)")
      set(alias "${CMAKE_MATCH_1}")
      string(REGEX REPLACE "[ \t]+" "" target "${CMAKE_MATCH_2}")
      list(APPEND names "${alias}=${target}")
    elseif(line MATCHES "^using")
    elseif(line MATCHES "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\([ \t]*([A-Za-z0-9_]+)[ \t]*,[ \t]*([A-Za-z0-9_]+)")
      list(APPEND names "${CMAKE_MATCH_2}_${CMAKE_MATCH_3}_Test")
    elseif(line MATCHES "^(class|struct|union)[ \t]+[A-Za-z0-9_]+[ \t]*@S@")
      # A forward declaration.
    elseif(line MATCHES "^(class|struct|union|enum)[ \t]+(class[ \t]+|struct[ \t]+)?([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names "${CMAKE_MATCH_3}")
    else()
      # A variable or function: the last name before its initialiser or parameters, unless it
      # belongs to a class (Foo::bar) or is a macro call (ALL_CAPS(...)).
      string(REGEX REPLACE "(\\(|=|{|@S@|@B@).*$" "" head "${line}")
      string(REGEX REPLACE "<[^<>]*>" "" head "${head}")
      string(REGEX REPLACE "<[^<>]*>" "" head "${head}")
      if(head MATCHES "(^|[^A-Za-z0-9_:~])([A-Za-z_][A-Za-z0-9_]*)[ \t]*$")
        set(name "${CMAKE_MATCH_2}")
        if(NOT name MATCHES "^[A-Z0-9_]+$" AND NOT name STREQUAL "operator")
          list(APPEND names "${name}")
        endif()
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(REMOVE_DUPLICATES usings)
  list(SORT usings)
  set(${out_names} "${names}" PARENT_SCOPE)
  set(${out_usings} "${usings}" PARENT_SCOPE)
endfunction()

# Puts the target's .cpp files into clash-free batches of at most VELKOR_UNITY_BATCH files.
function(velkor_unity target)
  if(NOT VELKOR_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files)
  foreach(src IN LISTS sources)
    if(src MATCHES "\\.cpp$")
      get_filename_component(src "${src}" ABSOLUTE BASE_DIR "${source_dir}")
      list(APPEND files "${src}")
    endif()
  endforeach()
  list(SORT files)
  set(count 0)
  foreach(file IN LISTS files)
    velkor_unity_scan(${file} names usings)
    set(bases)
    foreach(n IN LISTS names)
      string(REGEX REPLACE "=.*" "" b "${n}")
      list(APPEND bases "${b}")
    endforeach()
    set(chosen -1)
    set(i 0)
    while(i LESS count AND chosen EQUAL -1)
      if(batch_size_${i} LESS VELKOR_UNITY_BATCH AND "${batch_usings_${i}}" STREQUAL "${usings}")
        set(fits TRUE)
        foreach(n b IN ZIP_LISTS names bases)
          if(b IN_LIST batch_bases_${i} AND NOT (n MATCHES "=" AND n IN_LIST batch_names_${i}))
            set(fits FALSE)
            break()
          endif()
        endforeach()
        if(fits)
          set(chosen ${i})
        endif()
      endif()
      math(EXPR i "${i} + 1")
    endwhile()
    if(chosen EQUAL -1)
      set(chosen ${count})
      math(EXPR count "${count} + 1")
      set(batch_size_${chosen} 0)
      set(batch_usings_${chosen} "${usings}")
      set(batch_names_${chosen})
      set(batch_bases_${chosen})
    endif()
    math(EXPR batch_size_${chosen} "${batch_size_${chosen}} + 1")
    list(APPEND batch_names_${chosen} ${names})
    list(APPEND batch_bases_${chosen} ${bases})
    set_source_files_properties(${file} TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP "${target}_${chosen}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
