target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MLG_Level28_Fishes_FishBody.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Registration.cpp
)
