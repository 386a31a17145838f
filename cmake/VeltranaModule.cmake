# Writes `content` to `path` only when it differs from what is there: a file
# written anew at every configure would date itself anew and make everything
# built from it build again.
function(veltrana_write_if_changed path content)
  set(current "")
  if(EXISTS "${path}")
    file(READ "${path}" current)
  endif()
  if(NOT current STREQUAL content)
    file(WRITE "${path}" "${content}")
  endif()
endfunction()

# veltrana_add_module(<target> DIR <dir> [DEPS <targets...>] [TRANSLATIONS <prefix>])
#
# One static library per folder: every .cpp below <dir> is compiled in, so
# adding a file needs no edit here. Include paths are rooted at src/, so code
# includes "Models/TutorialDocument.h", "Platform/Input/...", and so on.
#
# TRANSLATIONS <prefix>: compiles <dir>/translations/<prefix>_<lang>.ts into
# .qm files embedded as resources under :/i18n/ (see Models/Localization.h).
#
# Sources start with the precompiled widget headers when the module links
# Qt Widgets, with the common ones otherwise.
function(veltrana_add_module target)
  cmake_parse_arguments(ARG "" "DIR;TRANSLATIONS" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${ARG_DIR}/*.cpp" "${ARG_DIR}/*.h")
  if(NOT sources)
    # A module whose folder is still empty builds as an empty library.
    set(placeholder "${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp")
    veltrana_write_if_changed("${placeholder}" "// ${target} has no sources yet\n")
    set(sources "${placeholder}")
  endif()
  # The moc step learns which files to watch from its previous run, so a
  # header new to the folder would not run it again and the new class's
  # signals would be missing at link time. This listing of the folder changes
  # whenever a file comes or goes, and moc watches it like any other header.
  set(listing "${CMAKE_CURRENT_BINARY_DIR}/${target}_files.h")
  list(JOIN sources "\n// " listed)
  veltrana_write_if_changed("${listing}" "// Files of ${target}:\n// ${listed}\n")
  add_library(${target} STATIC ${sources} "${listing}")
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  if("Qt6::Widgets" IN_LIST ARG_DEPS)
    veltrana_precompile(${target} widgets)
  else()
    veltrana_precompile(${target} core)
  endif()
  if(ARG_TRANSLATIONS)
    file(GLOB ts_files CONFIGURE_DEPENDS "${ARG_DIR}/translations/*.ts")
    if(ts_files)
      set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION
                                  "${CMAKE_CURRENT_BINARY_DIR}/${target}_i18n")
      qt6_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files)
      qt6_add_resources(${target} "${target}_translations"
                        PREFIX "/i18n" BASE "${CMAKE_CURRENT_BINARY_DIR}/${target}_i18n"
                        FILES ${qm_files})
    endif()
  endif()
endfunction()

# Most test programs declare no QObject of their own: moc's scan and its
# empty output are left out of those (they cost a step and a compile each).
# What moc reads is the listed files and each source's header of the same name.
function(veltrana_moc_only_where_needed target)
  foreach(source IN LISTS ARGN)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
    endif()
    get_filename_component(dir "${source}" DIRECTORY)
    get_filename_component(base "${source}" NAME_WE)
    foreach(file IN ITEMS "${source}" "${dir}/${base}.h")
      if(EXISTS "${file}")
        file(STRINGS "${file}" moc_markers REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include \"[^\"]*\\.moc\"")
        if(moc_markers)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# veltrana_add_test(<target> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [ALONE])
#
# One GoogleTest executable; every test in it is registered with CTest.
# Tests labelled x11 need the display and D-Bus session that scripts/test
# provides; they run one at a time. ALONE: each test runs with no other test
# beside it.
function(veltrana_add_test target)
  cmake_parse_arguments(ARG "ALONE" "" "SOURCES;LIBS;LABELS" ${ARGN})
  foreach(source IN LISTS ARG_SOURCES)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
    endif()
    if(NOT EXISTS "${source}")
      message(FATAL_ERROR "${target}: ${source} does not exist")
    endif()
  endforeach()
  if("program" IN_LIST ARG_LABELS AND NOT VELTRANA_BUILD_PROGRAM_TESTS)
    # Defined, so that its folder's settings still apply, but neither built
    # nor registered.
    add_executable(${target} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} veltrana_test_support GTest::gtest GTest::gmock)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} veltrana_test_support GTest::gtest GTest::gmock)
  # A program's sources are compiled a few at a time as one: what they share
  # (the test framework's and the state's templates and inline functions) is
  # then instantiated and emitted once a group rather than once a file, which
  # takes less than half the time.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  veltrana_precompile(${target} tests)
  veltrana_moc_only_where_needed(${target} ${ARG_SOURCES})
  set(props ENVIRONMENT "VELTRANA_TEST_ARTIFACTS=${PROJECT_BINARY_DIR}/test-artifacts")
  if(ARG_LABELS)
    # One label made of the parts ("x11-program"): a list would be split apart
    # on its way through gtest_discover_tests's properties. ctest's -L and -LE
    # take regular expressions, so each part still selects.
    list(JOIN ARG_LABELS "-" label)
    list(APPEND props LABELS "${label}")
  endif()
  if("x11" IN_LIST ARG_LABELS)
    # Tests on the X display share its windows, pointer and keyboard: one at a
    # time, beside the offscreen tests, with some of the machine kept for them.
    list(APPEND props RESOURCE_LOCK x11display PROCESSORS 3)
  endif()
  if(ARG_ALONE)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# veltrana_add_precompiled_set(<set> [QT_HEADERS <modules...>] [LIBS <targets...>])
#
# Compiles cmake/Precompiled/<Set>.h once, with the headers of the Qt
# <modules...> and of <targets...>; veltrana_precompile() lets a target reuse it.
# Every target is built with the same flags (position-independent code among
# them), which a reused header needs; where one differs, the compiler says so
# (-Winvalid-pch) and the warning stops the build.
function(veltrana_add_precompiled_set set)
  cmake_parse_arguments(ARG "" "" "QT_HEADERS;LIBS" ${ARGN})
  if(NOT VELTRANA_PRECOMPILED_HEADERS)
    return()
  endif()
  string(SUBSTRING "${set}" 0 1 first)
  string(TOUPPER "${first}" first)
  string(SUBSTRING "${set}" 1 -1 rest)
  set(stub "${CMAKE_CURRENT_BINARY_DIR}/veltrana_pch_${set}.cpp")
  veltrana_write_if_changed("${stub}" "// Builds the precompiled ${set} headers.\n")
  add_library(veltrana_pch_${set} OBJECT "${stub}")
  set_target_properties(veltrana_pch_${set} PROPERTIES AUTOMOC OFF POSITION_INDEPENDENT_CODE ON)
  # The compiler takes a precompiled header only where every macro it was
  # built with is defined the same way, so it is built with no more than
  # each user has (Qt Core's and the listed libraries' own definitions) and
  # the other Qt modules' include paths alone.
  target_link_libraries(veltrana_pch_${set} PRIVATE Qt6::Core ${ARG_LIBS})
  foreach(module IN LISTS ARG_QT_HEADERS)
    target_include_directories(veltrana_pch_${set} SYSTEM PRIVATE
                               $<TARGET_PROPERTY:Qt6::${module},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_precompile_headers(veltrana_pch_${set} PRIVATE
                            "${PROJECT_SOURCE_DIR}/cmake/Precompiled/${first}${rest}.h")
endfunction()

# veltrana_precompile(<target> <set>): <target> starts every source with the
# precompiled <set> headers, but for the sources that reach GLib (libatspi,
# gio), which are also never compiled together with others: GLib has to come
# before Qt there, since gio names members "signals", which Qt defines as a
# keyword.
function(veltrana_precompile target set)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(use_precompiled OFF)
  if(VELTRANA_PRECOMPILED_HEADERS AND TARGET veltrana_pch_${set})
    set(use_precompiled ON)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_precompile_headers(${target} REUSE_FROM veltrana_pch_${set})
  endif()
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    file(STRINGS "${source}" glib_includes
         REGEX "#include [<\"][^>\"]*(atspi|Atspi|glib|gio/|gobject|GObjectRef)")
    if(glib_includes)
      set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES
                                  SKIP_PRECOMPILE_HEADERS ${use_precompiled}
                                  SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
