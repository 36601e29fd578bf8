# Each folder of tests/ that holds *_test.cpp files is one program: tests/world/items is world_items_tests.
# The target `tests` is tests/play in the release build, and everything else in the sanitizer build.

enable_testing()
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
set(game_support_sources ${support_sources})
list(FILTER support_sources EXCLUDE REGEX "/(game_|sanitizer_)[^/]*$")
list(FILTER game_support_sources INCLUDE REGEX "/game_[^/]*$")

add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC engine GTest::gmock GTest::gtest)
target_precompile_headers(test_support PRIVATE src/engine/precompiled.h <gmock/gmock.h> <gtest/gtest.h>)
set_source_files_properties(tests/support/engine_test.cpp tests/fuzz/sandbox.cpp tests/fuzz/seeds_test.cpp PROPERTIES
    COMPILE_DEFINITIONS TEST_CONTENT_FOLDER="${PROJECT_SOURCE_DIR}/tests/content")

add_library(game_test_support INTERFACE)
target_link_libraries(game_test_support INTERFACE tools)
if(game_support_sources)
    add_library(game_fixtures STATIC ${game_support_sources})
    target_link_libraries(game_fixtures PUBLIC test_support tools)
    target_precompile_headers(game_fixtures REUSE_FROM test_support)
    target_link_libraries(game_test_support INTERFACE game_fixtures)
endif()

# Not in an archive, where the sanitizers' own weak defaults would keep it from being linked.
add_library(sanitizer_options OBJECT tests/support/sanitizer_options.cpp)

add_custom_target(tests)

function(add_test_program folder)
    string(REPLACE "/" "_" program "${folder}_tests")
    file(GLOB sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    add_executable(${program} EXCLUDE_FROM_ALL ${sources})
    target_precompile_headers(${program} REUSE_FROM test_support)

    string(REGEX MATCH "^(engine|foundation|navigation)" layer ${folder})
    if(NOT layer)
        set(layer game_test_support)
    endif()
    target_link_libraries(${program} PRIVATE ${layer} test_support sanitizer_options GTest::gtest_main)

    set(build_type Check)
    if(folder MATCHES "^play")
        set(build_type Release)
        add_dependencies(${program} programs)
        target_link_libraries(${program} PRIVATE X11)
    endif()
    if(CMAKE_BUILD_TYPE STREQUAL build_type)
        add_dependencies(tests ${program})
        gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             PROPERTIES TIMEOUT 900)
    endif()
endfunction()

file(GLOB_RECURSE test_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*_test.cpp)
list(TRANSFORM test_folders REPLACE "/[^/]*$" "")
list(REMOVE_DUPLICATES test_folders)
list(REMOVE_ITEM test_folders support)
foreach(folder IN LISTS test_folders)
    add_test_program(${folder})
endforeach()

# The programs that tools/fuzz runs.
if(CMAKE_BUILD_TYPE STREQUAL "Fuzz")
    file(GLOB fuzz_sources CONFIGURE_DEPENDS tests/fuzz/*.cpp tests/fuzz/driver/json_mutator.cpp)
    list(FILTER fuzz_sources EXCLUDE REGEX "_test\\.cpp$")
    add_library(fuzz_targets OBJECT EXCLUDE_FROM_ALL ${fuzz_sources})
    target_include_directories(fuzz_targets PUBLIC tests)
    build_on(fuzz_targets app)
    foreach(reader IN ITEMS Save Mountain Preferences Content)
        string(TOLOWER ${reader}_fuzzer program)
        add_executable(${program} EXCLUDE_FROM_ALL tests/fuzz/driver/entry.cpp)
        target_compile_definitions(${program} PRIVATE FUZZ_TARGET=Fuzz${reader})
        target_link_libraries(${program} PRIVATE fuzz_targets -fsanitize=fuzzer)
    endforeach()
endif()

# Each bench/<layer>/<name>_bench.cpp is the program <name>_bench, and sees that layer and those below it.
add_library(bench_support STATIC EXCLUDE_FROM_ALL bench/game/open_mountain.cpp)
target_link_libraries(bench_support PUBLIC benchmark::benchmark)
build_on(bench_support tools)

add_custom_target(benchmarks)
file(GLOB_RECURSE bench_sources CONFIGURE_DEPENDS bench/*_bench.cpp)
foreach(source IN LISTS bench_sources)
    cmake_path(GET source STEM program)
    add_executable(${program} EXCLUDE_FROM_ALL ${source})
    set(layer bench_support)
    if(source MATCHES "/bench/(engine|foundation)/")
        set(layer ${CMAKE_MATCH_1})
    endif()
    build_on(${program} ${layer})
    target_link_libraries(${program} PRIVATE benchmark::benchmark_main)
    add_dependencies(benchmarks ${program})
endforeach()
