target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FallingLeaf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Level19_PlaneFlag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PA_Level_19Bird.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickAccentButton_1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickAccentButton_18.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickAccentButton_20.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickAccentButton_7.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickAccentExercise_Letter19.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Registration.cpp
)
