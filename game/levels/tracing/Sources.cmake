target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LilyPadLeafDrop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Registration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StarShape_Tracing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TGLevel19_Plane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TracingCakeFrostingDotBlue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TracingChalkExercise.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TracingGame_Level11.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TracingGame_Level5_FallingLeaf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TracingGame_Level8.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TracingPairedExercise.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TracingPuff.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TracingThrownPiece.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VelkaTracingBrushAnimation20_Dust.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VelkaTracingCornShapeShadow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VelkaTracingLeaf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WandSparkleBurst.cpp
)
