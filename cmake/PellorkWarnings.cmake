# Warnings for every target of the project.
function(pellork_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference)
  if(PELLORK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
