# sp_library(NAME DIRS dir... [GROUP group] [DEPS target...] [TESTS testdir...] [TEST_DEPS target...])
#
# A library from every .cpp in DIRS (relative to the calling folder): shared when
# BUILD_SHARED_LIBS is on (the test presets), static otherwise. When TESTS names
# folders (relative to the repository root) that hold .cpp files, a GoogleTest program
# NAME_tests is built from them and registered with CTest. GROUP adds the library to a group
# target made by sp_group (the engine's modules form the target "engine").
function(sp_library NAME)
    cmake_parse_arguments(ARG "" "GROUP" "DIRS;DEPS;TESTS;TEST_DEPS" ${ARGN})
    if(ARG_GROUP)
        set_property(GLOBAL APPEND PROPERTY SP_GROUP_${ARG_GROUP} ${NAME})
    endif()
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND sources ${dir_sources})
    endforeach()
    if(sources)
        add_library(${NAME} ${sources})
        target_link_libraries(${NAME} PUBLIC sp_options ${ARG_DEPS})
    else()
        add_library(${NAME} INTERFACE)
        target_link_libraries(${NAME} INTERFACE sp_options ${ARG_DEPS})
    endif()
    if(SP_BUILD_TESTS AND ARG_TESTS)
        sp_tests(${NAME}_tests DIRS ${ARG_TESTS} DEPS ${NAME} ${ARG_TEST_DEPS})
    endif()
endfunction()

# sp_tests(NAME DIRS dir... DEPS target... [TIMEOUT seconds] [NO_PCH]): a GoogleTest program from the
# .cpp files of DIRS (relative to the repository root), registered test by test with CTest; TIMEOUT
# raises the time each test may take (whole seeded sessions take many minutes under the sanitizers).
# NO_PCH keeps a program off the shared precompiled header: one whose dependencies add macros of
# their own (SDL2's -D_REENTRANT) cannot use a header compiled without them.
function(sp_tests NAME)
    cmake_parse_arguments(ARG "NO_PCH;FLAT" "TIMEOUT" "DIRS;DEPS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        if(ARG_FLAT)
            file(GLOB dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
        else()
            file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
        endif()
        list(APPEND sources ${dir_sources})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${NAME} ${sources})
    target_link_libraries(${NAME} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
    if(TARGET sp_test_pch AND NOT ARG_NO_PCH)
        target_precompile_headers(${NAME} REUSE_FROM sp_test_pch)
    endif()
    set(properties)
    if(ARG_TIMEOUT)
        set(properties PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    endif()
    gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} ${properties})
endfunction()

# sp_subdirectories(): add every direct sub-folder that has a CMakeLists.txt, in name order.
macro(sp_subdirectories)
    file(GLOB _sp_children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT _sp_children)
    foreach(_sp_child IN LISTS _sp_children)
        if(IS_DIRECTORY ${_sp_child} AND EXISTS ${_sp_child}/CMakeLists.txt)
            add_subdirectory(${_sp_child})
        endif()
    endforeach()
endmacro()

# sp_group(NAME): an interface target that links every library declared with GROUP NAME.
function(sp_group NAME)
    get_property(members GLOBAL PROPERTY SP_GROUP_${NAME})
    add_library(${NAME} INTERFACE)
    target_link_libraries(${NAME} INTERFACE sp_options ${members})
endfunction()
