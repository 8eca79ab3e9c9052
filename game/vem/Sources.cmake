# The touch-button base; its classes are registered by registerButtonClasses (buttons/Registration.cpp).
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/VemTouchButton.cpp)
