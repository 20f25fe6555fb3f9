# Shared compile settings and small helpers for the project's own targets.

# Big-number results are defined operation by operation: no fused multiply-add,
# no fast-math, no host-specific code generation.
set(IDLE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror)
set(IDLE_FLOAT_FLAGS -ffp-contract=off)
set(IDLE_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

# lld links a test program several times faster than the default linker (0.4 s against 1.7 s for
# a sanitizer build's), and each preset links some twenty programs.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld IDLE_HAVE_LLD)
if(IDLE_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# The standard headers most files include, and nlohmann-json, precompiled once for every target
# when the compiler is clang++: it instantiates the templates in the header once, not per file.
# g++ loads its larger precompiled headers slower than it parses these, so there they are parsed.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(IDLE_PRECOMPILED_HEADERS
        <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <cstdlib> <filesystem> <fstream>
        <functional> <limits> <map> <memory> <optional> <set> <span> <stdexcept> <string>
        <string_view> <system_error> <unordered_map> <utility> <vector> <nlohmann/json.hpp>)
else()
    set(IDLE_PRECOMPILED_HEADERS "")
endif()

function(idle_apply_settings target)
    target_compile_options(${target} PRIVATE ${IDLE_WARNINGS} ${IDLE_FLOAT_FLAGS})
    idle_share_precompiled_headers(${target})
    if(IDLE_SANITIZE)
        target_compile_options(${target} PRIVATE ${IDLE_SANITIZER_FLAGS})
        target_link_options(${target} PUBLIC ${IDLE_SANITIZER_FLAGS})
    endif()
    if(IDLE_FUZZ)
        # Coverage for the fuzzers inside the libraries they call.
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link ${IDLE_SANITIZER_FLAGS})
    endif()
endfunction()

# Every target that makes no precompiled header of its own, nor takes the test programs' one,
# takes the shared one (cmake/SharedHeaders.cpp).
function(idle_share_precompiled_headers target)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(IDLE_PRECOMPILED_HEADERS AND NOT own AND NOT reused)
        target_precompile_headers(${target} REUSE_FROM idle_shared_pch)
    endif()
endfunction()

# idle_shared_pch: the target that builds the shared precompiled header, made before any other.
function(idle_shared_precompiled_headers)
    if(NOT IDLE_PRECOMPILED_HEADERS)
        return()
    endif()
    add_library(idle_shared_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/SharedHeaders.cpp)
    target_precompile_headers(idle_shared_pch PRIVATE ${IDLE_PRECOMPILED_HEADERS})
    idle_apply_settings(idle_shared_pch)
endfunction()

# idle_library(<name> SOURCES ... [DEPS ...]): a subsystem library rooted at the repository,
# so includes read as "core/ScientificNotation.h".
function(idle_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    if(NOT ARG_SOURCES)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    idle_apply_settings(${name})
endfunction()

# idle_test(<name> SOURCES ... DEPS ...): one GoogleTest executable registered with CTest.
function(idle_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    # GoogleTest's and GoogleMock's headers are most of a test file's compile time: precompiled
    # once for all test programs (tests/support).
    target_precompile_headers(${name} REUSE_FROM idle_test_pch)
    idle_apply_settings(${name})
    gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "IDLE_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content")
endfunction()

# idle_bench(<name> SOURCES ... DEPS ...): one Google Benchmark executable.
function(idle_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    idle_apply_settings(${name})
    # Each benchmark once, briefly: a program that aborts or skips with an error fails the suite.
    add_test(NAME Bench.${name}.Runs COMMAND ${name} --benchmark_min_time=0.01 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(Bench.${name}.Runs PROPERTIES ENVIRONMENT "IDLE_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content"
                         FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
endfunction()

# idle_fuzzer(<name> SOURCES ... DEPS ...): one libFuzzer target (clang only), built with the
# sanitizers so that a fault stops the run; scripts/fuzz runs every target it finds.
set(IDLE_FUZZ_FLAGS -fsanitize=fuzzer ${IDLE_SANITIZER_FLAGS})
function(idle_fuzzer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    target_compile_options(${name} PRIVATE ${IDLE_WARNINGS} ${IDLE_FLOAT_FLAGS} ${IDLE_FUZZ_FLAGS})
    target_link_options(${name} PRIVATE ${IDLE_FUZZ_FLAGS})
    set_property(GLOBAL APPEND PROPERTY IDLE_FUZZERS ${name})
endfunction()
