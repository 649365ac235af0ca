# pellork_add_layer(NAME DIR DEPS...)
#   An engine layer: a static library of every .cpp under DIR/Private, public
#   headers under DIR/Public. Sources are globbed so that adding a file pair
#   needs no edit here.
function(pellork_add_layer name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/Private/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${dir}/Public PRIVATE ${dir}/Private)
  target_link_libraries(${name} PUBLIC ${ARGN})
  pellork_set_warnings(${name})
endfunction()

# pellork_add_test(NAME DIR LIBS...)
#   One GoogleTest executable from every .cpp under DIR, registered with CTest.
function(pellork_add_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main Threads::Threads)
  target_include_directories(${name} PRIVATE ${dir} ${PROJECT_SOURCE_DIR}/Tests/Support)
  pellork_set_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "PELLORK_TEST_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
endfunction()
