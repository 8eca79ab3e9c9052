target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActorBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterPartMC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cow_Eye_L.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EyeBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Grasshopper_Eye.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Registration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StretchHolds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tembor_Eye.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tembor_Eye_L.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Velka_Eye.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Velka_Eye_L.cpp
)
