# Warnings for every target of the project.
function(pellork_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Clang asks for braces around the base part of an aggregate record
    # (FObjectPropertyParams extends FPropertyParamsBaseWithOffset); records
    # list their fields flat, in declaration order, as generated code does.
    target_compile_options(${target} PRIVATE -Wno-missing-braces)
  endif()
  if(PELLORK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
