# One place for the project's warning flags.
function(game_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
    -Wno-missing-field-initializers)
endfunction()
