target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Registration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Intro3_Background_Chandelier_Flicker.cpp
)
