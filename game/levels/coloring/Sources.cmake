target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ColoringGamesMC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaperRollAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Registration.cpp
)
